/*
 * Checks the colour helpers. contrastRatio compares two colours' luminances on a scale from 1 to
 * 21, whichever colour is given first. textColourFor keeps the wanted text colour when it reaches
 * kTextContrast against the background, and otherwise picks black or white. dimmedTextColour
 * weakens text while keeping it at or above kStateContrast.
 */
#include "common/colour_contrast.h"

#include <gtest/gtest.h>

namespace kolv {
namespace {

TEST(ColourContrast, RatioRunsFromOneToTwentyOneWhicheverComesFirst)
{
    EXPECT_DOUBLE_EQ(contrastRatio(kBlack, kWhite), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(kWhite, kBlack), 21.0);
    // Identical colours give the lowest possible ratio, 1.
    EXPECT_DOUBLE_EQ(contrastRatio({128, 64, 32}, {128, 64, 32}), 1.0);
    // The dark grey of the emulator's credit line on white, as the guidelines compute it.
    EXPECT_NEAR(contrastRatio({0x40, 0x40, 0x40}, kWhite), 10.36, 0.01);
}

TEST(ColourContrast, TextKeepsItsColourWhileItReadsElseBlackOrWhite)
{
    struct Case {
        const char* name;
        Rgb background;
        // wanted is the colour asked for; chosen is what textColourFor must return for it.
        Rgb wanted;
        Rgb chosen;
    };
    const Case cases[] = {
        {"black on a light group colour", {192, 192, 255}, kBlack, kBlack},
        {"blue credit line on white", kWhite, {0, 0, 0xC0}, {0, 0, 0xC0}},
        {"dark grey on a dark window", {53, 53, 53}, {0x40, 0x40, 0x40}, kWhite},
        {"black on the conflict red", {176, 0, 0}, kBlack, kWhite},
        {"black on the waiting orange", {255, 176, 64}, kBlack, kBlack},
        {"white on white", kWhite, kWhite, kBlack},
    };
    for (const Case& c : cases) {
        const Rgb chosen = textColourFor(c.background, c.wanted);
        EXPECT_EQ(chosen, c.chosen) << c.name;
        // Whatever colour is chosen must reach kTextContrast against its background.
        EXPECT_GE(contrastRatio(chosen, c.background), kTextContrast) << c.name;
    }
}

TEST(ColourContrast, DimmedTextStillReadsAsAState)
{
    for (const Rgb background : {kWhite, Rgb{53, 53, 53}, Rgb{192, 192, 255}, Rgb{128, 255, 128}}) {
        const Rgb text = textColourFor(background);
        const Rgb dimmed = dimmedTextColour(text, background);
        EXPECT_NE(dimmed, text);
        // Dimmed text must differ from the full text and read weaker than it, yet still reach
        // kStateContrast. Grey 150 on white already reads no better than that level, so it comes
        // back unchanged.
        EXPECT_GE(contrastRatio(dimmed, background), kStateContrast);
        EXPECT_LT(contrastRatio(dimmed, background), contrastRatio(text, background));
    }
    // Text that already reads no better than a state stays as it is.
    EXPECT_EQ(dimmedTextColour({150, 150, 150}, kWhite), (Rgb{150, 150, 150}));
}

}  // namespace
}  // namespace kolv

// The measures of the fixed windows: twips grow with the font in use, in proportion, and
// controls whose places meet in twips still meet in pixels.

#include "ui/twips.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace kolv::ui {
namespace {

QFont sized(qreal points)
{
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    return font;
}

TEST(Twips, TheDrawnFontIsFifteenTwipsToThePixel)
{
    const Twips drawn;
    EXPECT_EQ(drawn.rect(-15, 1170, 4965, 285), QRect(-1, 78, 331, 19));
    EXPECT_EQ(drawn.size(6630, 3750), QSize(442, 250));
    EXPECT_EQ(drawn(-30), -2);
}

TEST(Twips, GrowWithTheFontInProportion)
{
    struct Case {
        qreal points;
        qreal larger;
    };
    for (const Case& c : {Case{8, 12}, Case{9, 18}, Case{10, 15}}) {
        SCOPED_TRACE(c.points);
        const Twips small(sized(c.points));
        const Twips large(sized(c.larger));
        // Font metrics are whole pixels: the ratio is near that of the sizes, not exact.
        EXPECT_NEAR(large.scale() / small.scale(), c.larger / c.points, 0.15);
        EXPECT_NEAR(large(4935), small(4935) * large.scale() / small.scale(), 1);
    }
}

TEST(Twips, NamedFontsKeepTheirProportionToTheFontInUse)
{
    for (const qreal points : {8.25, 12.375, 16.5}) {
        SCOPED_TRACE(points);
        const Twips unit(sized(points));
        // Drawn as 6.75 points beside the 8.25-point dialog font. Fonts come in whole pixels,
        // so the sizes are within half a pixel.
        EXPECT_NEAR(QFontInfo(unit.font(QStringLiteral("Arial"), 6.75)).pointSizeF(),
                    points * 6.75 / 8.25, 0.4);
        EXPECT_NEAR(unit.font(QApplication::font(), 8.25).pointSizeF(), points, 0.4);
    }
}

TEST(Twips, PlacesThatMeetStillMeet)
{
    // The renderer row and the switch row of the main window, each button ending where the
    // next begins, at several fonts.
    for (const qreal points : {7.0, 8.0, 9.0, 10.0, 11.0, 12.0, 14.0}) {
        SCOPED_TRACE(points);
        const Twips unit(sized(points));
        const QRect credit = unit.rect(45, 570, 3915, 600);
        const QRect strip = unit.rect(-15, 1170, 4965, 285);
        EXPECT_EQ(credit.bottom() + 1, strip.top());
        const QRect log = unit.rect(2475, 1200, 465, 225);
        const QRect gameSetting = unit.rect(2940, 1200, 1470, 225);
        EXPECT_EQ(log.right() + 1, gameSetting.left());
    }
}

}  // namespace
}  // namespace kolv::ui

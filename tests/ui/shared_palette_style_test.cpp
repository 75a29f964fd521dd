// The program's style draws every control of the same colours with the same palette, so that
// the drawings a style caches under the palette's identity are found again at the next opening
// of a dialog instead of piling up.

#include "ui/shared_palette_style.h"

#include <QCommonStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <vector>

namespace kolv::ui {
namespace {

// The style below the program's: notes the palette identity and colour group of each drawing.
class RecordingStyle final : public QCommonStyle {
public:
    struct Drawing {
        qint64 paletteKey;
        QPalette::ColorGroup group;
        QColor button;
    };

    explicit RecordingStyle(std::vector<Drawing>& drawings) : m_drawings(drawings) {}

    void drawPrimitive(PrimitiveElement, const QStyleOption* option, QPainter*,
                       const QWidget*) const override
    {
        note(option);
    }
    void drawControl(ControlElement, const QStyleOption* option, QPainter*,
                     const QWidget*) const override
    {
        note(option);
    }
    void drawComplexControl(ComplexControl, const QStyleOptionComplex* option, QPainter*,
                            const QWidget*) const override
    {
        note(option);
    }

private:
    void note(const QStyleOption* option) const
    {
        m_drawings.push_back({option->palette.cacheKey(), option->palette.currentColorGroup(),
                              option->palette.color(QPalette::Button)});
    }

    std::vector<Drawing>& m_drawings;
};

// A palette made anew, as each opening of a dialog makes its own.
QPalette coloured(const QColor& colour)
{
    QPalette palette;
    palette.setColor(QPalette::Button, colour);
    palette.setColor(QPalette::Base, colour);
    return palette;
}

TEST(SharedPaletteStyle, ControlsOfTheSameColoursAreDrawnWithOnePalette)
{
    std::vector<RecordingStyle::Drawing> drawings;
    SharedPaletteStyle style(new RecordingStyle(drawings));
    QPainter* const noPainter = nullptr;

    QStyleOptionComboBox firstOpening;
    firstOpening.palette = coloured(QColor(192, 192, 255));
    QStyleOptionComboBox secondOpening;
    secondOpening.palette = coloured(QColor(192, 192, 255));
    ASSERT_NE(firstOpening.palette.cacheKey(), secondOpening.palette.cacheKey());
    QStyleOptionButton otherColour;
    otherColour.palette = coloured(QColor(128, 255, 128));

    style.drawComplexControl(QStyle::CC_ComboBox, &firstOpening, noPainter);
    style.drawComplexControl(QStyle::CC_ComboBox, &secondOpening, noPainter);
    style.drawControl(QStyle::CE_PushButton, &otherColour, noPainter);
    ASSERT_EQ(drawings.size(), 3u);
    EXPECT_EQ(drawings[0].paletteKey, drawings[1].paletteKey);
    EXPECT_NE(drawings[0].paletteKey, drawings[2].paletteKey);
    EXPECT_EQ(drawings[1].button, QColor(192, 192, 255));
    EXPECT_EQ(drawings[2].button, QColor(128, 255, 128));
}

TEST(SharedPaletteStyle, EachDrawingKeepsItsOwnColourGroup)
{
    std::vector<RecordingStyle::Drawing> drawings;
    SharedPaletteStyle style(new RecordingStyle(drawings));
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QStyleOption option;
        option.palette = coloured(Qt::yellow);
        option.palette.setCurrentColorGroup(group);
        style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, nullptr);
    }
    ASSERT_EQ(drawings.size(), 3u);
    EXPECT_EQ(drawings[0].group, QPalette::Active);
    EXPECT_EQ(drawings[1].group, QPalette::Inactive);
    EXPECT_EQ(drawings[2].group, QPalette::Disabled);
    EXPECT_EQ(drawings[0].paletteKey, drawings[2].paletteKey);
}

}  // namespace
}  // namespace kolv::ui

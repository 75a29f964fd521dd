// The controller dialog marks a key shared by two controls used at once: a warning colour that
// stands out from the selector's group colour, and a tool tip naming the other control.

#include "support/dialog_driver.h"
#include "support/temp_folder.h"
#include "ui/form_controller.h"

#include <QComboBox>
#include <QIcon>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace kolv::ui {
namespace {

// The contrast ratio of two colours as the accessibility guidelines define it.
double luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
           + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class KeyConflictMarksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder.write("controller.cfg", "[player1]\r\ncoin=k6\r\n[player2]\r\ncoin=k7\r\n");
        m_dialog =
            std::make_unique<FormController>(GameContext{m_folder.path(), "12 Kikaioh (JP)", false},
                                             QIcon(), DialogDesktop{.clock = m_clock});
        m_dialog->show();
        for (int s = 0; s < kControlCount; ++s)
            m_group[static_cast<std::size_t>(s)] = background(s);
    }

    QComboBox* selector(int index) const
    {
        return test::findNamed<QComboBox>(*m_dialog, QStringLiteral("cmbKey_%1").arg(index));
    }

    QColor background(int index) const
    {
        return selector(index)->palette().color(QPalette::Button);
    }

    void choose(int index, const char* name)
    {
        QComboBox* box = selector(index);
        box->setCurrentIndex(box->findText(QLatin1String(name)));
    }

    test::TempFolder m_folder;
    SystemClock m_clock;
    std::unique_ptr<FormController> m_dialog;
    std::array<QColor, kControlCount> m_group{};
};

TEST_F(KeyConflictMarksTest, SharedKeysAreDrawnInTheWarningColourWithTheOtherControlNamed)
{
    choose(3, "S");   // Start 1
    choose(9, "S");   // button 2
    choose(17, "S");  // button 10: the other set, no conflict with button 2
    for (const int marked : {3, 9, 17}) {
        const QColor warning = background(marked);
        EXPECT_NE(warning, m_group[static_cast<std::size_t>(marked)]) << marked;
        EXPECT_GE(contrast(warning, m_group[static_cast<std::size_t>(marked)]), 3.0) << marked;
        // Its text stays readable.
        EXPECT_GE(contrast(warning, selector(marked)->palette().color(QPalette::ButtonText)), 4.5);
    }
    EXPECT_EQ(selector(3)->toolTip(), QStringLiteral("start\nAlso Button 2"));
    EXPECT_EQ(selector(9)->toolTip(), QStringLiteral("btn2\nAlso Start 1"));
    EXPECT_EQ(selector(17)->toolTip(), QStringLiteral("btn10\nAlso Start 1"));
    EXPECT_EQ(background(0), m_group[0]);

    // Player 2's coin on player 1's button 1 key: marked while player 2 shows.
    QTest::mouseClick(test::findNamed<QPushButton>(*m_dialog, QStringLiteral("optPlayer_1")),
                      Qt::LeftButton);
    choose(0, "A");
    choose(8, "A");  // and on player 2's own button 1
    EXPECT_EQ(selector(0)->toolTip(), QStringLiteral("coin\nAlso Button 1"));
    EXPECT_GE(contrast(background(0), m_group[0]), 3.0);

    // Resolved: the group colour and the plain tool tip come back.
    choose(8, "H");
    choose(0, "6");
    EXPECT_EQ(background(0), m_group[0]);
    EXPECT_EQ(selector(0)->toolTip(), QStringLiteral("coin"));
}

TEST_F(KeyConflictMarksTest, TheKeyboardLayoutsAndNullMarkNothing)
{
    for (int layout = 0; layout < 2; ++layout) {
        QTest::mouseClick(
            test::findNamed<QPushButton>(*m_dialog, QStringLiteral("optPlayer_%1").arg(layout)),
            Qt::LeftButton);
        QTest::mouseClick(test::findNamed<QPushButton>(*m_dialog, QStringLiteral("btnDefault_0")),
                          Qt::LeftButton);
    }
    for (int player = 0; player < 2; ++player) {
        QTest::mouseClick(
            test::findNamed<QPushButton>(*m_dialog, QStringLiteral("optPlayer_%1").arg(player)),
            Qt::LeftButton);
        for (int s = 0; s < kControlCount; ++s)
            EXPECT_EQ(background(s), m_group[static_cast<std::size_t>(s)]) << player << " " << s;
    }
    choose(3, "null");
    choose(9, "null");
    EXPECT_EQ(background(3), m_group[3]);
}

}  // namespace
}  // namespace kolv::ui

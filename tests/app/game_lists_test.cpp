// The drop-down lists of games and keys: opened at most 300 pixels high, whatever the style
// would do on its own, and a title too long for the box readable in full.

#include "app/game_combo.h"
#include "common/clock.h"
#include "support/dialog_driver.h"
#include "support/temp_folder.h"
#include "ui/form_glide.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolv::test {
namespace {

// The opened list's height, without the frame the style draws around it.
int openedHeight(QComboBox* list)
{
    list->showPopup();
    QApplication::processEvents();
    const int height = list->view()->height();
    list->hidePopup();
    return height;
}

class OpenedLists : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        m_style = QStyleFactory::create(QLatin1String(GetParam()));
        if (m_style == nullptr)
            GTEST_SKIP() << "no style " << GetParam();
        QApplication::setStyle(m_style);
    }
    QStyle* m_style = nullptr;
};

TEST_P(OpenedLists, AreAtMost300PixelsHigh)
{
    std::vector<std::string> games;
    for (int number = 1; number <= 200; ++number)
        games.push_back(std::to_string(number) + " Game " + std::to_string(number));
    app::GameCombo combo;
    combo.setGames(games, 0);
    combo.show();
    const int gameList = openedHeight(&combo);
    EXPECT_GT(gameList, 100);
    EXPECT_LE(gameList, app::kOpenedListHeight);

    const TempFolder emu;
    const FixedClock clock(makeLocalTime(2026, 12, 12, 22, 8, 50));
    ui::FormGlide glide(GameContext{emu.path(), "", false}, {.clock = clock});
    showActive(glide);
    auto* keys = findNamed<QComboBox>(glide, QStringLiteral("cmbKey_1"));
    ASSERT_GT(keys->count(), 50);
    const int toggleKeys = openedHeight(keys);
    EXPECT_GT(toggleKeys, 100);
    EXPECT_LE(toggleKeys, 300);
}

INSTANTIATE_TEST_SUITE_P(Styles, OpenedLists, testing::Values("Fusion", "Windows"));

TEST(GameListTitle, ALongTitleIsElidedAndGivenWholeAsAToolTip)
{
    const std::string longTitle = "27 Street Fighter EX 2 Plus (US 990611) with a long note";
    app::GameCombo combo;
    combo.setGames({"1 Star Gladiator", longTitle}, 0);
    combo.setFixedWidth(160);
    combo.show();
    combo.grab();  // paints
    EXPECT_TRUE(combo.toolTip().isEmpty()) << "a title that fits needs no tool tip";

    combo.setCurrentIndex(1);
    combo.grab();
    EXPECT_EQ(combo.toolTip(), QString::fromStdString(longTitle));
}

}  // namespace
}  // namespace kolv::test

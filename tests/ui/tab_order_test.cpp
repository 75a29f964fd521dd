// Tab visits every settings dialog's controls in screen order: row by row from the top, each
// row from the left, and back to the first control.

#include "support/dialog_driver.h"
#include "support/settings_dialogs.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace kolv::ui {
namespace {

using test::TempFolder;

QRect placeIn(const QWidget& window, const QWidget* control)
{
    return {control->mapTo(&window, QPoint(0, 0)), control->size()};
}

std::string nameOf(const QWidget* control)
{
    return control ? control->objectName().toStdString() : "(none)";
}

// Whether next stands after previous on the screen: to its right in the same row, or lower.
void expectAfter(const QWidget& dialog, const QWidget* previous, const QWidget* next)
{
    const QRect before = placeIn(dialog, previous);
    const QRect after = placeIn(dialog, next);
    const bool sameRow =
        after.center().y() <= before.bottom() && after.center().y() >= before.top();
    EXPECT_TRUE(sameRow ? after.left() > before.left() : after.top() > before.top())
        << nameOf(previous) << " is followed by " << nameOf(next);
}

// Tab from first until the focus comes back to it: every control it visited, in order.
QList<QWidget*> tabRound(QWidget* first)
{
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> visited{first};
    for (int step = 0; step < 200; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == first || now == nullptr)
            break;
        EXPECT_FALSE(visited.contains(now)) << nameOf(now) << " visited twice before the first";
        if (visited.contains(now))
            break;
        visited.append(now);
    }
    EXPECT_EQ(QApplication::focusWidget(), first) << "Tab comes back to the first control";
    return visited;
}

TEST(TabOrder, FollowsTheScreenRowByRow)
{
    for (const test::SettingsDialog& dialogCase : test::kSettingsDialogs) {
        // Its direction cross goes with the top row: a test of its own below.
        if (std::string(dialogCase.name) == "controller")
            continue;
        SCOPED_TRACE(dialogCase.name);
        const TempFolder folder;
        MemorySettingsStore settings;
        const auto dialog = dialogCase.open(GameContext{folder.path(), "", false}, settings);
        test::showActive(*dialog);
        // From the leftmost control of the top row.
        QList<QWidget*> controls;
        for (QWidget* child : dialog->findChildren<QWidget*>()) {
            if ((child->focusPolicy() & Qt::TabFocus) && child->isVisible() && child->isEnabled())
                controls.append(child);
        }
        ASSERT_FALSE(controls.isEmpty());
        QWidget* top = controls.first();
        for (QWidget* control : controls) {
            if (placeIn(*dialog, control).top() < placeIn(*dialog, top).top())
                top = control;
        }
        QWidget* first = top;
        for (QWidget* control : controls) {
            const QRect place = placeIn(*dialog, control);
            if (place.center().y() <= placeIn(*dialog, top).bottom()
                && place.left() < placeIn(*dialog, first).left())
                first = control;
        }
        const QList<QWidget*> visited = tabRound(first);
        for (qsizetype i = 1; i < visited.size(); ++i)
            expectAfter(*dialog, visited[i - 1], visited[i]);
        EXPECT_GT(visited.size(), 3);
    }
}

// The controller dialog opens on Coin 1; Tab goes along the top row (the four keys, the
// chosen player's button: the arrow keys choose the other), round the direction cross, then row by
// row through the buttons to the credits line at the bottom, and back to Coin 1.
TEST(TabOrder, ControllerDialogOpensOnCoinAndTakesTheCrossAfterTheTopRow)
{
    const TempFolder folder;
    MemorySettingsStore settings;
    const auto dialog =
        test::dialogNamed("controller").open(GameContext{folder.path(), "", false}, settings);
    test::showActive(*dialog);
    QWidget* coin = dialog->findChild<QWidget*>(QStringLiteral("cmbKey_0"));
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), coin);

    const QList<QWidget*> visited = tabRound(coin);
    const QStringList topRow = {
        QStringLiteral("cmbKey_0"), QStringLiteral("cmbKey_1"),    QStringLiteral("cmbKey_2"),
        QStringLiteral("cmbKey_3"), QStringLiteral("optPlayer_0"), QStringLiteral("cmbKey_7"),
        QStringLiteral("cmbKey_5"), QStringLiteral("cmbKey_4"),    QStringLiteral("cmbKey_6")};
    ASSERT_GT(visited.size(), topRow.size());
    QStringList names;
    for (const QWidget* control : visited.mid(0, topRow.size()))
        names << control->objectName();
    EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(),
              topRow.join(QLatin1Char(' ')).toStdString());
    for (qsizetype i = topRow.size() + 1; i < visited.size(); ++i)
        expectAfter(*dialog, visited[i - 1], visited[i]);
    EXPECT_EQ(visited.last()->objectName(), QStringLiteral("lblCredits_0"));
}

}  // namespace
}  // namespace kolv::ui

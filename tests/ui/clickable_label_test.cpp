// A credit line reached with the keyboard: Tab stops on it, and the keys that press a link open
// it, without pressing the window's default button.

#include "ui/clickable_label.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace kolv::ui {
namespace {

TEST(ClickableLabel, TakesTheFocusAndOpensWithTheKeysThatPressALink)
{
    struct Case {
        const char* name;
        Qt::Key key;
        int clicks;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, 1}, {"Enter", Qt::Key_Enter, 1}, {"Space", Qt::Key_Space, 1},
        {"a letter", Qt::Key_A, 0},    {"Tab", Qt::Key_Tab, 0},
    };
    for (const Case& c : cases) {
        QDialog window;
        auto* before = new QPushButton(QStringLiteral("Accept"), &window);
        before->setDefault(true);
        auto* label = new ClickableLabel(QStringLiteral("(c) 2004 Somebody"), &window);
        label->move(0, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const QSignalSpy labelClicks(label, &ClickableLabel::clicked);
        const QSignalSpy defaultClicks(before, &QPushButton::clicked);
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), label) << "Tab reaches the line";
        QTest::keyClick(label, c.key);
        EXPECT_EQ(labelClicks.count(), c.clicks) << c.name;
        EXPECT_EQ(defaultClicks.count(), 0) << c.name;
    }
}

}  // namespace
}  // namespace kolv::ui

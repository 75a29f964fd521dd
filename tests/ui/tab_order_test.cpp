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

TEST(TabOrder, FollowsTheScreenRowByRow)
{
    for (const test::SettingsDialog& dialogCase : test::kSettingsDialogs) {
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
        ASSERT_NE(first, nullptr);
        first->setFocus(Qt::TabFocusReason);
        QList<QWidget*> visited{first};
        for (int step = 0; step < 200; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (now == first || now == nullptr)
                break;
            ASSERT_FALSE(visited.contains(now)) << nameOf(now) << " visited twice before the first";
            const QRect previous = placeIn(*dialog, visited.last());
            const QRect next = placeIn(*dialog, now);
            const bool sameRow =
                next.center().y() <= previous.bottom() && next.center().y() >= previous.top();
            EXPECT_TRUE(sameRow ? next.left() > previous.left() : next.top() > previous.top())
                << nameOf(visited.last()) << " is followed by " << nameOf(now);
            visited.append(now);
        }
        EXPECT_EQ(QApplication::focusWidget(), first) << "Tab comes back to the first control";
        EXPECT_GT(visited.size(), 3);
    }
}

}  // namespace
}  // namespace kolv::ui

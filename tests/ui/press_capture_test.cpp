// While a press is awaited every key belongs to the capture; once it ends, or the dialog
// closes in the middle of it, keys are the program's again.

#include "support/temp_folder.h"
#include "ui/form_controller.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kolv::ui {
namespace {

TEST(PressCapture, KeysAreTheCapturesOnlyWhileItRuns)
{
    test::TempFolder folder;
    const SystemClock clock;
    QLineEdit other;  // another window of the program
    other.show();
    for (const bool closeDialog : {false, true}) {
        FormController dialog(GameContext{folder.path(), "", false}, QIcon(), {.clock = clock});
        dialog.show();
        auto* press = dialog.findChild<QPushButton*>(QStringLiteral("btnPressKeys"));
        ASSERT_NE(press, nullptr);
        QTest::mouseClick(press, Qt::LeftButton);
        auto* line = dialog.findChild<QLabel*>(QStringLiteral("lblPress"));
        ASSERT_TRUE(line->isVisible());
        other.clear();
        QTest::keyClick(&other, Qt::Key_X);
        EXPECT_EQ(other.text(), QString()) << closeDialog;
        if (closeDialog)
            dialog.close();
        else
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnStopPress")),
                              Qt::LeftButton);
        // A click ends the capture once its button is up again.
        for (int i = 0; i < 100 && line->isVisible(); ++i)
            QTest::qWait(10);
        EXPECT_FALSE(line->isVisible()) << closeDialog;
        QTest::keyClick(&other, Qt::Key_X);
        EXPECT_EQ(other.text(), QStringLiteral("x")) << closeDialog;
    }
}

}  // namespace
}  // namespace kolv::ui

// Every number box of the settings dialogs behaves alike: the whole text is selected when the
// box gets the focus, by Tab or by a click, so that typing replaces it.

#include "support/dialog_driver.h"
#include "support/settings_dialogs.h"
#include "support/temp_folder.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace kolv::ui {
namespace {

using test::TempFolder;

TEST(NumberBoxes, AClickIntoABoxSelectsItsWholeText)
{
    for (const test::SettingsDialog& dialogCase : test::kSettingsDialogs) {
        SCOPED_TRACE(dialogCase.name);
        const TempFolder folder;
        MemorySettingsStore settings;
        const auto dialog = dialogCase.open(GameContext{folder.path(), "", false}, settings);
        test::showActive(*dialog);
        int boxes = 0;
        for (QLineEdit* box : dialog->findChildren<QLineEdit*>()) {
            if (!box->objectName().startsWith(QStringLiteral("Text1_")) || !box->isVisible())
                continue;
            SCOPED_TRACE(box->objectName().toStdString());
            ++boxes;
            box->setText(QStringLiteral("123"));
            dialog->setFocus(Qt::OtherFocusReason);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
            QApplication::processEvents();
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(box->selectedText(), QStringLiteral("123"));
            QTest::keyClicks(box, QStringLiteral("9"));
            EXPECT_EQ(box->text(), QStringLiteral("9"));
        }
        EXPECT_EQ(boxes > 0, dialogCase.numberBoxes) << boxes << " number boxes";
    }
}

}  // namespace
}  // namespace kolv::ui

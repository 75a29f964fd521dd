// Every number box of the settings dialogs behaves alike: the whole text is selected when the
// box gets the focus, by Tab or by a click, so that typing replaces it; only digits pass, up to
// the box's limit.

#include "support/dialog_driver.h"
#include "support/settings_dialogs.h"
#include "support/temp_folder.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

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

TEST(NumberBoxes, TakeTypedDigitsUpToTheirLimit)
{
    const struct {
        const char* dialog;
        const char* box;
        const char* keys;
        const char* shown;
    } cases[] = {
        {"core 0.5", "Text1_2", "a1-b2.", "12"},
        {"core 0.5", "Text1_2", "123456", "12345"},  // the sound filter's cutoff: five digits
        {"core 0.5", "Text1_8", "987654", "9876"},
        {"renderer", "Text1_2", "1a2 -.b345", "1234"},
        {"renderer", "Text1_0", "x9", "9"},
        {"glide", "Text1_6", "12a.345", "1234"},
        {"glide", "Text1_6", "7x-5", "75"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + ", " + c.box + ", " + c.keys);
        const TempFolder folder;
        MemorySettingsStore settings;
        const auto dialog =
            test::dialogNamed(c.dialog).open(GameContext{folder.path(), "", false}, settings);
        test::showActive(*dialog);
        auto* box = test::findNamed<QLineEdit>(*dialog, QLatin1String(c.box));
        test::typeInto(box, c.keys);
        EXPECT_EQ(box->text(), QLatin1String(c.shown));
        // Backspace and Minus after a full box: the one is editing, the other typing.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Minus);
        EXPECT_EQ(box->text(), QLatin1String(c.shown).chopped(1));
    }
}

}  // namespace
}  // namespace kolv::ui

// Every number box of the settings dialogs behaves alike: the whole text is selected when the
// box gets the focus, by Tab or by a click, so that typing replaces it.

#include "common/clock.h"
#include "settings/settings_store.h"
#include "support/dialog_driver.h"
#include "support/temp_folder.h"
#include "ui/form_config.h"
#include "ui/form_glide.h"
#include "ui/form_video.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kolv::ui {
namespace {

using test::TempFolder;

const FixedClock& fixedClock()
{
    static const FixedClock clock(makeLocalTime(2026, 12, 12, 22, 8, 50));
    return clock;
}

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(const GameContext&, SettingsStore&)> open;
};

const DialogCase kDialogs[] = {
    {"core",
     [](const GameContext& context, SettingsStore& settings) -> std::unique_ptr<QDialog> {
         return std::make_unique<FormConfig>(context, "0.5", settings, fixedClock());
     }},
    {"renderer",
     [](const GameContext& context, SettingsStore&) -> std::unique_ptr<QDialog> {
         return std::make_unique<FormVideo>(context, fixedClock());
     }},
    {"glide",
     [](const GameContext& context, SettingsStore&) -> std::unique_ptr<QDialog> {
         return std::make_unique<FormGlide>(context, fixedClock());
     }},
};

TEST(NumberBoxes, AClickIntoABoxSelectsItsWholeText)
{
    for (const DialogCase& dialogCase : kDialogs) {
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
        EXPECT_GT(boxes, 0) << "the dialog shows no number box";
    }
}

}  // namespace
}  // namespace kolv::ui

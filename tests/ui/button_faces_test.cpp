// Buttons that stand for a switch or an option look pressed while they are on: a face that
// stands out from the released one by at least 3:1, whoever checked them.

#include "support/dialog_driver.h"
#include "support/settings_dialogs.h"
#include "support/temp_folder.h"
#include "ui/button_faces.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kolv::ui {
namespace {

TEST(ButtonFaces, ThePressedFaceStandsOutFromAnyReleasedFace)
{
    const QColor faces[] = {QColor(239, 239, 239), Qt::white,          QColor(128, 255, 128),
                            QColor(235, 235, 235), QColor(53, 53, 53), Qt::black,
                            QColor(48, 140, 198)};
    const QColor highlights[] = {QColor(48, 140, 198), QColor(61, 174, 233), QColor(255, 255, 0),
                                 Qt::black, Qt::white};
    for (const QColor& face : faces) {
        for (const QColor& highlight : highlights) {
            const QColor pressed = pressedFace(face, highlight);
            EXPECT_GE(contrastRatio(pressed, face), 4.5)
                << face.name().toStdString() << " with " << highlight.name().toStdString();
        }
    }
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::red, Qt::red), 1.0);
}

// The colour of the button's face as painted, beside its caption and inside its edge.
QColor paintedFace(QPushButton& button)
{
    const QImage image = button.grab().toImage();
    const int inside = 3 * static_cast<int>(button.devicePixelRatio());
    return image.pixelColor(std::max(image.width() / 10, inside), image.height() / 2);
}

TEST(ButtonFaces, AButtonIsPaintedPressedWhileOnEvenWithSignalsBlocked)
{
    QPushButton button(QStringLiteral("Log"));
    button.setCheckable(true);
    button.resize(120, 30);
    showPressedWhenOn(&button);
    button.show();
    const QColor released = paintedFace(button);
    const QPalette palette = button.palette();

    {
        const QSignalBlocker blocker(&button);
        button.setChecked(true);
    }
    const QColor pressed = paintedFace(button);
    EXPECT_GE(contrastRatio(pressed, released), 3.0)
        << pressed.name().toStdString() << " against " << released.name().toStdString();
    EXPECT_EQ(button.palette(), palette) << "the button's own palette stays as it is";

    button.setChecked(false);
    EXPECT_EQ(paintedFace(button), released);
}

// The option and auto-fire buttons of the dialogs: the one that is on must be plain to see
// against one that is off, in the dialog's own colours.
TEST(ButtonFaces, TheDialogsButtonsThatAreOnArePaintedPressed)
{
    struct Case {
        std::size_t dialog;  // in kSettingsDialogs
        const char* on;
        const char* off;
    };
    const Case cases[] = {
        {2, "Option1_1", "Option1_0"},      // the renderer's colour depth
        {4, "Check1_0", "Check1_1"},        // the controller's auto-fire boxes
        {4, "optPlayer_1", "optPlayer_0"},  // the controller's player choice
    };
    for (const Case& buttonCase : cases) {
        const test::SettingsDialog& dialogCase = test::kSettingsDialogs[buttonCase.dialog];
        SCOPED_TRACE(dialogCase.name);
        const test::TempFolder folder;
        MemorySettingsStore settings;
        const auto dialog = dialogCase.open(GameContext{folder.path(), "", false}, settings);
        test::showActive(*dialog);
        auto* on = dialog->findChild<QPushButton*>(QLatin1String(buttonCase.on));
        auto* off = dialog->findChild<QPushButton*>(QLatin1String(buttonCase.off));
        ASSERT_TRUE(on && off);
        on->setChecked(true);
        off->setChecked(false);
        const QColor pressed = paintedFace(*on);
        const QColor released = paintedFace(*off);
        EXPECT_GE(contrastRatio(pressed, released), 3.0)
            << pressed.name().toStdString() << " against " << released.name().toStdString();
    }
}

}  // namespace
}  // namespace kolv::ui

// Every control the program colours itself reads in a light and in a dark colour scheme: the
// windows are drawn under the Fusion style with each palette, and in the drawn picture each
// coloured control's text stands out from its own background by 4.5:1 (3:1 while the control
// is disabled), and its states (a pressed switch, a marked key) by 3:1 from each other.

#include "app/form_main_fixture.h"
#include "common/colour_contrast.h"
#include "support/dialog_driver.h"
#include "support/settings_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kolv::test {
namespace {

// A dark scheme as desktops hand it to Qt programs: light text on dark faces.
QPalette darkPalette()
{
    // In this palette, disabled text is grey on the same dark faces, and highlighted text is black
    // on blue.
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor disabledText(127, 127, 127);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
        dark.setColor(role, window);
    dark.setColor(QPalette::Base, base);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::ToolTipText})
        dark.setColor(role, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, disabledText);
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Light, window.lighter(150));
    dark.setColor(QPalette::Midlight, window.lighter(120));
    dark.setColor(QPalette::Dark, window.darker(160));
    dark.setColor(QPalette::Mid, window.darker(130));
    dark.setColor(QPalette::Shadow, Qt::black);
    return dark;
}

// Drops the alpha channel, keeping red, green and blue.
Rgb rgbOf(QRgb pixel)
{
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

// Where a control draws its text: a list's field without its arrow, a button's or label's
// inside without its edge.
QRect textArea(const QWidget& control)
{
    // For a combo box, the style is asked for the edit field alone, which leaves out the arrow.
    // For a QPlainTextEdit, the viewport's geometry is used. Any other control is inset by 2
    // pixels on each side.
    if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        return control.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                               QStyle::SC_ComboBoxEditField, list);
    }
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&control))
        return text->viewport()->geometry();
    return control.rect().adjusted(2, 2, -2, -2);
}

struct Drawn {
    Rgb background;       // the colour most of the area has
    double textContrast;  // of the pixel that stands out most from it
};

Drawn drawnText(QWidget& control)
{
    // Alpha is forced to opaque when counting, so pixels that differ only in alpha fall into the
    // same bucket.
    const QImage picture = control.grab(textArea(control)).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = -1;
    // The most frequent colour is taken as the background; a tie goes to whichever colour the hash
    // iterates first.
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // Starts at 1.0, the ratio of a colour with itself, and keeps the highest ratio of any colour
    // against the background. A single pixel of text colour is enough to count, and an area of one
    // colour gives 1.0.
    double contrast = 1.0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        contrast = std::max(contrast, contrastRatio(rgbOf(it.key()), rgbOf(background)));
    return {rgbOf(background), contrast};
}

std::string nameOf(const QWidget& control)
{
    return control.objectName().toStdString();
}

void expectTextReads(QWidget& control)
{
    // ASSERT here returns only from this helper; the test itself goes on to its next check.
    ASSERT_TRUE(control.isVisible()) << nameOf(control);
    // The threshold follows the control's own isEnabled, which is also false when a parent is
    // disabled.
    const double needed = control.isEnabled() ? kTextContrast : kStateContrast;
    EXPECT_GE(drawnText(control).textContrast, needed) << nameOf(control);
}

void expectStatesDiffer(QWidget& on, QWidget& off)
{
    // Compares the two controls' backgrounds, not their text, so they must be in different states
    // for the check to mean anything.
    EXPECT_GE(contrastRatio(drawnText(on).background, drawnText(off).background), kStateContrast)
        << nameOf(on) << " against " << nameOf(off);
}

// Throws when no child of that type and name exists; the type defaults to QWidget.
template <typename Widget = QWidget>
Widget& named(const QWidget& window, const QString& name)
{
    auto* found = window.findChild<Widget*>(name);
    if (found == nullptr)
        throw std::logic_error("no control " + name.toStdString());
    return *found;
}

// A char-pointer overload that forwards through QLatin1String.
QWidget& named(const QWidget& window, const char* name)
{
    return named<QWidget>(window, QLatin1String(name));
}

QComboBox& keyList(const QWidget& dialog, int index)
{
    return named<QComboBox>(dialog, QStringLiteral("cmbKey_%1").arg(index));
}

void choose(QComboBox& list, const char* key)
{
    // findText returns -1 for a missing key, and setCurrentIndex(-1) clears the selection.
    list.setCurrentIndex(list.findText(QLatin1String(key)));
}

void showDrawn(QWidget& window)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Processes pending events after the window is exposed, so its paints are done before any
    // grab.
    QApplication::processEvents();
}

class ColourScheme : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        // Fixing the Fusion style keeps the drawn pictures independent of the platform's style.
        // The parameter true selects the dark palette, and false selects Fusion's standard
        // palette.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(GetParam() ? darkPalette()
                                            : QApplication::style()->standardPalette());
    }

    std::unique_ptr<QDialog> openController()
    {
        // Opens the dialog for "12 Kikaioh (JP)"; the caller owns the returned dialog.
        auto dialog =
            dialogNamed("controller")
                .open(GameContext{m_main.emu.path(), "12 Kikaioh (JP)", false}, m_main.store);
        showDrawn(*dialog);
        return dialog;
    }

    FormMainFixture m_main;
};

TEST_P(ColourScheme, TheMainWindowsColouredControlsRead)
{
    m_main.emu.writeSized("Kolv.exe", kLength102);
    m_main.emu.write("gamelist.txt", "1 Street Fighter EX|sfex\r\n");
    for (const char* plugIn : {"d3d_renderer.klv", "ogl_renderer.klv", "glide_renderer.klv"})
        m_main.emu.write(plugIn, "plug-in");
    writeSetting(m_main.store, keys::Log, 1);
    // Log is on and GameSetting is off, giving the two switches compared at the first
    // expectStatesDiffer below.
    writeSetting(m_main.store, keys::GameSetting, 0);
    writeSetting(m_main.store, keys::Close, 1);
    QWidget& window = m_main.open();
    showDrawn(window);
    // The notice gets text, is shown and is raised, so the grab captures its own drawing.
    auto& notice = named<QLabel>(window, QStringLiteral("lblNotice"));
    notice.setText(QStringLiteral("No emulator folder"));
    notice.show();
    notice.raise();

    for (const char* name : {"lblCredits_0", "lblCredits_1", "Label1", "chkLog", "chkGameSetting",
                             "chkClose", "Option1", "Option2", "Option3", "lblNotice"})
        expectTextReads(named(window, name));
    expectStatesDiffer(named(window, "chkLog"), named(window, "chkGameSetting"));
    auto& checked = named<QAbstractButton>(window, QStringLiteral("Option1"));
    // Option1 is checked so that it differs in state from Option2.
    checked.setChecked(true);
    expectStatesDiffer(checked, named(window, "Option2"));
}

TEST_P(ColourScheme, TheControllerDialogsGroupsAndMarksRead)
{
    const auto dialog = openController();
    choose(keyList(*dialog, 3), "S");  // Start 1 and button 2 share a key: both marked
    choose(keyList(*dialog, 9), "S");
    auto& autoFire = named<QAbstractButton>(*dialog, QStringLiteral("Check1_0"));
    autoFire.setChecked(true);
    QApplication::processEvents();

    // Every key list is measured, marked or not.
    for (int index = 0; index < kControlCount; ++index)
        expectTextReads(keyList(*dialog, index));
    for (int layout = 0; layout < 5; ++layout)
        expectTextReads(named(*dialog, QStringLiteral("btnDefault_%1").arg(layout)));
    for (const char* name : {"btnCombos", "lblCredits_0", "optPlayer_0", "optPlayer_1"})
        expectTextReads(named(*dialog, name));
    // List 9 shares "S" with list 3 and is marked, while list 10 is not; list 3 is compared in the
    // same way against list 2.
    expectStatesDiffer(keyList(*dialog, 9), keyList(*dialog, 10));
    expectStatesDiffer(keyList(*dialog, 3), keyList(*dialog, 2));
    expectStatesDiffer(autoFire, named(*dialog, "Check1_1"));
    expectStatesDiffer(named(*dialog, "optPlayer_0"), named(*dialog, "optPlayer_1"));

    // Player 2 shows: Test and Service cannot be used, and still read as such.
    named<QAbstractButton>(*dialog, QStringLiteral("optPlayer_1")).click();
    QApplication::processEvents();
    // Asserts that the Test list really is disabled, so the lower threshold is the one being
    // exercised.
    ASSERT_FALSE(keyList(*dialog, 1).isEnabled());
    expectTextReads(keyList(*dialog, 1));
    expectTextReads(keyList(*dialog, 2));
}

TEST_P(ColourScheme, TheControllerDialogsWalkAndCombosPageRead)
{
    {
        const auto dialog = openController();
        // Clicking btnPressKeys starts the walk, and lblPress then holds its prompt.
        named<QAbstractButton>(*dialog, QStringLiteral("btnPressKeys")).click();
        QApplication::processEvents();
        expectTextReads(named(*dialog, "lblPress"));
        // The first control of the walk waits in its own colour.
        expectTextReads(keyList(*dialog, 0));
        // The list waiting for a key is compared against the next list.
        expectStatesDiffer(keyList(*dialog, 0), keyList(*dialog, 1));
    }
    // A fresh dialog, so no state from the walk carries into the combos page.
    const auto dialog = openController();
    named<QAbstractButton>(*dialog, QStringLiteral("btnCombos")).click();
    for (const char* name : {"txtCombos", "txtCombo_0", "txtCombo_1"})
        named<QPlainTextEdit>(*dialog, QLatin1String(name))
            .setPlainText(QStringLiteral("1 Hadouken: D DR R P1"));
    QApplication::processEvents();
    for (const char* name : {"txtCombos", "txtCombo_0", "txtCombo_1", "btnComboHlp", "cmbKey_21"})
        expectTextReads(named(*dialog, name));
}

// Runs each test twice, once per palette, with the names Light and Dark taken from the parameter.
INSTANTIATE_TEST_SUITE_P(Schemes, ColourScheme, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Dark" : "Light");
                         });

}  // namespace
}  // namespace kolv::test

// What a screen reader hears: every control a person can reach in every window has a name that
// is not just its value, and the controls that look like something else say what they are.

#include "app/form_main_fixture.h"
#include "input/press_walk.h"
#include "support/settings_dialogs.h"
#include "ui/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace kolv::test {
namespace {

// Throws instead of returning null, so a missing interface fails the test with a message rather
// than a null dereference later.
QAccessibleInterface* accessibleOf(QObject* object)
{
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    if (found == nullptr)
        throw std::logic_error("no accessible interface");
    return found;
}

// The control is found by objectName anywhere below the window.
QAccessibleInterface* accessibleNamed(const QWidget& window, const char* name)
{
    auto* control = window.findChild<QWidget*>(QLatin1String(name));
    if (control == nullptr)
        throw std::logic_error(std::string("no control ") + name);
    return accessibleOf(control);
}

// A depth-first, parent-first walk of the accessibility tree; a null child is skipped.
void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit)
{
    visit(node);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i))
            walk(child, visit);
    }
}

// The names of the window's reachable controls that say nothing: empty, or only the value the
// control holds ("5", "A", "640"). Each entry "object: name".
QStringList unnamedControls(QWidget& window)
{
    QStringList faults;
    int reachable = 0;
    walk(accessibleOf(&window), [&](QAccessibleInterface* node) {
        const auto* control = qobject_cast<QWidget*>(node->object());
        const QAccessible::State state = node->state();
        // A node counts only if it is a visible, focusable QWidget other than the window itself
        // and its accessible state is not invisible; a node with no widget, such as a list item,
        // is passed over.
        if (control == nullptr || control == &window || !control->isVisible() || !state.focusable
            || state.invisible)
            return;
        ++reachable;
        const QString name = node->text(QAccessible::Name);
        const QString value = node->text(QAccessible::Value);
        // A name equal to a non-empty value is a fault, so a key list showing "A" and named "A"
        // fails. A blank value with a non-blank name passes.
        if (name.trimmed().isEmpty() || (!value.isEmpty() && name == value))
            faults << control->objectName() + QStringLiteral(": \"") + name + QLatin1Char('"');
    });
    // Without this, a window whose tree yields no reachable control would pass with no faults.
    if (reachable == 0)
        faults << QStringLiteral("no reachable control at all");
    return faults;
}

// dialog is declared after main, so it is destroyed before the main window's fixture.
struct Scene {
    FormMainFixture main;
    std::unique_ptr<QDialog> dialog;
};

QWidget& openMain(Scene& scene)
{
    // Writes the files the main window reads before it opens. Log is set to 1, which a later test
    // reads back as chkLog being checked.
    scene.main.emu.writeSized("Kolv.exe", kLength102);
    scene.main.emu.write("gamelist.txt", "1 Street Fighter EX|sfex\r\n");
    for (const char* plugIn : {"d3d_renderer.klv", "ogl_renderer.klv", "glide_renderer.klv"})
        scene.main.emu.write(plugIn, "plug-in");
    writeSetting(scene.main.store, keys::Log, 1);
    QWidget& window = scene.main.open();
    window.show();
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
    // reference.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return window;
}

QWidget& openDialog(Scene& scene, const char* name)
{
    // Opens the dialog for "1 Street Fighter EX", the game in the list openMain writes. Assigning
    // to scene.dialog replaces any dialog opened earlier in the same scene.
    scene.dialog = dialogNamed(name).open(
        GameContext{scene.main.emu.path(), "1 Street Fighter EX", false}, scene.main.store);
    scene.dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(scene.dialog.get()));
    return *scene.dialog;
}

class AccessibleNames : public testing::Test {
protected:
    // Runs before each test, before any window is built.
    void SetUp() override { ui::installAccessibleControls(); }
};

TEST_F(AccessibleNames, EveryReachableControlOfEveryWindowHasANameOfItsOwn)
{
    struct WindowCase {
        const char* name;
        std::function<QWidget&(Scene&)> open;
    };
    // Each case builds a fresh Scene in the loop below, so no window sees files or settings
    // written for another.
    const WindowCase windows[] = {
        {"main window", openMain},
        {"core 0.5", [](Scene& s) -> QWidget& { return openDialog(s, "core 0.5"); }},
        {"core 1.02", [](Scene& s) -> QWidget& { return openDialog(s, "core 1.02"); }},
        {"renderer", [](Scene& s) -> QWidget& { return openDialog(s, "renderer"); }},
        {"glide", [](Scene& s) -> QWidget& { return openDialog(s, "glide"); }},
        {"controller", [](Scene& s) -> QWidget& { return openDialog(s, "controller"); }},
        {"controller combos page",
         [](Scene& s) -> QWidget& {
             QWidget& dialog = openDialog(s, "controller");
             // The combos page is reached by clicking btnCombos, so its controls are the visible
             // ones when the tree is walked.
             dialog.findChild<QPushButton*>(QStringLiteral("btnCombos"))->click();
             return dialog;
         }},
    };
    for (const WindowCase& windowCase : windows) {
        Scene scene;
        QWidget& window = windowCase.open(scene);
        // Lets pending show and layout events run before the accessibility tree is read.
        QApplication::processEvents();
        const QStringList faults = unnamedControls(window);
        EXPECT_TRUE(faults.isEmpty())
            << windowCase.name << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}

TEST_F(AccessibleNames, KeyListsAndAutoFireBoxesAreNamedForTheirControl)
{
    Scene scene;
    QWidget& dialog = openDialog(scene, "controller");
    for (int index = 0; index < kControlCount; ++index) {
        const std::string name = "cmbKey_" + std::to_string(index);
        // Indices 4 to 7 are spoken with a "Direction " prefix before their caption; every other
        // list is spoken by its caption alone.
        const bool direction = index >= 4 && index <= 7;
        EXPECT_EQ(accessibleNamed(dialog, name.c_str())->text(QAccessible::Name).toStdString(),
                  (direction ? "Direction " : "") + controlCaption(index));
    }
    // Checks the names for indices 1 and 2 against literal text, independent of controlCaption.
    EXPECT_EQ(accessibleNamed(dialog, "cmbKey_1")->text(QAccessible::Name), QStringLiteral("Test"));
    EXPECT_EQ(accessibleNamed(dialog, "cmbKey_2")->text(QAccessible::Name),
              QStringLiteral("Service"));
    QSet<QString> autoFireNames;
    // Reads the 13 auto-fire boxes, Check1_0 to Check1_12. The set only reaches 13 if no two names
    // are the same.
    for (int b = 0; b < 13; ++b) {
        const std::string name = "Check1_" + std::to_string(b);
        autoFireNames << accessibleNamed(dialog, name.c_str())->text(QAccessible::Name);
    }
    EXPECT_EQ(autoFireNames.size(), 13) << "each auto-fire box is told apart";
    EXPECT_TRUE(autoFireNames.contains(QStringLiteral("Auto Fire Button 1")));
    EXPECT_TRUE(autoFireNames.contains(QStringLiteral("Auto Fire Button 13")));
    // The box's description gives the button's meaning, apart from its name.
    EXPECT_EQ(accessibleNamed(dialog, "Check1_0")->text(QAccessible::Description),
              QStringLiteral("weak punch"));
}

TEST_F(AccessibleNames, NumberBoxesAndRendererListsAreNamedAfterTheirCaptions)
{
    for (const char* name : {"core 1.02", "renderer", "glide"}) {
        Scene scene;
        QWidget& dialog = openDialog(scene, name);
        QSet<QString> names;
        int lists = 0;
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            if (!qobject_cast<QComboBox*>(control) && !qobject_cast<QLineEdit*>(control))
                continue;
            // Only combo boxes and line edits that are visible and reachable by Tab are checked.
            if (!control->isVisible() || !(control->focusPolicy() & Qt::TabFocus))
                continue;
            const QString spoken = accessibleOf(control)->text(QAccessible::Name);
            bool number = false;
            // toInt sets number only when the whole name parses as an integer, so a name like
            // "640" fails.
            spoken.toInt(&number);
            EXPECT_FALSE(number || spoken.isEmpty())
                << name << " " << control->objectName().toStdString() << ": \""
                << spoken.toStdString() << '"';
            // Each name must also be unique within the dialog.
            EXPECT_FALSE(names.contains(spoken))
                << name << " " << control->objectName().toStdString() << ": \""
                << spoken.toStdString() << "\" twice";
            names << spoken;
            ++lists;
        }
        // Guards against the loop passing because no list was found at all.
        EXPECT_GT(lists, 0) << name;
    }
}

TEST_F(AccessibleNames, OptionsSwitchesGameListAndScreenshotSayWhatTheyAre)
{
    Scene scene;
    QWidget& window = openMain(scene);
    for (const char* option : {"Option1", "Option2", "Option3"})
        EXPECT_EQ(accessibleNamed(window, option)->role(), QAccessible::RadioButton) << option;

    QAccessibleInterface* log = accessibleNamed(window, "chkLog");
    // chkLog exposes a checkable Button role. It starts checked because openMain writes Log = 1.
    EXPECT_EQ(log->role(), QAccessible::Button);
    EXPECT_EQ(log->text(QAccessible::Name), QStringLiteral("Log"));
    EXPECT_TRUE(log->state().checkable);
    EXPECT_TRUE(log->state().checked);
    QAccessibleInterface* close = accessibleNamed(window, "chkClose");
    EXPECT_EQ(close->text(QAccessible::Name), QStringLiteral("Close"));
    EXPECT_FALSE(close->state().checked);
    // The state is read again through the same interface after the click, so the check covers the
    // state following the control live.
    scene.main.switchButton("chkClose")->click();
    EXPECT_TRUE(close->state().checked);

    EXPECT_EQ(accessibleNamed(window, "cmbGames")->text(QAccessible::Name), QStringLiteral("Game"));
    QAccessibleInterface* screenshot = accessibleNamed(window, "Image1");
    EXPECT_EQ(screenshot->role(), QAccessible::Graphic);
    EXPECT_EQ(screenshot->text(QAccessible::Name), QStringLiteral("Screenshot"));
    // The description tracks the current game's text; the next line rules out a bare "Screenshot
    // of ".
    const QString described = QStringLiteral("Screenshot of ") + scene.main.games()->currentText();
    EXPECT_EQ(screenshot->text(QAccessible::Description), described);
    EXPECT_FALSE(scene.main.games()->currentText().isEmpty());

    QWidget& dialog = openDialog(scene, "controller");
    for (const auto& [player, name] :
         {std::pair{"optPlayer_0", "Player 1"}, std::pair{"optPlayer_1", "Player 2"}}) {
        EXPECT_EQ(accessibleNamed(dialog, player)->role(), QAccessible::RadioButton) << player;
        EXPECT_EQ(accessibleNamed(dialog, player)->text(QAccessible::Name), QLatin1String(name));
    }
}

TEST_F(AccessibleNames, ColourDepthButtonsAreOneOfTwoWithTheirState)
{
    Scene scene;
    // ColorDepth = 16 in renderer.cfg makes the 16 button the checked one when the dialog opens.
    scene.main.emu.write("renderer.cfg", "ColorDepth = 16\r\n");
    QWidget& dialog = openDialog(scene, "renderer");
    QAccessibleInterface* bits16 = accessibleNamed(dialog, "Option1_0");
    QAccessibleInterface* bits32 = accessibleNamed(dialog, "Option1_1");
    for (QAccessibleInterface* depth : {bits16, bits32}) {
        EXPECT_EQ(depth->role(), QAccessible::RadioButton)
            << depth->text(QAccessible::Name).toStdString();
        EXPECT_TRUE(depth->state().checkable);
    }
    EXPECT_EQ(bits16->text(QAccessible::Name), QStringLiteral("16"));
    EXPECT_TRUE(bits16->state().checked);
    EXPECT_FALSE(bits32->state().checked);

    // Clicking the 32 button unchecks the 16 one, so the two behave as a pair where only one is
    // checked.
    dialog.findChild<QPushButton*>(QStringLiteral("Option1_1"))->click();
    EXPECT_FALSE(bits16->state().checked);
    EXPECT_TRUE(bits32->state().checked);
}

}  // namespace
}  // namespace kolv::test

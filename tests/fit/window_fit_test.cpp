// Every window at dialog fonts of 8, 10 and 12 points: each text can be read whole, or ends in
// "…" with the whole text in its tool tip, and no control hides another unless the window
// lays them so on purpose. The scale factor (QT_SCALE_FACTOR) and the language (LANGUAGE)
// come from the environment, set for each run of this program, since the scale is read when
// the application starts; the windows are drawn in the language as the program shows them.

#include "app/emulator_stop_question.h"
#include "app/form_main_fixture.h"
#include "app/translations.h"
#include "support/settings_dialogs.h"
#include "text_fit.h"
#include "ui/form_bezel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kolv::test {
namespace {

// A game title too long for any game list box.
const std::string kLongTitle =
    "1 Street Fighter EX Plus Alpha Ultimate Tournament Edition With Every Hidden Fighter "
    "(US 961219)";

struct Scene {
    FormMainFixture main;
    std::unique_ptr<QWidget> other;
};

struct WindowCase {
    const char* name;
    std::function<QWidget*(Scene&)> open;
    FitRules rules;
    bool hasText = true;
};

QWidget* mainWindow(Scene& scene, std::size_t emulatorLength)
{
    scene.main.emu.writeSized("Kolv.exe", emulatorLength);
    scene.main.emu.write("gamelist.txt", kLongTitle + "|sfexpa\r\n");
    writeSetting(scene.main.store, keys::Log, 1);  // shows "View Output"
    return &scene.main.open();
}

QWidget* settingsDialog(Scene& scene, const char* name)
{
    for (const SettingsDialog& dialog : kSettingsDialogs) {
        if (std::string(dialog.name) == name) {
            scene.other = dialog.open(GameContext{scene.main.emu.path(), kLongTitle, false},
                                      scene.main.store);
            return scene.other.get();
        }
    }
    ADD_FAILURE() << "no dialog " << name;
    return nullptr;
}

// Version 0.9 with its trainer beside it adds "Auto Start Trainer" to the second row.
QWidget* core09WithTrainer(Scene& scene)
{
    scene.main.emu.write("Kolv 0.9 Trainer.exe", "MZ");
    scene.other = std::make_unique<ui::FormConfig>(
        GameContext{scene.main.emu.path(), kLongTitle, false}, "0.9", scene.main.store,
        ui::DialogDesktop{.clock = dialogClock()});
    return scene.other.get();
}

QWidget* combosPage(Scene& scene)
{
    QWidget* dialog = settingsDialog(scene, "controller");
    dialog->findChild<QPushButton*>(QStringLiteral("btnCombos"))->click();
    return dialog;
}

// The controller dialog while "&Press Keys..." waits for a press: "Stop" and the line that
// says what to press, in the credits line's place.
QWidget* controllerWalk(Scene& scene)
{
    QWidget* dialog = settingsDialog(scene, "controller");
    dialog->findChild<QPushButton*>(QStringLiteral("btnPressKeys"))->click();
    return dialog;
}

const FitRules kMainWindowRules{
    {
        {"lblCredits_1", "Label1",
         "the switches stand on the front end's credit strip along the bottom edge"},
        {"lblCredits_1", "chkLog", "as Label1"},
        {"lblCredits_1", "chkGameSetting", "as Label1"},
        {"lblCredits_1", "chkClose", "as Label1"},
        {"lblCredits_0", "Option1",
         "the renderer row stands in the emulator's credit label, below its text"},
        {"lblCredits_0", "Option2", "as Option1"},
        {"lblCredits_0", "Option3", "as Option1"},
        {"lblCredits_0", "btnViewOutput",
         "View Output stands at the right end of the emulator's credit label, beside its text"},
        {"Option1", "Option2", "neighbouring buttons of a row share a border"},
        {"Option2", "Option3", "as Option1 and Option2"},
        {"chkLog", "chkGameSetting", "as Option1 and Option2"},
        {"chkGameSetting", "chkClose", "as Option1 and Option2"},
    },
    {},
    {
        {"lblCredits_1", "the credit strip runs a little past both side edges, as drawn"},
        {"Frame1", "the rule above the list runs past the edges so that only its line shows"},
        {"Image1",
         "the screenshot area lies below the controls and shows once the window is tall enough"},
    }};

const FitRules kControllerRules{
    {}, {{"frmCombos", "the combos page is laid over the key area and hides it while shown"}}, {}};

const FitRules kBezelRules{
    {{"Image1", "Picture1", "the emulator's frame stands on the artwork, which fills the window"}},
    {},
    {}};

const WindowCase kWindows[] = {
    {"main window 1.02", [](Scene& s) { return mainWindow(s, kLength102); }, kMainWindowRules},
    {"main window 0.9", [](Scene& s) { return mainWindow(s, kLength09); }, kMainWindowRules},
    {"core 0.5", [](Scene& s) { return settingsDialog(s, "core 0.5"); }, {}},
    {"core 1.02", [](Scene& s) { return settingsDialog(s, "core 1.02"); }, {}},
    {"core 0.9 with its trainer", core09WithTrainer, {}},
    {"renderer", [](Scene& s) { return settingsDialog(s, "renderer"); }, {}},
    {"glide", [](Scene& s) { return settingsDialog(s, "glide"); }, {}},
    {"controller", [](Scene& s) { return settingsDialog(s, "controller"); }, kControllerRules},
    {"controller combos page", combosPage, kControllerRules},
    {"controller during a walk", controllerWalk, kControllerRules},
    {"background window",
     [](Scene& s) -> QWidget* {
         s.other = std::make_unique<ui::FormBezel>(kLongTitle, "", s.main.store, QIcon());
         return s.other.get();
     },
     kBezelRules, false},
};

double scaleFactor()
{
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    return scale.isEmpty() ? 1.0 : scale.toDouble();
}

// The case's window, shown; nullptr when it did not open or show.
QWidget* openShown(const WindowCase& windowCase, Scene& scene)
{
    QWidget* window = windowCase.open(scene);
    if (window == nullptr)
        return nullptr;
    window->show();
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// Whether the program speaks the run's language (LANGUAGE, "en" for English): a language that
// did not load would measure the English texts again.
testing::AssertionResult speaksTheRunsLanguage(const app::Translations& translations)
{
    const QByteArray wanted = qgetenv("LANGUAGE");
    const QByteArray loaded = translations.language().toLatin1();
    if (loaded == (wanted == "en" ? QByteArray() : wanted))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "LANGUAGE " << wanted.constData() << ", loaded \"" << loaded.constData() << "\"";
}

// Any control with text measured: a window whose texts went unseen proves nothing.
bool anyTextMeasured(QWidget& window)
{
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    return std::any_of(controls.begin(), controls.end(), [](QWidget* control) {
        return control->isVisible() && !textLines(control).isEmpty();
    });
}

class WindowFit : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QFont font = m_font;
        font.setPointSize(GetParam());
        QApplication::setFont(font);
    }
    void TearDown() override { QApplication::setFont(m_font); }

    const app::Translations& translations() const { return m_translations; }

private:
    QFont m_font = QApplication::font();
    app::Translations m_translations{QLocale::system()};
};

TEST_P(WindowFit, EveryTextReadsWholeAndNoControlHidesAnother)
{
    ASSERT_TRUE(speaksTheRunsLanguage(translations()));
    for (const WindowCase& windowCase : kWindows) {
        SCOPED_TRACE(windowCase.name);
        Scene scene;
        QWidget* window = openShown(windowCase, scene);
        ASSERT_NE(window, nullptr);
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(window->devicePixelRatio(), scaleFactor());
        EXPECT_EQ(anyTextMeasured(*window), windowCase.hasText);

        std::string faults;
        for (const std::string& fault : fitFaults(*window, windowCase.rules))
            faults += "\n  " + fault;
        EXPECT_TRUE(faults.empty())
            << windowCase.name << " at " << GetParam() << " points, scale " << scaleFactor()
            << ", language " << qgetenv("LANGUAGE").toStdString() << ":" << faults;
    }
}

// The letters that Alt with a key reaches, each with the captions that claim it, among the
// captions of one window's controls or one menu.
using Mnemonics = std::map<QString, QStringList>;

void claim(Mnemonics& mnemonics, const QString& caption)
{
    const QString key = QKeySequence::mnemonic(caption).toString().toLower();
    if (!key.isEmpty())
        mnemonics[key] << caption;
}

std::string clashes(const Mnemonics& mnemonics, const std::string& where)
{
    std::string found;
    for (const auto& [key, captions] : mnemonics)
        if (captions.size() > 1)
            found += "\n  " + where + ": " + key.toStdString() + " in "
                     + captions.join(QStringLiteral(", ")).toStdString();
    return found;
}

// Every group of captions of a window that Alt reaches at once: its controls and menu bar,
// and each of its menus on its own.
std::string mnemonicClashes(QWidget& window)
{
    Mnemonics controls;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible())
            claim(controls, button->text());
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && label->buddy())
            claim(controls, label->text());
    std::string found;
    if (const auto* bar = window.findChild<QMenuBar*>()) {
        for (const QAction* menu : bar->actions()) {
            claim(controls, menu->text());
            Mnemonics items;
            for (const QAction* item : menu->menu()->actions())
                claim(items, item->text());
            found += clashes(items, menu->text().toStdString() + " menu");
        }
    }
    return clashes(controls, "controls and menu bar") + found;
}

// Alt and a letter reach one control, menu or menu item in each window and each menu, in the
// language of the run.
TEST(Mnemonics, NoTwoCaptionsThatAltReachesAtOnceShareALetter)
{
    const app::Translations translations{QLocale::system()};
    ASSERT_TRUE(speaksTheRunsLanguage(translations));
    for (const WindowCase& windowCase : kWindows) {
        SCOPED_TRACE(windowCase.name);
        Scene scene;
        QWidget* window = openShown(windowCase, scene);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(mnemonicClashes(*window), "");
    }
    QMessageBox question;
    app::buildStopFirstBox(question, QStringLiteral("1 A Game"), QStringLiteral("KolvFE"));
    Mnemonics answers;
    for (const QAbstractButton* button : question.buttons())
        claim(answers, button->text());
    EXPECT_EQ(clashes(answers, "the question at Play"), "");
}

INSTANTIATE_TEST_SUITE_P(Points, WindowFit, testing::Values(8, 10, 12),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "pt";
                         });

}  // namespace
}  // namespace kolv::test

#pragma once
// A main window on a temporary emulator folder and an in-memory settings store, with every
// desktop service replaced by a recorder: messages, opened files and addresses, emulator
// starts, dialogs and the background window are noted instead of shown.

#include "app/form_main.h"
#include "app/screenshot_view.h"
#include "common/files.h"
#include "settings/settings_keys.h"
#include "temp_folder.h"
#include "ui/switch_button.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kolv::test {

struct Message {
    QString text;
    QString title;
    QWidget* owner = nullptr;
};

struct OpenedDialog {
    std::string which;  // "setup", "renderer", "glide", "controller"
    GameContext context;
    std::string kolvVer;
    bool hasIcon = false;
};

struct Recorder {
    std::vector<Message> messages;
    std::vector<std::string> openedFiles;
    std::vector<std::string> openedAddresses;
    std::vector<std::pair<LaunchPlan, bool>> starts;
    std::vector<OpenedDialog> dialogs;
    std::vector<app::BackgroundRequest> backgrounds;
    // Stands for the background window while it is open (modal), when set.
    std::function<void(QWidget* owner)> backgroundWindow;
    // What the core settings dialog does before it closes (write files, change settings).
    std::function<void()> setupAction;
    // Starts the emulator for real (a script in the fixture) instead of recording only.
    std::function<void(const LaunchPlan&, bool)> realStart;

    // The emulator as the services see it: a start makes it run, a stop ends it, saying
    // stopEnd. The question at Play gives these answers in turn, then "Play Anyway" (today's
    // behaviour, which tests written before the question expect).
    bool emulatorRunning = false;
    EmulatorEnd stopEnd = EmulatorEnd::OnRequest;
    std::deque<app::StopAnswer> stopAnswers;
    std::vector<QString> stopQuestions;  // the game line of each question asked
    // "start", "stop", "close background", "question", in the order they happened.
    std::vector<std::string> events;

    // The emulator folder question: the chooser gives these folders in turn, then cancels;
    // the message about a folder without Kolv.exe gives these answers in turn, then "go on".
    std::deque<std::optional<std::string>> chosenFolders;
    std::deque<MissingEmulatorAnswer> missingAnswers;
    std::vector<std::string> chooserStarts;  // the start folder of each chooser shown
    std::vector<std::string> missingShown;   // the missing file each message named
};

class FormMainFixture {
public:
    FormMainFixture() : m_clock(makeLocalTime(2026, 12, 12, 12, 0, 0))
    {
        QApplication::setQuitOnLastWindowClosed(false);
        writeSettingText(store, keys::AppPath, emu.path());
    }

    app::FormMainServices services()
    {
        app::FormMainServices s;
        Recorder& r = recorder;
        s.message = [&r](QWidget* owner, const QString& text, const QString& title) {
            r.messages.push_back({text, title, owner});
        };
        s.outputErrors = s.message;
        s.openAddress = [&r](const std::string& address) {
            r.openedAddresses.push_back(address);
            return true;
        };
        s.openFile = [&r](const std::string& path) {
            r.openedFiles.push_back(path);
            return true;
        };
        s.startEmulator = [&r](const LaunchPlan& plan, bool collectOutput) {
            r.starts.emplace_back(plan, collectOutput);
            r.events.emplace_back("start");
            r.emulatorRunning = true;
            if (r.realStart)
                r.realStart(plan, collectOutput);
        };
        const auto dialog = [&r](std::string which) {
            return [&r, which](QWidget*, const app::DialogRequest& request) {
                r.dialogs.push_back(
                    {which, request.context, request.kolvVer, !request.icon.isNull()});
                if (which == "setup" && r.setupAction)
                    r.setupAction();
            };
        };
        s.openCoreSettings = dialog("setup");
        s.openRenderer = dialog("renderer");
        s.openGlide = dialog("glide");
        s.openController = dialog("controller");
        s.showBackground = [&r](QWidget* owner, const app::BackgroundRequest& request) {
            r.backgrounds.push_back(request);
            if (r.backgroundWindow)
                r.backgroundWindow(owner);
        };
        s.closeBackground = [&r] { r.events.emplace_back("close background"); };
        s.emulatorRunning = [&r] { return r.emulatorRunning; };
        s.stopEmulator = [&r] {
            r.events.emplace_back("stop");
            r.emulatorRunning = false;
            return r.stopEnd;
        };
        s.askStopFirst = [&r](QWidget*, const QString& gameLine) {
            r.events.emplace_back("question");
            r.stopQuestions.push_back(gameLine);
            auto answer = app::StopAnswer::PlayAnyway;
            if (!r.stopAnswers.empty()) {
                answer = r.stopAnswers.front();
                r.stopAnswers.pop_front();
            }
            return answer;
        };
        s.emulatorFolder.choose = [&r](QWidget*, const std::string& startFolder) {
            r.chooserStarts.push_back(startFolder);
            std::optional<std::string> folder;
            if (!r.chosenFolders.empty()) {
                folder = r.chosenFolders.front();
                r.chosenFolders.pop_front();
            }
            return folder;
        };
        s.emulatorFolder.whenMissing = [&r](QWidget*, const std::string& exePath, MissingFolder) {
            r.missingShown.push_back(exePath);
            // Unscripted, the stored folder without Kolv.exe is kept, as most tests want it.
            auto answer = MissingEmulatorAnswer::GoOnWithout;
            if (!r.missingAnswers.empty()) {
                answer = r.missingAnswers.front();
                r.missingAnswers.pop_front();
            }
            return answer;
        };
        s.launchWaitMs = launchWaitMs;
        s.backgroundUnavailable = backgroundUnavailable;
        s.log = log;
        s.steadyClock = steadyClock;
        return s;
    }

    app::FormMain& open(const std::string& ownFolder = "/nonexistent-own-folder")
    {
        window = std::make_unique<app::FormMain>(store, ownFolder, m_clock, services());
        return *window;
    }

    template <typename T>
    T* find(const char* name) const
    {
        T* found = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    ui::SwitchButton* switchButton(const char* name) const { return find<ui::SwitchButton>(name); }
    QAction* action(const char* name) const { return find<QAction>(name); }
    QComboBox* games() const { return find<QComboBox>("cmbGames"); }
    app::ScreenshotView* image() const { return find<app::ScreenshotView>("Image1"); }
    // Waits until the screenshot area's picture is decoded and shown; false after 5 s.
    bool pictureSettled() const
    {
        app::ScreenshotView* view = image();
        return QTest::qWaitFor([view] { return !view->decoding(); }, 5000);
    }

    std::string setting(const SettingKey& key) const { return readSettingText(store, key); }

    TempFolder emu;
    MemorySettingsStore store;
    Recorder recorder;
    int launchWaitMs = 2000;
    QString backgroundUnavailable;
    RunLog log;  // writes nothing unless a test gives it a file
    // The time the pads are read at: it moves only when a test moves it.
    std::shared_ptr<SteppedClock> steadyClock = std::make_shared<SteppedClock>();
    std::unique_ptr<app::FormMain> window;

private:
    FixedClock m_clock;
};

// Emulator lengths that select a version.
inline constexpr std::size_t kLength09 = 1000;
inline constexpr std::size_t kLength102 = 651264;

// 12 Kikaioh (JP)'s position in version 0.9's list.
inline constexpr int kKikaioh = 11;

// Whether the wait after a Play ended within 15 s.
inline bool waitForLaunchEnd(const app::FormMain& window)
{
    return QTest::qWaitFor([&window] { return !window.launchPending(); }, 15000);
}

// A 0.9 emulator folder with the game at list position `selected` chosen (kKikaioh),
// an empty output for each Play and a short wait after it; the window shown and active.
inline app::FormMain& openActive09(FormMainFixture& f, int selected = kKikaioh)
{
    f.emu.writeSized("Kolv.exe", kLength09);
    writeSettingText(f.store, keys::LastUsedGame, std::to_string(selected));
    f.launchWaitMs = 20;
    f.recorder.realStart = [](const LaunchPlan& plan, bool collect) {
        if (collect)
            writeFileAtomic(plan.outputPath, "");
    };
    app::FormMain& window = f.open();
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    return window;
}

}  // namespace kolv::test

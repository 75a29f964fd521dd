// Long runs through the main window: the four settings dialogs opened and accepted again and
// again, and launch after launch of a stand-in emulator that ends at once. Resident memory
// must level off after a warm-up, and no file descriptor or child process may be left behind.
//
// KOLVFE_SOAK_ROUNDS sets the dialog rounds (each opens and accepts all four dialogs); the
// launches are a fifth of that. The default keeps the ordinary test run short; scripts/soak
// runs 1000 rounds and 200 launches.
#include "common/files.h"
#include "common/regular_file.h"
#include "form_main_fixture.h"
#include "platform/emulator_process.h"
#include "ui/shared_palette_style.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define KOLV_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOLV_SOAK_ASAN 1
#endif
#endif

namespace kolv::test {
namespace {

namespace fs = std::filesystem;

constexpr int kDefaultRounds = 50;
constexpr int kLaunchesPerRound = 5;  // one launch per five dialog rounds
// Resident memory may grow by 2 % after the warm-up, plus this many bytes: even after the
// allocator gave back what it could, pages pinned by a live block at the top of a heap stay,
// and the toolkit's caches (glyphs, icons) grow in steps; steps of up to 64 KiB are seen
// between two tenths of a run, and four of them are allowed for short runs.
constexpr std::size_t kResidentSlack = 256 * 1024;
constexpr double kResidentGrowth = 1.02;

int soakRounds()
{
    const char* text = std::getenv("KOLVFE_SOAK_ROUNDS");
    if (!text || !*text)
        return kDefaultRounds;
    const int rounds = std::atoi(text);
    return rounds > 0 ? rounds : kDefaultRounds;
}

// Bytes of this process in memory as the system counts them, with no help from the allocator
// (no trimming): what a user of the program would see.
std::size_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Entries of /proc/self/fd; the listing's own descriptor is among them every time.
int openDescriptors()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// Process ids of this process's children that ended and were never waited for.
std::vector<int> zombieChildren()
{
    std::vector<int> zombies;
    const int self = static_cast<int>(getpid());
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream statFile(entry.path() / "stat");
        std::string stat;
        std::getline(statFile, stat);
        // "pid (name) state ppid ...": the name may hold blanks and brackets.
        const auto close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream rest(stat.substr(close + 1));
        char state = 0;
        int parent = 0;
        rest >> state >> parent;
        if (parent == self && state == 'Z')
            zombies.push_back(std::stoi(name));
    }
    return zombies;
}

// Checks that no child is left unwaited for, giving a child that just ended time to be reaped.
::testing::AssertionResult noZombieChildren()
{
    if (QTest::qWaitFor([] { return zombieChildren().empty(); }, 2000))
        return ::testing::AssertionSuccess();
    std::string ids;
    for (const int id : zombieChildren())
        ids += " " + std::to_string(id);
    return ::testing::AssertionFailure() << "children never waited for:" << ids;
}

struct Figures {
    std::size_t resident = 0;
    int descriptors = 0;
};

Figures measure()
{
    Figures figures;
    figures.resident = residentBytes();
    figures.descriptors = openDescriptors();
    return figures;
}

// The figures of a run: after the warm-up (the first tenth of the rounds), at every further
// tenth for the record, and at the end.
class SoakFigures {
public:
    explicit SoakFigures(int rounds) : m_rounds(rounds), m_warmUp(std::max(1, rounds / 10))
    {
        m_clock.start();
    }

    // Called after each round, counted from 1.
    void roundDone(int round)
    {
        if (round == m_warmUp)
            m_warm = measure();
        else if (round % m_warmUp == 0 && round < m_rounds)
            m_tenths.push_back(residentBytes() / 1024);
    }

    // Checks the end figures against the warm-up ones and prints both for scripts/soak.
    void finish(const char* what)
    {
        const Figures end = measure();
        std::string tenths;
        for (const std::size_t kib : m_tenths)
            tenths += " " + std::to_string(kib);
        std::printf("[soak] %s: %d rounds in %.1f s; resident KiB after warm-up %zu, at the end "
                    "%zu (in between:%s); descriptors %d and %d\n",
                    what, m_rounds, static_cast<double>(m_clock.elapsed()) / 1000.0,
                    m_warm.resident / 1024, end.resident / 1024, tenths.c_str(), m_warm.descriptors,
                    end.descriptors);
        std::fflush(stdout);
        EXPECT_EQ(end.descriptors, m_warm.descriptors) << what;
#if defined(KOLV_SOAK_ASAN)
        // The sanitizer keeps freed memory in quarantine: resident size says nothing here.
#else
        const auto limit =
            static_cast<std::size_t>(static_cast<double>(m_warm.resident) * kResidentGrowth)
            + kResidentSlack;
        EXPECT_LE(end.resident, limit) << what << ": resident memory grew from " << m_warm.resident
                                       << " to " << end.resident << " bytes";
#endif
    }

private:
    int m_rounds;
    int m_warmUp;
    QElapsedTimer m_clock;
    Figures m_warm;
    std::vector<std::size_t> m_tenths;
};

// How a round ends each dialog: its OK or Cancel button, Escape, or the window's close box.
enum class Way { Ok, Cancel, Escape, CloseBox };

// Ends the modal dialog that the main window is about to open and run, the given way (the named
// button for Ok and Cancel). Gives up after two seconds, closing whatever dialog is open, so
// that a dialog without the button cannot hold the test in its event loop.
class DialogAcceptor {
public:
    DialogAcceptor(Way way, const char* buttonName) : m_way(way), m_buttonName(buttonName)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tryAccept(); });
        m_timer.start();
        m_clock.start();
    }

    bool pressed() const { return m_pressed; }

private:
    void tryAccept()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        QPushButton* button =
            dialog ? dialog->findChild<QPushButton*>(QLatin1String(m_buttonName)) : nullptr;
        if (button && button->isVisible()) {
            m_timer.stop();
            m_pressed = true;
            // Drawn whole first, as a user sees it: what the style keeps of a drawing counts.
            dialog->grab();
            end(dialog, button);
        } else if (m_clock.elapsed() > 2000) {
            m_timer.stop();
            if (dialog)
                dialog->close();
        }
    }

    void end(QWidget* dialog, QPushButton* button) const
    {
        switch (m_way) {
        case Way::Ok:
        case Way::Cancel:
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        case Way::Escape:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        case Way::CloseBox:
            dialog->close();  // what the window manager's close box asks for
            break;
        }
    }

    Way m_way;
    const char* m_buttonName;
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_pressed = false;
};

struct DialogStep {
    const char* renderer;  // the renderer option clicked first, or nullptr
    const char* action;    // the menu item that opens the dialog
    const char* okButton;
    const char* cancelButton;
    const char* writes;  // the file its Accept writes
};

const DialogStep kDialogSteps[] = {
    {nullptr, "mnuOptionsSetup", "Command1", "Command2", "kolv.cfg"},
    {"Option1", "mnuOptionsVideo", "Command1", "Command2", "renderer.cfg"},
    {"Option3", "mnuOptionsVideo", "Command1", "Command2", "glide_renderer.cfg"},
    {nullptr, "mnuController", "btnOK", "btnClose", "controller.cfg"},
};

// Opens each dialog once and ends it the given way; false when one of them was not ended so,
// or wrote its file other than by OK.
bool dialogRound(FormMainFixture& f, Way way)
{
    for (const DialogStep& step : kDialogSteps) {
        removeFile(f.emu / step.writes);
        if (step.renderer)
            QTest::mouseClick(f.button(step.renderer), Qt::LeftButton);
        DialogAcceptor acceptor(way, way == Way::Cancel ? step.cancelButton : step.okButton);
        f.action(step.action)->trigger();
        if (!acceptor.pressed() || FileExists(f.emu / step.writes) != (way == Way::Ok)) {
            ADD_FAILURE() << step.action << " with " << (step.renderer ? step.renderer : "-")
                          << " was not ended as asked (way " << static_cast<int>(way) << ")";
            return false;
        }
    }
    return true;
}

const FixedClock& soakClock()
{
    static const FixedClock clock(makeLocalTime(2026, 12, 12, 12, 0, 0));
    return clock;
}

// The fixture's window, but with some of the recorders replaced by the real services.
void openWindow(FormMainFixture& f, const app::FormMainServices& services)
{
    f.window =
        std::make_unique<app::FormMain>(f.store, "/nonexistent-own-folder", soakClock(), services);
    f.window->show();
}

TEST(Soak, SettingsDialogsOpenedAndAcceptedAgainAndAgain)
{
    const int rounds = soakRounds();
    ui::installProgramStyle();  // as the program draws its dialogs
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength102);
    for (const char* plugin : {"d3d_renderer.klv", "ogl_renderer.klv", "glide_renderer.klv"})
        f.emu.write(plugin, plugin);
    f.emu.makeFolder("cfg");
    writeSettingText(f.store, keys::GameSetting, "1");
    writeSettingText(f.store, keys::LastUsedVersion, "1.02");
    app::FormMainServices services = f.services();
    const app::FormMainServices real = app::desktopServices();
    services.openCoreSettings = real.openCoreSettings;
    services.openRenderer = real.openRenderer;
    services.openGlide = real.openGlide;
    services.openController = real.openController;
    openWindow(f, services);

    // Every way of ending a dialog in turn, so that what one of them keeps shows as growth.
    constexpr Way kWays[] = {Way::Ok, Way::Cancel, Way::Escape, Way::CloseBox};
    SoakFigures figures(rounds);
    for (int round = 1; round <= rounds; ++round) {
        ASSERT_TRUE(dialogRound(f, kWays[round % 4])) << "round " << round;
        figures.roundDone(round);
    }
    figures.finish("dialogs");
    EXPECT_TRUE(f.recorder.messages.empty());
    EXPECT_TRUE(noZombieChildren());
}

// Sets an environment variable for the emulators this test starts, and removes it afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_name(name)
    {
        qputenv(m_name, QByteArray::fromStdString(value));
    }
    ~ScopedVariable() { qunsetenv(m_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
};

// True when the record file holds exactly `count` copies of one start's record (all launches
// pass the same arguments). Returns false while emulators are still starting.
bool recordedStarts(const std::string& path, int count, std::string& first)
{
    const std::string all = ReadWholeFile(path);
    if (all.empty() || all.size() % static_cast<std::size_t>(count) != 0)
        return false;
    first = all.substr(0, all.size() / static_cast<std::size_t>(count));
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += first;
    return repeated == all;
}

TEST(Soak, LaunchesOfAnEmulatorThatEndsAtOnce)
{
    const std::string standin =
        QCoreApplication::applicationDirPath().toStdString() + "/kolv-standin";
    ASSERT_TRUE(FileExists(standin)) << "kolv-standin is built next to this program: " << standin;
    const int launches = std::max(1, soakRounds() / kLaunchesPerRound);
    FormMainFixture f;
    ASSERT_TRUE(copyFileAtomic(standin, f.emu / "Kolv.exe", kPluginFileLimit));
    fs::permissions(f.emu / "Kolv.exe", fs::perms::owner_exec, fs::perm_options::add);
    const std::string record = f.emu / "arguments";
    const ScopedVariable exitAtOnce("KOLV_STANDIN_EXIT_AFTER_MS", "0");
    const ScopedVariable recordTo("KOLV_STANDIN_ARGUMENTS_FILE", record);

    app::FormMainServices services = f.services();
    services.startEmulator = [](const LaunchPlan& plan, bool collectOutput) {
        startEmulator(plan, collectOutput);
    };
    services.launchWaitMs = 5;
    openWindow(f, services);
    ASSERT_TRUE(f.button("Command1")->isEnabled());

    SoakFigures figures(launches);
    for (int launch = 1; launch <= launches; ++launch) {
        QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&f] { return !f.window->launchPending(); }, 10000))
            << "launch " << launch;
        figures.roundDone(launch);
    }
    figures.finish("launches");
    EXPECT_TRUE(noZombieChildren());

    // Each launch started the emulator exactly once, with the folder's files.
    std::string first;
    EXPECT_TRUE(QTest::qWaitFor([&] { return recordedStarts(record, launches, first); }, 10000))
        << "the emulator was not started " << launches << " times";
    EXPECT_NE(first.find(f.emu / "Kolv.exe"), std::string::npos);
    EXPECT_NE(first.find("--use-config-file=" + f.emu / "kolv.cfg"), std::string::npos);
    EXPECT_TRUE(f.recorder.messages.empty()) << "an output check found ERROR";
}

}  // namespace
}  // namespace kolv::test

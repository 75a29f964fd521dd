// What the pads cost while nothing happens: the main window shown and active on a demo folder,
// idle, its processor use with one of SDL's virtual pads attached (the pads read every 50 ms)
// against none attached (looked for once a second), in turns within one run. The slideshow is
// off, so that decoding pictures does not hide the difference.
//   kolvfe_pad_idle [SECONDS] [ROUNDS]   (5 s per turn and 3 rounds unless given; offscreen)

#include "app/form_main.h"
#include "app/form_main_services.h"
#include "common/clock.h"
#include "demo_folder.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <time.h>

namespace {

double seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The share of one core the whole process used while the event loop ran idle for `length`.
double idleCorePercent(int lengthSeconds)
{
    const double wallFrom = seconds(CLOCK_MONOTONIC);
    const double usedFrom = seconds(CLOCK_PROCESS_CPUTIME_ID);
    QEventLoop loop;
    QTimer::singleShot(lengthSeconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double used = seconds(CLOCK_PROCESS_CPUTIME_ID) - usedFrom;
    return 100.0 * used / (seconds(CLOCK_MONOTONIC) - wallFrom);
}

// A game controller attached to SDL in this process, as the program's reader sees real ones.
class VirtualController {
public:
    VirtualController()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "KolvFE benchmark controller";
        m_device = SDL_JoystickAttachVirtualEx(&desc);
    }
    ~VirtualController()
    {
        if (m_device >= 0)
            SDL_JoystickDetachVirtual(m_device);
    }
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;
    bool attached() const { return m_device >= 0; }

private:
    int m_device = -1;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int length = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    // The machine's own devices play no part: only the virtual pad is ever attached.
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }

    QTemporaryDir work;
    const std::string folder = work.path().toStdString() + "/emu/";
    const auto demo = kolv::demo::makeDemoFolder({folder, "1.02", "/bin/true"});
    if (!demo.made) {
        std::fprintf(stderr, "cannot make the emulator folder: %s\n", demo.problem.c_str());
        return 1;
    }
    kolv::MemorySettingsStore settings;
    kolv::writeSetting(settings, kolv::keys::AppPath, folder);
    kolv::writeSetting(settings, kolv::keys::ShotInterval, 0);
    kolv::SystemClock clock;
    kolv::app::FormMain window(settings, folder, clock, kolv::app::desktopServices());
    window.show();
    window.activateWindow();
    // Settled: shown, active, its first picture decoded and SDL loaded.
    idleCorePercent(1);
    if (QApplication::activeWindow() != &window) {
        std::fprintf(stderr, "the main window did not become active\n");
        return 1;
    }

    std::vector<double> without;
    std::vector<double> with;
    for (int round = 0; round < rounds; ++round) {
        without.push_back(idleCorePercent(length));
        const VirtualController pad;
        if (!pad.attached()) {
            std::fprintf(stderr, "no virtual pad: %s\n", SDL_GetError());
            return 1;
        }
        idleCorePercent(1);  // the window's next look (once a second) finds it
        with.push_back(idleCorePercent(length));
        std::printf("round %d: no pad %.3f %%, pad attached %.3f %% of a core\n", round + 1,
                    without.back(), with.back());
    }
    const double difference = median(with) - median(without);
    std::printf("idle, %d s x %d rounds: no pad %.3f %%, pad attached %.3f %% (medians), "
                "the pad adds %.3f %% of a core\n",
                length, rounds, median(without), median(with), difference);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return 0;
}

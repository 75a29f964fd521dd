// Play to the emulator running: the time from a click on Play (the main window's launch with the
// program's own services, the real emulator start among them) to the emulator's main function.
// The emulator folder is a demo folder whose Kolv.exe is kolvfe_play_marker, padded to the
// length of version 1.02; it prints the monotonic clock the moment it starts, into output.txt.
// The wait before the output check is set to 0, so each launch ends on the next event loop turn.
//   kolvfe_play_launch [LAUNCHES]     (60 unless given; runs on the offscreen platform)

#include "app/form_main.h"
#include "app/form_main_services.h"
#include "common/clock.h"
#include "common/files.h"
#include "demo_folder.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <time.h>

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The marker's clock reading once output.txt holds its whole line; nothing after 5 s.
std::optional<long long> markerTime(const std::string& outputPath)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string text = kolv::ReadWholeFile(outputPath);
        if (!text.empty() && text.back() == '\n')
            return std::strtoll(text.c_str(), nullptr, 10);
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return std::nullopt;
}

double percentile(const std::vector<double>& sorted, double fraction)
{
    const auto index =
        static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[index];
}

void report(const char* what, std::vector<double> milliseconds)
{
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("%-34s median %7.3f ms   min %7.3f   p10 %7.3f   p90 %7.3f   max %7.3f\n", what,
                percentile(milliseconds, 0.5), milliseconds.front(), percentile(milliseconds, 0.1),
                percentile(milliseconds, 0.9), milliseconds.back());
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int launches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;

    QTemporaryDir work;
    const std::string folder = work.path().toStdString() + "/emu/";
    const std::string marker =
        QCoreApplication::applicationDirPath().toStdString() + "/kolvfe_play_marker";
    const auto demo = kolv::demo::makeDemoFolder({folder, "1.02", marker});
    if (!demo.made) {
        std::fprintf(stderr, "cannot make the emulator folder: %s\n", demo.problem.c_str());
        return 1;
    }

    kolv::MemorySettingsStore settings;
    kolv::writeSetting(settings, kolv::keys::AppPath, folder);
    kolv::SystemClock clock;
    kolv::app::FormMainServices services = kolv::app::desktopServices();
    services.launchWaitMs = 0;
    // The marker may still be ending when the next Play comes: that Play starts as always,
    // without the question a player would get.
    services.askStopFirst = [](QWidget*, const QString&) {
        return kolv::app::StopAnswer::PlayAnyway;
    };
    kolv::app::FormMain window(settings, folder, clock, std::move(services));
    window.show();
    auto* play = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    if (play == nullptr || !play->isEnabled()) {
        std::fprintf(stderr, "Play is not there or not enabled\n");
        return 1;
    }

    const std::string output = folder + "output.txt";
    std::vector<double> toRunning;
    std::vector<double> inHandler;
    for (int launch = 0; launch < launches; ++launch) {
        const long long clicked = monotonicNanoseconds();
        play->click();
        const long long handled = monotonicNanoseconds();
        const auto started = markerTime(output);
        if (!started) {
            std::fprintf(stderr, "launch %d: the emulator did not start within 5 s\n", launch + 1);
            return 1;
        }
        toRunning.push_back(static_cast<double>(*started - clicked) / 1e6);
        inHandler.push_back(static_cast<double>(handled - clicked) / 1e6);
        while (window.launchPending())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    std::printf("launches: %d\n", launches);
    report("click to emulator main", toRunning);
    report("click handler (returns to loop)", inHandler);
    return 0;
}

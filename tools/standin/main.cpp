// kolv-standin: a substitute for the emulator that the front end can start, measure and
// watch. It prints its start-up report at once (standard output is usually a file), then
// shows the game window until Escape or close.

#include "common/files.h"
#include "emulator/detection.h"
#include "standin_arguments.h"
#include "standin_options.h"
#include "standin_report.h"
#include "standin_window.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <dirent.h>

namespace {

using namespace kolv::standin;

constexpr std::size_t kFloodPiece = 64 * 1024;

void writeOut(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void flood(std::uint64_t bytes)
{
    for (std::uint64_t done = 0; done < bytes;) {
        const auto piece =
            static_cast<std::size_t>(std::min<std::uint64_t>(kFloodPiece, bytes - done));
        writeOut(floodText(done, piece));
        done += piece;
    }
}

// Appends in one write, so that starts running side by side do not mix their records.
void recordArguments(const std::string& path, int argc, char** argv)
{
    const std::string record = argumentsRecord({argv, argv + argc});
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out.write(record.data(), static_cast<std::streamsize>(record.size()));
    out.flush();
    if (!out)
        std::fputs(("cannot record the arguments in '" + path + "'\n").c_str(), stderr);
}

// The descriptors this process was started with, as "0 1 2\n": taken first thing, before
// anything of its own is opened (the listing's own descriptor is left out).
void recordDescriptors(const std::string& path)
{
    std::string record;
    if (DIR* folder = ::opendir("/proc/self/fd")) {
        std::vector<int> open;
        while (const dirent* entry = ::readdir(folder)) {
            const int fd = std::atoi(entry->d_name);
            if (entry->d_name[0] != '.' && fd != ::dirfd(folder))
                open.push_back(fd);
        }
        ::closedir(folder);
        std::sort(open.begin(), open.end());
        for (const int fd : open)
            record += (record.empty() ? "" : " ") + std::to_string(fd);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << record << '\n';
    if (!out.flush())
        std::fputs(("cannot record the descriptors in '" + path + "'\n").c_str(), stderr);
}

// The version comes from the length of the running program's own file, as the front end
// measures Kolv.exe.
ExecutableFacts ownExecutable(const char* argv0)
{
    const std::string self = "/proc/self/exe";
    std::error_code error;
    const auto resolved = std::filesystem::read_symlink(self, error);
    ExecutableFacts facts;
    facts.path = error ? std::string(argv0) : resolved.string();
    facts.length = kolv::fileLength(self);
    facts.version = kolv::versionFor(facts.length.value_or(0), kolv::modificationTimeLocal(self));
    return facts;
}

int showWindow(const char* argv0, const StandinRun& run, const StandinOptions& options)
{
    // Qt sees only the program name: the emulator's arguments are not Qt's. The emulator runs
    // under Wine, whose windows are X11 windows in a Wayland session too: the stand-in's window
    // is one as well wherever an X server is reachable, unless a platform was chosen.
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    const bool x11 =
        (chosen == nullptr || *chosen == '\0') && display != nullptr && *display != '\0';
    char platformOption[] = "-platform";
    char xcb[] = "xcb";
    int qtArgc = x11 ? 3 : 1;
    char* qtArgv[] = {const_cast<char*>(argv0), x11 ? platformOption : nullptr, x11 ? xcb : nullptr,
                      nullptr};
    QApplication app(qtArgc, qtArgv);
    StandinWindow window(run);
    window.show();
    if (options.exitAfterMs) {
        const auto ms = static_cast<int>(std::min<std::uint64_t>(*options.exitAfterMs, INT_MAX));
        // A coarse timer may fire a twentieth early; tests count on "after".
        QTimer::singleShot(ms, Qt::PreciseTimer, &app, &QCoreApplication::quit);
    }
    return app.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    const StandinOptions options =
        readOptions([](const char* name) -> const char* { return std::getenv(name); });
    if (options.descriptorsFile)
        recordDescriptors(*options.descriptorsFile);
    if (!options.warnings.empty())
        std::fputs(options.warnings.c_str(), stderr);
    if (options.argumentsFile)
        recordArguments(*options.argumentsFile, argc, argv);
    flood(options.floodBytes);

    const StandinRun run = prepareRun(parseArguments({argv + 1, argv + argc}),
                                      ownExecutable(argv[0]), &readConfigFile);
    writeOut(reportText(run));
    if (!run.starts)
        return 1;
    if (options.playsOnError)
        writeOut("ERROR: " + *options.playsOnError + "\n");
    if (options.exitAfterMs == 0u)
        return 0;
    return showWindow(argv[0], run, options);
}

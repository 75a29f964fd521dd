/*
 * Decides whether the emulator starts through Wine, and with which loader and prefix.
 * readWineSettings parses the [Wine] section. wineSetupFor combines those settings with the
 * program's PE machine, the environment and an executable test; it either picks a loader or fills
 * problemParagraphs with what to install, together with an English rendering for the log.
 * wineServerFor finds the server program for a chosen loader. The environment and the executable
 * test arrive as function arguments rather than being read directly.
 */
#include "wine/wine_setup.h"

#include "common/text.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// What the player is told when Wine cannot run the emulator. Declared in the core's own
// namespace, where the translators' scan files the core's texts.
namespace kolv {
namespace {

// The %1 here is filled from WineProblemParagraph::argument with the loader's path.
constexpr const char* kLoaderCannotRun =
    KOLV_TEXT("Kolv.exe is a Windows program, and the Wine loader '%1' cannot be run.");
constexpr const char* kWineNotInstalled =
    KOLV_TEXT("Kolv.exe is a Windows program, and Wine is not installed.");
constexpr const char* kOnly64BitWine =
    KOLV_TEXT("Kolv.exe is a 32-bit Windows program, and only the 64-bit Wine is installed.");
constexpr const char* kInstallWine = KOLV_TEXT("On Debian, install Wine with:");
constexpr const char* kInstallWine32 =
    KOLV_TEXT("This Kolv.exe is a 32-bit program, which needs the 32-bit Wine as well:");

}  // namespace
}  // namespace kolv

namespace kolv::wine {
namespace {

// One row matching a lowercased setting value to its mode.
struct ModeName {
    std::string_view name;
    WineMode mode;
};

// A value that matches no row leaves the default Auto in settings.mode.
constexpr std::array<ModeName, 3> kModes = {
    {{"auto", WineMode::Auto}, {"on", WineMode::On}, {"off", WineMode::Off}}};

// Where Debian and the usual builds put the loaders; the 64-bit one runs 64-bit programs (the
// batch runner among them) and starts a 32-bit program through the 32-bit one beside it.
constexpr std::array<std::string_view, 3> k64BitLoaders = {
    "/usr/lib/wine/wine64", "/usr/lib64/wine/wine64", "/opt/wine-stable/bin/wine64"};
// These paths are only tested for presence when the program is I386; none of them is ever stored
// as setup.loader.
constexpr std::array<std::string_view, 3> k32BitLoaders = {
    "/usr/lib/wine/wine", "/usr/lib/i386-linux-gnu/wine/wine", "/opt/wine-stable/bin/wine"};

// The command is shown verbatim under the paragraph's text.
WineProblemParagraph installWine()
{
    return {kInstallWine, {}, {"sudo apt install wine wine64"}};
}

// The three commands are shown in order, one per line.
WineProblemParagraph installWine32()
{
    return {
        kInstallWine32,
        {},
        {"sudo dpkg --add-architecture i386", "sudo apt update", "sudo apt install wine32:i386"}};
}

// The paragraphs in English, as the log keeps them.
std::string englishProblem(const std::vector<WineProblemParagraph>& paragraphs)
{
    // Paragraphs are joined by a blank line, and each command sits on its own line, indented four
    // spaces. An empty list gives "", which is how setup.problem stays empty when Wine can run the
    // program.
    std::string text;
    for (const WineProblemParagraph& paragraph : paragraphs) {
        if (!text.empty())
            text += "\n\n";
        text += fillText(paragraph.text, {paragraph.argument});
        for (const std::string_view command : paragraph.commands)
            text += "\n    " + std::string(command);
    }
    return text;
}

std::optional<std::string> onPath(std::string_view name, const EnvironmentReader& getEnv,
                                  const IsExecutable& isExecutable)
{
    // With no PATH in the environment, a default search list is used instead.
    const std::string path = getEnv("PATH").value_or("/usr/local/bin:/usr/bin:/bin");
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto end = std::min(path.find(':', start), path.size());
        const std::string folder = path.substr(start, end - start);
        // An empty entry, as from "::" or a leading or trailing colon, is skipped rather than
        // taken as a folder.
        if (!folder.empty()) {
            std::string candidate = folder + "/" + std::string(name);
            if (isExecutable(candidate))
                return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

// Returns the first path, in table order, that passes isExecutable.
template <std::size_t N>
std::optional<std::string> firstExecutable(const std::array<std::string_view, N>& paths,
                                           const IsExecutable& isExecutable)
{
    for (const auto path : paths) {
        if (isExecutable(std::string(path)))
            return std::string(path);
    }
    return std::nullopt;
}

}  // namespace

WineSettings readWineSettings(const SettingsStore& store)
{
    WineSettings settings;
    // The value is trimmed of blanks and tabs and then lowercased, so " ON " selects On.
    const std::string mode = toLowerAscii(trimBlanksAndTabs(store.read(kSection, "Mode", "auto")));
    for (const auto& row : kModes) {
        if (row.name == mode)
            settings.mode = row.mode;
    }
    settings.loader = store.read(kSection, "Loader", "");
    settings.prefix = store.read(kSection, "Prefix", "");
    // The default "-all" from WineSettings is the fallback when the key is missing.
    settings.debug = store.read(kSection, "WINEDEBUG", settings.debug);
    return settings;
}

std::string prefixFor(const WineSettings& settings, const EnvironmentReader& getEnv)
{
    if (!settings.prefix.empty())
        return settings.prefix;
    if (auto prefix = getEnv("WINEPREFIX"))
        return std::move(*prefix);
    return getEnv("HOME").value_or("") + "/.wine";
}

WineSetup wineSetupFor(PeMachine machine, const WineSettings& settings,
                       const EnvironmentReader& getEnv, const IsExecutable& isExecutable)
{
    WineSetup setup;
    // On uses Wine even for a file that is not PE, Auto uses it for any PE machine, and Off never
    // does.
    setup.useWine = settings.mode == WineMode::On
                    || (settings.mode == WineMode::Auto && machine != PeMachine::NotPe);
    if (!setup.useWine)
        return setup;
    setup.debug = settings.debug;
    // The prefix is set before the loader is chosen, so it is filled in even when a problem is
    // reported.
    setup.prefix = prefixFor(settings, getEnv);

    // A loader the player named is trusted with both kinds of program.
    const auto named =
        !settings.loader.empty() ? std::optional(settings.loader) : getEnv("WINELOADER");
    if (named) {
        setup.loader = *named;
        if (!isExecutable(setup.loader))
            setup.problemParagraphs = {{kLoaderCannotRun, setup.loader, {}}, installWine()};
        setup.problem = englishProblem(setup.problemParagraphs);
        return setup;
    }
    // Searches the fixed 64-bit locations first, then wine64 on PATH.
    auto loader = firstExecutable(k64BitLoaders, isExecutable);
    if (!loader)
        loader = onPath("wine64", getEnv, isExecutable);
    if (!loader) {
        setup.problemParagraphs = {{kWineNotInstalled, {}, {}}, installWine()};
        // For a 32-bit program, the i386 steps are added after the plain install command.
        if (machine == PeMachine::I386)
            setup.problemParagraphs.push_back(installWine32());
        setup.problem = englishProblem(setup.problemParagraphs);
        return setup;
    }
    setup.loader = *loader;
    // The 32-bit loader is only looked for in the fixed table, never on PATH.
    if (machine == PeMachine::I386 && !firstExecutable(k32BitLoaders, isExecutable))
        setup.problemParagraphs = {{kOnly64BitWine, {}, {}}, installWine32()};
    setup.problem = englishProblem(setup.problemParagraphs);
    return setup;
}

std::optional<std::string> wineServerFor(const std::string& loader, const EnvironmentReader& getEnv,
                                         const IsExecutable& isExecutable)
{
    // When WINESERVER is set, only that file is tried; if it cannot run, the result is nullopt,
    // with no fallback to the loader's folder.
    if (auto named = getEnv("WINESERVER"))
        return isExecutable(*named) ? named : std::nullopt;
    // The folder keeps its trailing slash, so "/usr/lib/wine/wine64" gives "/usr/lib/wine/". With
    // no '/' in the loader, rfind returns npos, +1 wraps to 0, and the bare names are tried.
    const std::string folder = loader.substr(0, loader.rfind('/') + 1);
    for (const char* name : {"wineserver", "wineserver64"}) {
        if (std::string server = folder + name; isExecutable(server))
            return server;
    }
    return std::nullopt;
}

}  // namespace kolv::wine

#include "wine/wine_setup.h"

#include "common/text.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace kolv::wine {
namespace {

struct ModeName {
    std::string_view name;
    WineMode mode;
};

constexpr std::array<ModeName, 3> kModes = {
    {{"auto", WineMode::Auto}, {"on", WineMode::On}, {"off", WineMode::Off}}};

// Where Debian and the usual builds put the loaders; the 64-bit one runs 64-bit programs (the
// batch runner among them) and starts a 32-bit program through the 32-bit one beside it.
constexpr std::array<std::string_view, 3> k64BitLoaders = {
    "/usr/lib/wine/wine64", "/usr/lib64/wine/wine64", "/opt/wine-stable/bin/wine64"};
constexpr std::array<std::string_view, 3> k32BitLoaders = {
    "/usr/lib/wine/wine", "/usr/lib/i386-linux-gnu/wine/wine", "/opt/wine-stable/bin/wine"};

const std::string kInstallWine = "On Debian, install Wine with:\n"
                                 "    sudo apt install wine wine64";
const std::string kInstallWine32 =
    "This Kolv.exe is a 32-bit program, which needs the 32-bit Wine as well:\n"
    "    sudo dpkg --add-architecture i386\n"
    "    sudo apt update\n"
    "    sudo apt install wine32:i386";

std::optional<std::string> onPath(std::string_view name, const EnvironmentReader& getEnv,
                                  const IsExecutable& isExecutable)
{
    const std::string path = getEnv("PATH").value_or("/usr/local/bin:/usr/bin:/bin");
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto end = std::min(path.find(':', start), path.size());
        const std::string folder = path.substr(start, end - start);
        if (!folder.empty()) {
            std::string candidate = folder + "/" + std::string(name);
            if (isExecutable(candidate))
                return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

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
    const std::string mode = toLowerAscii(trimBlanksAndTabs(store.read(kSection, "Mode", "auto")));
    for (const auto& row : kModes) {
        if (row.name == mode)
            settings.mode = row.mode;
    }
    settings.loader = store.read(kSection, "Loader", "");
    settings.prefix = store.read(kSection, "Prefix", "");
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
    setup.useWine = settings.mode == WineMode::On
                    || (settings.mode == WineMode::Auto && machine != PeMachine::NotPe);
    if (!setup.useWine)
        return setup;
    setup.debug = settings.debug;
    setup.prefix = prefixFor(settings, getEnv);

    // A loader the player named is trusted with both kinds of program.
    const auto named =
        !settings.loader.empty() ? std::optional(settings.loader) : getEnv("WINELOADER");
    if (named) {
        setup.loader = *named;
        if (!isExecutable(setup.loader))
            setup.problem = "Kolv.exe is a Windows program, and the Wine loader '" + setup.loader
                            + "' cannot be run.\n\n" + kInstallWine;
        return setup;
    }
    auto loader = firstExecutable(k64BitLoaders, isExecutable);
    if (!loader)
        loader = onPath("wine64", getEnv, isExecutable);
    if (!loader) {
        setup.problem = "Kolv.exe is a Windows program, and Wine is not installed.\n\n"
                        + kInstallWine
                        + (machine == PeMachine::I386 ? "\n\n" + kInstallWine32 : "");
        return setup;
    }
    setup.loader = *loader;
    if (machine == PeMachine::I386 && !firstExecutable(k32BitLoaders, isExecutable))
        setup.problem = "Kolv.exe is a 32-bit Windows program, and only the 64-bit Wine is "
                        "installed.\n\n"
                        + kInstallWine32;
    return setup;
}

std::optional<std::string> wineServerFor(const std::string& loader, const EnvironmentReader& getEnv,
                                         const IsExecutable& isExecutable)
{
    if (auto named = getEnv("WINESERVER"))
        return isExecutable(*named) ? named : std::nullopt;
    const std::string folder = loader.substr(0, loader.rfind('/') + 1);
    for (const char* name : {"wineserver", "wineserver64"}) {
        if (std::string server = folder + name; isExecutable(server))
            return server;
    }
    return std::nullopt;
}

}  // namespace kolv::wine

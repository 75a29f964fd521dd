// The texts of the settings store: every conversion of a stored text, the start-up that reads
// them all, and the closing state stored and read back by the next start-up.
//
// The conversions must agree with one another (a text that is the number 1 is true, a check
// state and a timer interval are the whole text's number rounded), stay in their ranges, and
// read the texts the program itself stores back to the values stored.

#include "config/core_settings.h"
#include "fuzz_support.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "settings/settings_values.h"
#include "startup/startup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace kolv;

// The keys whose texts the input supplies; "AppPath" is not among them, so that the start-up
// only ever looks into the scratch folder.
constexpr std::array<const SettingKey*, 10> kKeys = {
    &keys::LastUsedVersion,  &keys::LastUsedGame,
    &keys::LastUsedRenderer, &keys::Close,
    &keys::GameSetting,      &keys::Log,
    &keys::ShotInterval,     &keys::Bezel,
    &keys::StartTrainer,     &keys::ListAvailableGames,
};

bool near(double whole, double number)
{
    return std::fabs(whole - number) <= 0.5;
}

std::string shortestText(double number)
{
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return std::string(buffer.data(), result.ptr);
}

void checkConversions(std::string_view text)
{
    const auto whole = wholeTextNumber(text);
    if (whole && std::isfinite(*whole)) {
        const std::string again = " " + shortestText(*whole) + "\t";
        fuzz::check(wholeTextNumber(again) == whole, "a number's own text reads back", again, text);
    }
    if (const auto state = readCheckState(text))
        fuzz::check(whole && near(*state, *whole), "a check state is the rounded number", text);
    if (const auto interval = readTimerInterval(text)) {
        fuzz::check(*interval >= 0 && *interval <= 65535, "a timer interval in range", text);
        fuzz::check(whole && near(*interval, *whole), "an interval is the rounded number", text);
    }
    if (const auto position = readListPosition(text))
        fuzz::check(readListPosition(std::to_string(*position)) == position,
                    "a list position's own text reads back", text);
    const auto boolean = readBoolean(text);
    if (whole)
        fuzz::check(boolean == (*whole != 0.0), "a number is true unless it is 0", text);
    if (readIsOne(text)) {
        fuzz::check(boolean == true && readCheckState(text) == 1 && readTimerInterval(text) == 1,
                    "the number 1 reads as 1 everywhere", text);
    }
}

StartupState startWith(MemorySettingsStore& settings, const std::string& folder, int gameCount)
{
    StartupHooks hooks;
    hooks.fillGameList = [gameCount](const std::string&, std::string_view) {
        std::vector<std::string> games;
        for (int i = 1; i <= gameCount; ++i)
            games.push_back(std::to_string(i) + " Game");
        return games;
    };
    return startUp(settings, folder, hooks);
}

void checkSwitch(const std::optional<int>& state)
{
    fuzz::check(!state || (*state >= 0 && *state <= 2), "a switch state is 0, 1 or 2");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchFolder scratch;  // an emulator folder without an emulator
    FuzzedDataProvider provider(data, size);
    const int gameCount = provider.ConsumeIntegralInRange(0, 4);
    ClosingState closing;
    closing.selectedGame = provider.ConsumeIntegralInRange(-1, gameCount - 1);
    closing.closeState = provider.ConsumeIntegralInRange(0, 2);
    closing.gameSettingState = provider.ConsumeIntegralInRange(0, 2);
    closing.logState = provider.ConsumeIntegralInRange(0, 2);
    closing.renderer = static_cast<RendererOption>(provider.ConsumeIntegralInRange(0, 2));

    MemorySettingsStore settings;
    writeSettingText(settings, keys::AppPath, scratch.path());
    for (const SettingKey* key : kKeys) {
        if (provider.ConsumeBool()) {
            const std::string text = provider.ConsumeRandomLengthString(64);
            checkConversions(text);
            writeSettingText(settings, *key, text);
        }
    }
    checkConversions(provider.ConsumeRemainingBytesAsString());

    const StartupState started = startWith(settings, scratch.path(), gameCount);
    fuzz::check(started.appPath == scratch.path(), "the stored emulator folder is used");
    checkSwitch(started.closeState);
    checkSwitch(started.gameSettingState);
    checkSwitch(started.logState);
    fuzz::check(started.shotInterval >= 0 && started.shotInterval <= 65535,
                "the slideshow interval in range");
    fuzz::check(gameCount == 0 ? started.selectedGame == -1
                               : started.selectedGame >= 0 && started.selectedGame < gameCount,
                "the selected game lies in the list");
    CoreSettings core(scratch.path(), started.kolvVer);
    readCoreSwitches(settings, core);

    // What the closing window stores, the next start-up reads back as it was.
    closing.kolvVer = started.kolvVer;
    storeClosingState(settings, closing);
    const StartupState restarted = startWith(settings, scratch.path(), gameCount);
    fuzz::check(restarted.closeState == closing.closeState, "Close reads back");
    fuzz::check(restarted.gameSettingState == closing.gameSettingState, "GameSetting reads back");
    fuzz::check(restarted.logState == closing.logState, "Log reads back");
    fuzz::check(restarted.renderer == closing.renderer, "the renderer reads back");
    fuzz::check(!restarted.versionChanged, "the stored version is the detected one");
    const int expectedGame = gameCount == 0 ? -1 : std::max(closing.selectedGame, 0);
    fuzz::check(restarted.selectedGame == expectedGame, "the selected game reads back");
    return 0;
}

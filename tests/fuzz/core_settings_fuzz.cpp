// kolv.cfg: read, written, read again. The second reading must give the model of the first,
// apart from what the file layout cannot carry:
// - the filter cutoff is written whatever its mark says, and reading a number sets its mark,
//   so that mark is on after the second reading;
// - under a version other than "0.5" the processor options are read but have no line, so the
//   second reading keeps their start values;
// - the roms directory is written without quotes, as the emulator reads it, so a value that
//   still begins and ends with a quote after the reader took one pair off (a lone quote among
//   them, which reads back as no value), or that kept blanks at its ends inside the quotes,
//   reads back differently. Such values are compared after one more writing and reading,
//   which must then leave them alone.

#include "config/core_settings.h"
#include "fuzz_support.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace kolv;

constexpr std::array<std::string_view, 5> kVersions = {"0.5", "0.9", "1.0", "1.01", "1.02"};
const std::string kAppPath = "/emu/";

CoreSettings readFresh(std::string_view version, std::string_view text)
{
    CoreSettings settings(kAppPath, std::string(version));
    settings.readText(text);
    return settings;
}

bool plainRomsDirectory(const std::string& path)
{
    // A lone quote is both the first and the last character: the reader takes it off too.
    const bool quoted = !path.empty() && path.front() == '"' && path.back() == '"';
    const bool blankAtEnd = !path.empty() && (path.front() == ' ' || path.back() == ' ');
    return !quoted && !blankAtEnd;
}

// The first model as the file layout can carry it.
CoreSettings carried(const CoreSettings& first, const CoreSettings& start,
                     const std::string& romsDirectory)
{
    CoreSettings settings = first;
    for (int i = 0; i < kCoreCheckCount; ++i) {
        const auto which = static_cast<CoreCheck>(i);
        if (!settings.isShown(which))
            settings.setCheck(which, start.check(which));
    }
    for (const CoreNumber number : kCoreNumbers) {
        if (!settings.isShown(number)) {
            settings.editNumber(number, start.number(number));
            settings.setCheck(markOf(number), start.check(markOf(number)));
        }
    }
    settings.setCheck(CoreCheck::FilterCutoffMark, true);
    settings.setRomsDirectory(romsDirectory);
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const std::string_view version = provider.PickValueInArray(kVersions);
    const std::string text = provider.ConsumeRemainingBytesAsString();
    const std::tm now = fuzz::fixedMoment();

    const CoreSettings first = readFresh(version, text);
    const std::string written = first.writeText(now);
    const CoreSettings second = readFresh(version, written);

    std::string romsDirectory = first.romsDirectory();
    if (!plainRomsDirectory(romsDirectory)) {
        romsDirectory = second.romsDirectory();
        const CoreSettings third = readFresh(version, second.writeText(now));
        if (plainRomsDirectory(romsDirectory))
            fuzz::check(third.romsDirectory() == romsDirectory,
                        "a plain roms directory survives writing and reading",
                        third.romsDirectory(), romsDirectory);
    }
    const CoreSettings expected =
        carried(first, CoreSettings(kAppPath, std::string(version)), romsDirectory);
    if (!(second == expected))
        fuzz::fail("kolv.cfg read back differs", written, second.writeText(now));
    return 0;
}

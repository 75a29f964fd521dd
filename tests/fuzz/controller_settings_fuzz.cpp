// controller.cfg: the controller state has no equality of its own, so the texts are compared.
// The text written after a reading must read back and write again unchanged:
// write(read(write(read(x)))) == write(read(x)). One case legitimately changes once: a
// sequential file that receives the [General] block holds "=" lines from then on and comes back
// sectioned, with its keys as player 1's. There the third writing must equal the second.

#include "config/controller_settings.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace kolv;

const std::string kAppPath = "/emu/";

// Unreadable, before each of the two date limits, between them and after both.
std::optional<std::tm> pluginDate(int choice)
{
    switch (choice) {
    case 1:
        return makeLocalTime(2002, 1, 1);
    case 2:
        return makeLocalTime(2002, 6, 25);
    case 3:
        return makeLocalTime(2002, 12, 11, 23, 59, 59);
    case 4:
        return makeLocalTime(2003, 3, 1);
    default:
        return std::nullopt;
    }
}

struct Pass {
    bool sectioned = false;
    std::string written;
};

Pass readAndWrite(std::string_view text, const ControllerPluginFacts& facts)
{
    ControllerSettings settings;
    settings.readText(text, facts);
    return {settings.SectionedFormat(),
            settings.writeText(fuzz::fixedMoment(), kAppPath, facts.pluginDate)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    ControllerPluginFacts facts;
    facts.pluginDate = pluginDate(provider.ConsumeIntegralInRange(0, 4));
    facts.kailleraClient = provider.ConsumeBool();
    const std::string text = provider.ConsumeRemainingBytesAsString();

    const Pass first = readAndWrite(text, facts);
    const Pass second = readAndWrite(first.written, facts);
    if (first.sectioned || !pluginReadsGeneralBlock(facts.pluginDate)) {
        if (second.written != first.written)
            fuzz::fail("controller.cfg read back differs", first.written, second.written);
        return 0;
    }
    fuzz::check(second.sectioned, "a sequential file with the [General] block reads as sectioned");
    const Pass third = readAndWrite(second.written, facts);
    if (third.written != second.written)
        fuzz::fail("controller.cfg read back differs after it became sectioned", second.written,
                   third.written);
    return 0;
}

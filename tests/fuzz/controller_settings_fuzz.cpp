// controller.cfg: the controller state has no equality of its own, so the texts are compared:
// write(read(write(read(x)))) must equal write(read(x)) after one normalising pass, that is
// the third writing must equal the second. The first pass legitimately changes the form: a
// sequential file that receives the [General] block holds "=" lines from then on and comes
// back sectioned; combo keys without a [combos] block, and a Kaillera choice or DirectX value
// the plug-in facts rule out, are not written.

#include "fuzz_support.h"

#include "config/controller_settings.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace kolv;

const std::string kAppPath = "/emu/";

// Unreadable, before each of the two date limits, between them and after both.
std::optional<std::tm> pluginDate(int choice)
{
    switch (choice) {
    case 1: return makeLocalTime(2002, 1, 1);
    case 2: return makeLocalTime(2002, 6, 25);
    case 3: return makeLocalTime(2002, 12, 11, 23, 59, 59);
    case 4: return makeLocalTime(2003, 3, 1);
    default: return std::nullopt;
    }
}

std::string readAndWrite(std::string_view text, const ControllerPluginFacts& facts)
{
    ControllerSettings settings;
    settings.read(text, facts);
    return settings.write(kAppPath, facts.pluginDate, fuzz::fixedMoment());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    ControllerPluginFacts facts;
    facts.pluginDate = pluginDate(provider.ConsumeIntegralInRange(0, 4));
    facts.kailleraClient = provider.ConsumeBool();
    const std::string text = provider.ConsumeRemainingBytesAsString();

    const std::string first = readAndWrite(text, facts);
    const std::string second = readAndWrite(first, facts);
    const std::string third = readAndWrite(second, facts);
    if (third != second)
        fuzz::fail("controller.cfg changes at every reading and writing", second, third);
    return 0;
}

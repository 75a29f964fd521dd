// renderer.cfg: loaded (start entries, then the text), written, loaded again. The second model
// must equal the first, except for a grey "Enable Renderer Keys": the file has a line for that
// box only when it is off, so grey is written as nothing and reads back as on.

#include "config/renderer_settings.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace kolv;
using Box = RendererBox;
using State = TriState;

RendererSettings load(std::string_view text)
{
    RendererSettings settings;
    settings.selectStartEntries();
    settings.readText(text);
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::tm now = fuzz::fixedMoment();

    RendererSettings first = load(text);
    const std::string written = first.writeText(now);
    const RendererSettings second = load(written);

    if (first.box(Box::RendererKeys) == State::Grey)
        first.setBox(Box::RendererKeys, State::On);
    if (!(second == first))
        fuzz::fail("renderer.cfg read back differs", written, second.writeText(now));
    return 0;
}

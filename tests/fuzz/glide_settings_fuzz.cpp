// glide_renderer.cfg: read, written, read again; the second model must equal the first. Every
// value the reader can set has a line of its own whenever it differs from the start value, so
// nothing is normalised away.

#include "config/glide_settings.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kolv;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::tm now = fuzz::fixedMoment();

    GlideSettings first;
    first.readText(text);
    const std::string written = first.writeText(now);
    GlideSettings second;
    second.readText(written);
    if (!(second == first))
        fuzz::fail("glide_renderer.cfg read back differs", written, second.writeText(now));
    return 0;
}

#include "app/font_warm_up.h"

#include <dlfcn.h>

namespace kolv::app {
namespace {

using FontConfigInit = int (*)();

// Qt Gui links the font configuration library; the front end does not, so the function is
// looked up among the libraries the process has loaded already.
FontConfigInit fontConfigInit()
{
    return reinterpret_cast<FontConfigInit>(dlsym(RTLD_DEFAULT, "FcInit"));
}

}  // namespace

FontWarmUp::FontWarmUp()
{
    // On its first call FcInit parses every configuration file and font cache index; later
    // calls, Qt's among them, find the result in place.
    if (const FontConfigInit init = fontConfigInit())
        m_thread = std::jthread([init] { init(); });
}

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace kolv::app

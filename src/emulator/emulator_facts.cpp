#include "emulator/emulator_facts.h"

namespace kolv {
namespace {

constexpr std::string_view kCreditNoticeTo2004 = " (c) 1997-2004 The Kolv Team";
constexpr std::string_view kCreditNoticeTo2002 = " (c) 1997-2002 The Kolv Team";

}  // namespace

std::string emulatorCreditLine(std::string_view version)
{
    // Any version beginning "1.0", such as "1.01" or "1.02", takes this form; all others get the
    // 2002 beta form.
    if (version.substr(0, 3) == "1.0")
        return "KoLv " + std::string(version) + std::string(kCreditNoticeTo2004);
    return "Kolv 2002 " + std::string(version) + "-beta" + std::string(kCreditNoticeTo2002);
}

std::string emulatorWindowTitle()
{
    return "KoLv 2002 0.9-beta" + std::string(kCreditNoticeTo2002);
}

}  // namespace kolv

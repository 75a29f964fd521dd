/*
 * Locates Kolv.exe in a folder whatever its letter case, falling back to the exact-case path when
 * nothing matches.
 */
#include "emulator/emulator_program.h"

#include "common/case_insensitive.h"
#include "common/files.h"
#include "emulator/emulator_facts.h"

namespace kolv {

std::string emulatorProgramIn(const std::string& folder)
{
    const std::string exact = withTrailingSlash(folder) + std::string(files::Emulator);
    return findPathIgnoringCase(exact).value_or(exact);
}

}  // namespace kolv

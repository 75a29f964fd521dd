#pragma once
// Where the emulator's program is in an emulator folder. Apart from the version detection, so
// that the Windows stand-in, which shares that, needs no folder lookup.

#include <string>

namespace kolv {

// The emulator's program in folder (a final '/' optional), its name in any letter case, found
// as every other file of the emulator folder is; folder + "Kolv.exe" when there is none. The
// name found is the one that is measured and started.
std::string emulatorProgramIn(const std::string& folder);

}  // namespace kolv

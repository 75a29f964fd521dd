#pragma once
// The launch plan of a fake emulator: Kolv.exe in a fixture folder, started there with the
// given arguments, its output collected in output.txt.

#include "launch/launch_plan.h"
#include "temp_folder.h"

#include <string>
#include <utility>
#include <vector>

namespace kolv::test {

inline LaunchPlan planFor(const TempFolder& emu, std::vector<std::string> arguments = {"12"})
{
    LaunchPlan plan;
    plan.exePath = emu / "Kolv.exe";
    plan.workingFolder = emu.path();
    plan.arguments = std::move(arguments);
    plan.outputPath = emu / "output.txt";
    return plan;
}

}  // namespace kolv::test

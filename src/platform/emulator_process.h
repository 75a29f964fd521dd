#pragma once
// Starting the emulator: directly (never through a shell), detached so that it outlives the
// front end, in the emulator folder, with its standard output going into output.txt.

#include "launch/launch_plan.h"
#include "platform/process_handle.h"

#include <QString>

namespace kolv {

struct StartOutcome {
    bool started = false;
    QString error;  // why the start failed, for the player
    // The emulator's process, when it was started directly; Stop Emulator ends it by this.
    ProcessHandle process;
};

// Starts plan.exePath with plan.arguments in plan.workingFolder. With collectOutput the
// standard output goes to plan.outputPath (created anew). When the program cannot be started
// (missing, not executable, wrong format) and output is collected, the reason is written into
// output.txt as an "ERROR" line, so the output check shows it as it shows the emulator's own.
StartOutcome startEmulator(const LaunchPlan& plan, bool collectOutput);

}  // namespace kolv

/*
 * Starts the emulator through spawnDetached and turns the spawn outcome into a StartOutcome: the
 * process handle moves across for a later stop, and a failed start's reason goes to the player
 * and, when output is collected, into the output file.
 */
#include "platform/emulator_process.h"

#include "common/files.h"
#include "platform/byte_spawn.h"
#include "qt_text/qt_text.h"

#include <utility>

namespace kolv {

StartOutcome startEmulator(const LaunchPlan& plan, bool collectOutput)
{
    // Byte strings all the way: the names reach the system as KolvFE.bat holds them.
    SpawnOutcome spawned = spawnDetached(
        {plan.exePath, plan.arguments, plan.workingFolder, collectOutput ? plan.outputPath : ""});
    StartOutcome outcome;
    outcome.started = spawned.started;
    outcome.process = std::move(spawned.process);
    if (!outcome.started) {
        // The reason arrives as the system's local 8-bit bytes.
        outcome.error = QString::fromLocal8Bit(spawned.error);
        if (collectOutput) {
            const std::string line =
                "ERROR: cannot start " + plan.exePath + ": " + spawned.error + "\r\n";
            writeFileAtomic(plan.outputPath, line);
        }
    }
    return outcome;
}

}  // namespace kolv

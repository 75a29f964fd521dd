#include "platform/helper_programs.h"

namespace kolv {

std::vector<std::string> batchRunnerCandidates(const std::string& ownFolder)
{
    // The build names the runner and the helper folder (relative to the program's folder).
    const std::string name = KOLVFE_BATCH_RUNNER;
    return {ownFolder + "/" + name, ownFolder + "/" KOLVFE_HELPER_DIR_FROM_BIN "/" + name};
}

}  // namespace kolv

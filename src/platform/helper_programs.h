#pragma once
// Where KolvFE's own helper programs lie. A build tree puts them beside the program; an
// installed KolvFE keeps them in its helper folder (lib/kolvfe beside the program's bin/), where
// a Debian package puts programs that only another program starts.

#include <string>
#include <vector>

namespace kolv {

// The places the Windows batch runner may lie, the first to look at first, for a program that
// lies in ownFolder.
std::vector<std::string> batchRunnerCandidates(const std::string& ownFolder);

}  // namespace kolv

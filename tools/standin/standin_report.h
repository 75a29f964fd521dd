#pragma once
// The start-up report the stand-in prints on standard output, which the front end redirects
// into output.txt and searches for "ERROR".

#include "standin_run.h"

#include <string>

namespace kolv::standin {

// The whole report, one line per fact, each ended by '\n'. Every error is on a line of its
// own beginning with "ERROR: "; the report's own words never hold "ERROR" elsewhere (only a
// path or a setting echoed from the files can).
std::string reportText(const StandinRun& run);

// "640x480".
std::string sizeText(const WindowSize& size);

}  // namespace kolv::standin

#pragma once
// Reading the user's text files line by line, cut by the line splitter.

#include "common/line_splitter.h"
#include "common/regular_file.h"

#include <string>

namespace kolv {

// Reads the file and hands its lines to onLine until the end or until onLine returns false.
// Why nothing was handed on when the file cannot be opened, is not a regular file or is larger
// than the configuration files' bound (a game list is a few KB); None when it was read.
ReadRefusal forEachLineOfFile(const std::string& path, const LineHandler& onLine);

}  // namespace kolv

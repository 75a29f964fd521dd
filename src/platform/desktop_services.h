#pragma once
// The desktop's default handler: web addresses, output.txt, the trainer.

#include <string>

namespace kolv {

// Opens a web address in the default browser. False when no handler took it.
bool openAddress(const std::string& address);

// Opens a local file with the desktop's default handler for its type. False when that failed.
bool openFile(const std::string& path);

}  // namespace kolv

#pragma once
// Makes a complete demo emulator folder: the stand-in as Kolv.exe of the chosen version, the
// plug-in files, ROM archives, screenshots, a user game list and an empty cfg/ folder.
// Nothing is written outside the folder; a symbolic link inside it is replaced, never followed.

#include <string>
#include <vector>

namespace kolv::demo {

struct DemoRequest {
    std::string folder;
    std::string version;
    std::string standin;  // path of the kolv-standin program to copy
};

struct DemoOutcome {
    bool made = false;
    std::vector<std::string> lines;  // what was made, one line per file or folder group
    std::string problem;             // why the folder could not be completed
};

// Needs a QGuiApplication (the screenshots are drawn with QPainter) and, when the stand-in is
// longer than the version's length, the "strip" program.
DemoOutcome makeDemoFolder(const DemoRequest& request);

}  // namespace kolv::demo

#pragma once
// KolvFE.bat for an emulator that runs under Wine: the same one line, byte for byte, with the
// emulator's path and the file options in their Windows form, written in the emulator's ANSI
// code page. The batch runner (tools/batchrun) reads it in that code page and starts the line
// as it stands, so the emulator gets the raw command line it gets on Windows.

#include "config/emulator_path.h"
#include "launch/launch_plan.h"
#include "wine/drive_map.h"

#include <string>

namespace kolv::wine {

// A Linux path in its Windows form, in the code page; or, when it has none, why.
struct WindowsPath {
    std::string bytes;
    std::string problem;  // empty when bytes holds the path
};

WindowsPath windowsPathInCodePage(const DriveMap& drives, const std::string& linuxPath,
                                  int codePage);

// Paths in the files the emulator reads (kolv.cfg's roms folder, controller.cfg's output
// line) in their Windows form in the code page; a path that has none stays as it is.
PathForEmulator windowsPathForm(DriveMap drives, int codePage);

struct WindowsBatch {
    std::string bytes;  // the batch line, CR LF; empty when a path has no Windows form
    std::string error;  // then the "ERROR: ..." line for output.txt, CR LF
};

WindowsBatch windowsBatch(const LaunchPlan& plan, const DriveMap& drives, int codePage);

}  // namespace kolv::wine

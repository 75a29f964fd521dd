#pragma once
// The command line of kolv-demo: FOLDER [--version V] [--standin PATH] [--wine].

#include <optional>
#include <string>
#include <vector>

namespace kolv::demo {

inline constexpr const char* kUsage =
    "usage: kolv-demo FOLDER [--version 0.5|0.9|1.0|1.01|1.02] [--standin PATH] [--wine]\n";

struct DemoArguments {
    std::string folder;
    std::string version = "1.02";
    std::optional<std::string> standin;  // the stand-in to copy; next to kolv-demo when absent
    bool wine = false;  // the Windows stand-in (kolv-standin-win.exe) is the default one
};

struct DemoArgumentsResult {
    std::optional<DemoArguments> arguments;
    std::string problem;  // why there are none
};

// Reads the arguments after the program name; "--version=V" and "--standin=PATH" are taken too.
DemoArgumentsResult parseDemoArguments(const std::vector<std::string>& arguments);

}  // namespace kolv::demo

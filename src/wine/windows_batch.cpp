/*
 * Turns Linux paths into the bytes a Windows program under Wine sees, and builds the one batch
 * line from a launch plan. windowsPathInCodePage checks each name of a path for characters no
 * Windows name can hold, maps the path through the DriveMap, then encodes it in the code page; on
 * any failure it returns a reason instead of bytes. windowsPathForm wraps that in a function that
 * falls back to the path as given. windowsBatch quotes every path of the plan and reports only the
 * first one that fails.
 */
#include "wine/windows_batch.h"

#include "emulator/emulator_facts.h"
#include "wine/code_page.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace kolv::wine {
namespace {

// Characters a Linux name may hold that no Windows name can: Wine shows such a name to a
// Windows program only by its short form.
constexpr std::string_view kNotInWindowsNames = "|:*?\"<>\\";

// Splits the path at '/' and returns the first name holding any of the characters, or an empty
// string when none does. For "/a/b:c" it tries "", "a", then "b:c" and returns "b:c". Because the
// loop runs while start <= size, the name after the last slash is also tried; start = end + 1 then
// passes the size and ends the loop.
std::string firstNameWith(const std::string& path, std::string_view characters)
{
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        if (name.find_first_of(characters) != std::string::npos)
            return name;
        start = end + 1;
    }
    return {};
}

// The same walk as firstNameWith, but it returns the first name that encodeInCodePage cannot
// write.
std::string firstNameOutside(const std::string& path, int codePage)
{
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        if (!encodeInCodePage(name, codePage))
            return name;
        start = end + 1;
    }
    return {};
}

}  // namespace

WindowsPath windowsPathInCodePage(const DriveMap& drives, const std::string& linuxPath,
                                  int codePage)
{
    // The character check runs before the drive mapping, so such a name is reported as that,
    // whatever drive holds it.
    if (const auto name = firstNameWith(linuxPath, kNotInWindowsNames); !name.empty())
        return {{}, "the name '" + name + "' holds a character that Windows names cannot hold"};
    const auto windows = drives.toWindows(linuxPath);
    if (!windows)
        return {{}, "no drive of the Wine prefix holds it"};
    // The whole Windows form is encoded at once; only when that fails is the Linux path walked
    // again to name the name that failed.
    if (auto bytes = encodeInCodePage(*windows, codePage))
        return {std::move(*bytes), {}};
    return {{},
            "the name '" + firstNameOutside(linuxPath, codePage)
                + "' cannot be written in the emulator's code page " + std::to_string(codePage)};
}

PathForEmulator windowsPathForm(DriveMap drives, int codePage)
{
    // The drive map is moved into the returned function, which owns it. An empty or relative path
    // passes through unchanged, and so does any path whose conversion reports a problem.
    return [drives = std::move(drives), codePage](const std::string& path) {
        if (path.empty() || path.front() != '/')
            return path;
        WindowsPath windows = windowsPathInCodePage(drives, path, codePage);
        return windows.problem.empty() ? std::move(windows.bytes) : path;
    };
}

WindowsBatch windowsBatch(const LaunchPlan& plan, const DriveMap& drives, int codePage)
{
    WindowsBatch batch;
    std::string problem;
    // Only the first failing path's message is kept. The lambda still returns a quoted string,
    // with empty bytes on failure, so the line keeps building; the line is then dropped at the
    // check below.
    const auto quoted = [&](const std::string& linuxPath) {
        const WindowsPath path = windowsPathInCodePage(drives, linuxPath, codePage);
        if (!path.problem.empty() && problem.empty())
            problem =
                "ERROR: cannot give '" + linuxPath + "' to the emulator: " + path.problem + "\r\n";
        return "\"" + path.bytes + "\"";
    };
    // Each option string is glued straight to its quoted path with no space between them.
    std::string line = quoted(plan.exePath) + " " + plan.gameNumber;
    if (plan.coreFile)
        line += " " + std::string(options::CoreFile) + quoted(*plan.coreFile);
    if (plan.rendererFile)
        line += " " + std::string(options::RendererFile) + quoted(*plan.rendererFile);
    if (!problem.empty()) {
        batch.error = std::move(problem);
        return batch;
    }
    // The emulator's output is redirected to files::OutputFile, and the line ends in CR LF.
    batch.bytes = line + " >" + std::string(files::OutputFile) + "\r\n";
    return batch;
}

}  // namespace kolv::wine

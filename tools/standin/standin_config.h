#pragma once
// The settings the stand-in takes from a configuration file it is handed: the core file's
// "--key=value" lines and the renderer files' "key = value" lines, read alike.

#include <string>
#include <string_view>
#include <vector>

namespace kolv::standin {

struct Setting {
    std::string key;    // lower case, without the leading "--"
    std::string value;  // as written, blanks and tabs around it removed
};

// Every setting of a configuration text, in the order of first appearance. Lines without "=",
// comment lines (";") and lines with an empty key are skipped; keys ignore letter case and
// a later line for a key replaces the value of an earlier one.
std::vector<Setting> readSettings(std::string_view text);

// The value of key (lower case) among settings, or nullptr.
const std::string* findSetting(const std::vector<Setting>& settings, std::string_view key);

struct WindowSize {
    int width = 640;
    int height = 480;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The size of the emulator's window from its renderer settings: "XSize" and "YSize" each
// when it holds a usable number, else the Glide file's "Resolution" position, else 640x480.
WindowSize windowSizeFrom(const std::vector<Setting>& renderer);

}  // namespace kolv::standin

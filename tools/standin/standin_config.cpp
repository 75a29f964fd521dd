#include "standin_config.h"

#include "common/line_splitter.h"
#include "common/numbers.h"
#include "common/text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kolv::standin {
namespace {

// A side read from XSize or YSize outside 64..8192 is ignored, and the width or height found
// before it stays.
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// Window sizes of the Glide renderer by the position its file stores.
constexpr std::array<WindowSize, 24> kGlideResolutions = {{
    {320, 200},   {320, 240},   {400, 256},   {512, 384},   {640, 200},   {640, 350},
    {640, 400},   {640, 480},   {800, 600},   {960, 720},   {856, 480},   {512, 256},
    {1024, 768},  {1280, 1024}, {1600, 1200}, {400, 300},   {1152, 864},  {1280, 960},
    {1600, 1024}, {1792, 1344}, {1856, 1392}, {1920, 1440}, {2048, 1536}, {2048, 2048},
}};

std::optional<int> wholeNumber(const std::vector<Setting>& settings, std::string_view key)
{
    const std::string* value = findSetting(settings, key);
    if (!value)
        return std::nullopt;
    const auto number = leadingNumber(*value);
    if (!number)
        return std::nullopt;
    const auto whole = toInt16HalfEven(*number);
    if (!whole)
        return std::nullopt;
    return *whole;
}

std::optional<int> side(const std::vector<Setting>& settings, std::string_view key)
{
    const auto number = wholeNumber(settings, key);
    if (number && *number >= kSmallestSide && *number <= kLargestSide)
        return number;
    return std::nullopt;
}

}  // namespace

std::vector<Setting> readSettings(std::string_view text)
{
    std::vector<Setting> settings;
    for (const std::string_view rawLine : splitLines(text)) {
        const std::string_view line = trimBlanksAndTabs(rawLine);
        const auto equals = line.find('=');
        // The line is trimmed first, so an indented ";" line is still a comment. The split is at
        // the first "=", so a value may hold further "=" signs.
        if (line.starts_with(';') || equals == std::string_view::npos)
            continue;
        std::string_view key = trimBlanksAndTabs(line.substr(0, equals));
        // The key is trimmed, then "--" is dropped, then it is trimmed again. So "--Width=800",
        // "-- width=800" and "width = 800" all give the key "width".
        if (key.starts_with("--"))
            key = trimBlanksAndTabs(key.substr(2));
        if (key.empty())
            continue;
        Setting setting{toLowerAscii(key), std::string(trimBlanksAndTabs(line.substr(equals + 1)))};
        const auto known = std::find_if(settings.begin(), settings.end(),
                                        [&](const Setting& s) { return s.key == setting.key; });
        // A repeated key keeps its first position but takes the later value. For example, the
        // lines "a=1", "b=2", "A=3" give a=3 first, then b=2.
        if (known == settings.end())
            settings.push_back(std::move(setting));
        else
            known->value = std::move(setting.value);
    }
    return settings;
}

const std::string* findSetting(const std::vector<Setting>& settings, std::string_view key)
{
    const auto found = std::find_if(settings.begin(), settings.end(),
                                    [&](const Setting& s) { return s.key == key; });
    return found == settings.end() ? nullptr : &found->value;
}

WindowSize windowSizeFrom(const std::vector<Setting>& renderer)
{
    WindowSize size;
    const auto resolution = wholeNumber(renderer, "resolution");
    // A negative or too large position is ignored. For example, resolution 12 gives 1024x768.
    if (resolution && *resolution >= 0 && *resolution < static_cast<int>(kGlideResolutions.size()))
        size = kGlideResolutions[static_cast<std::size_t>(*resolution)];
    size.width = side(renderer, "xsize").value_or(size.width);
    size.height = side(renderer, "ysize").value_or(size.height);
    return size;
}

}  // namespace kolv::standin

#include "standin_options.h"

#include <algorithm>
#include <charconv>

namespace kolv::standin {
namespace {

constexpr std::string_view kFillerLine =
    "filler ........................................................\n";
static_assert(kFillerLine.size() == 64);

std::optional<std::uint64_t> readCount(const EnvironmentLookup& lookup, std::string_view name,
                                       std::string& warnings)
{
    const char* text = lookup(std::string(name).c_str());
    if (!text)
        return std::nullopt;
    const auto count = parseCount(text);
    if (!count)
        warnings += std::string(name) + " ignored: '" + text + "' is not a count\n";
    return count;
}

std::optional<std::string> readFileName(const EnvironmentLookup& lookup, std::string_view name,
                                        std::string& warnings)
{
    const char* file = lookup(std::string(name).c_str());
    if (!file)
        return std::nullopt;
    // An empty value counts as set but unusable, so it gives a warning rather than a file.
    if (*file)
        return file;
    warnings += std::string(name) + " ignored: it names no file\n";
    return std::nullopt;
}

}  // namespace

std::optional<std::uint64_t> parseCount(std::string_view text)
{
    if (text.empty()
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return count;
}

StandinOptions readOptions(const EnvironmentLookup& lookup)
{
    StandinOptions options;
    options.exitAfterMs = readCount(lookup, kExitAfterVariable, options.warnings);
    // An unset or unusable flood count means no flooding at all.
    options.floodBytes = readCount(lookup, kFloodVariable, options.warnings).value_or(0);
    options.argumentsFile = readFileName(lookup, kArgumentsFileVariable, options.warnings);
    options.descriptorsFile = readFileName(lookup, kDescriptorsFileVariable, options.warnings);
    if (const char* error = lookup(std::string(kPlaysOnErrorVariable).c_str()))
        options.playsOnError = error;
    return options;
}

std::string floodText(std::uint64_t offset, std::size_t count)
{
    std::string text;
    text.reserve(count);
    // Starting at offset % 64 lets each piece continue the pattern where the previous one stopped.
    // For example, offset 100 with count 10 starts at position 36 of the line and takes bytes 36
    // to 45.
    std::size_t position = static_cast<std::size_t>(offset % kFillerLine.size());
    while (text.size() < count) {
        const std::size_t piece = std::min(kFillerLine.size() - position, count - text.size());
        text.append(kFillerLine.substr(position, piece));
        position = 0;
    }
    return text;
}

}  // namespace kolv::standin

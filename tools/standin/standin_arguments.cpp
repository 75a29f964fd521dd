#include "standin_arguments.h"

#include <algorithm>
#include <charconv>

namespace kolv::standin {
namespace {

bool isOption(std::string_view argument)
{
    // A lone "-" is not an option, so it can become the game text.
    return argument.size() > 1 && argument.front() == '-';
}

// Puts the file of a "--option=PATH" argument into slot, or records why it cannot.
void takeFile(std::string_view argument, std::string_view option, std::optional<std::string>& slot,
              std::vector<std::string>& problems)
{
    // When the path is empty, or is only a pair of quotes, a problem is recorded and slot is left
    // as it was. An earlier file given with the same option therefore stays.
    const std::string_view path = withoutQuotes(argument.substr(option.size()));
    if (path.empty()) {
        problems.push_back("option " + std::string(option) + " names no file");
        return;
    }
    slot = std::string(path);
}

}  // namespace

std::string_view withoutQuotes(std::string_view text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

StandinArguments parseArguments(const std::vector<std::string>& arguments)
{
    StandinArguments result;
    for (const std::string& argument : arguments) {
        const std::string_view text = argument;
        if (text.starts_with(kConfigOption))
            takeFile(text, kConfigOption, result.coreFile, result.problems);
        else if (text.starts_with(kRendererOption))
            takeFile(text, kRendererOption, result.rendererFile, result.problems);
        else if (isOption(text))
            result.problems.push_back("unknown option '" + argument + "'");
        else if (result.gameText)
            result.problems.push_back("unexpected argument '" + argument + "'");
        else
            result.gameText = argument;
    }
    return result;
}

std::string argumentsRecord(const std::vector<std::string>& arguments)
{
    std::string record = std::to_string(arguments.size());
    record += '\0';
    for (const std::string& argument : arguments) {
        record += argument;
        record += '\0';
    }
    return record;
}

std::optional<int> parseGameNumber(std::string_view text)
{
    const bool allDigits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (!allDigits)
        return std::nullopt;
    int number = 0;
    // The digit check has already rejected signs and blanks. from_chars then reports out of range
    // above INT_MAX, so "3000000000" gives nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

}  // namespace kolv::standin

#include "config/renderer_settings_file.h"

#include "common/clock.h"
#include "common/files.h"
#include "common/line_splitter.h"
#include "common/numbers.h"
#include "common/text.h"
#include "config/file_header.h"
#include "emulator/emulator_facts.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <variant>

namespace kolv {
namespace {

using Settings = RendererSettings;
using Box = Settings::Box;
using Text = Settings::Text;
using List = Settings::List;

constexpr std::string_view kSeparator = " = ";
constexpr std::string_view kLineEnd = "\r\n";

struct DepthValue {};

// When the writer writes a line beyond its mark being on.
enum class Need : std::uint8_t {
    Always,
    SizesNotEmpty,  // both size boxes hold text
    TextNotEmpty,   // the line's own box holds text
    BoxOff,         // the line's box is off
};

// One setting line. The writer writes it while its mark (if any) is on and its need holds;
// the reader turns the mark on and gives the value to the control.
struct SettingLine {
    std::string_view key;
    std::variant<Box, Text, List, DepthValue> control;
    std::optional<Box> mark = std::nullopt;
    Need need = Need::Always;
};

// In the file's order.
constexpr SettingLine kLines[] = {
    {"XSize", Text::Width, Box::WindowSizeMark, Need::SizesNotEmpty},
    {"YSize", Text::Height, Box::WindowSizeMark, Need::SizesNotEmpty},
    {"FullScreen", Box::FullScreen},
    {"ColorDepth", DepthValue{}},
    {"ScanLines", List::ScanLines, Box::ScanLinesMark},
    {"Blending", List::Blending},
    {"Dithering", Box::Dithering},
    {"ShowFPS", Box::DisplayFps},
    {"FrameLimitation", Box::FrameLimit},
    {"FrameSkipping", Box::FrameSkip},
    {"FramerateDetection", Box::AutoFrameRate},
    {"FramerateManual", Text::FrameRate, Box::FrameRateMark, Need::TextNotEmpty},
    {"Filtering", List::Filtering, Box::TextureFilteringMark},
    {"TextureCaching", List::Caching, Box::TextureCachingMark},
    {"TextureType", List::TextureType, Box::TextureQualityMark},
    {"TurnDisplay", List::TurnDisplay},
    // Written only to turn the keys off; nothing is written while they are on.
    {"EnableKeys", Box::RendererKeys, std::nullopt, Need::BoxOff},
};

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelled out for compilers without deduction from aggregate initialisation (clang 14).
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

const SettingLine* findLine(std::string_view key)
{
    for (const SettingLine& line : kLines) {
        if (equalsIgnoreCase(line.key, key))
            return &line;
    }
    return nullptr;
}

// Characters that can stand in a number (or between its parts) as the reader takes it.
bool mayContinueNumber(char c)
{
    return (c >= '0' && c <= '9')
           || std::string_view("+-.eEdD \t").find(c) != std::string_view::npos;
}

void applyValue(Settings& settings, const SettingLine& line, double value)
{
    if (line.mark)
        settings.setBox(*line.mark, TriState::On);
    std::visit(Overloaded{
                   [&](Box box) {
                       // Any state number other than 0, 1 and 2 leaves the box as it was.
                       const auto state = toInt16HalfEven(value);
                       if (state && *state >= 0 && *state <= 2)
                           settings.setBox(box, static_cast<TriState>(*state));
                   },
                   [&](Text text) {
                       if (auto digits = plainDecimalText(value))
                           settings.editText(text, std::move(*digits));
                   },
                   [&](List list) {
                       if (const auto position = toInt16HalfEven(value))
                           settings.chooseEntry(list, *position);
                   },
                   [&](DepthValue) {
                       settings.setDepth(value == 16.0 ? Settings::Depth::Bits16
                                                       : Settings::Depth::Bits32);
                   },
               },
               line.control);
}

bool needHolds(const Settings& settings, const SettingLine& line)
{
    if (line.mark && !settings.isOn(*line.mark))
        return false;
    switch (line.need) {
    case Need::Always:
        return true;
    case Need::SizesNotEmpty:
        return !settings.text(Text::Width).empty() && !settings.text(Text::Height).empty();
    case Need::TextNotEmpty:
        return !settings.text(std::get<Text>(line.control)).empty();
    case Need::BoxOff:
        return settings.box(std::get<Box>(line.control)) == TriState::Off;
    }
    return false;
}

std::string valueText(const Settings& settings, const SettingLine& line)
{
    return std::visit(
        Overloaded{
            [&](Box box) { return std::to_string(static_cast<int>(settings.box(box))); },
            [&](Text text) { return settings.text(text); },
            [&](List list) { return std::to_string(settings.position(list)); },
            [&](DepthValue) {
                return std::string(settings.depth() == Settings::Depth::Bits16 ? "16" : "32");
            },
        },
        line.control);
}

}  // namespace

std::string rendererCommentLine(const std::tm& now)
{
    return ";" + createdWithText(now);
}

double rendererLineValue(std::string_view text)
{
    // Blanks inside the number are skipped ("6 40" reads as 640). Only the part that can
    // still be a number is gathered, so a long line of text costs one pass.
    if (text.find(' ') == std::string_view::npos)
        return leadingNumberOrZero(text);
    std::string packed;
    for (const char c : text) {
        if (!mayContinueNumber(c))
            break;
        if (c != ' ')
            packed.push_back(c);
    }
    return leadingNumberOrZero(packed);
}

void readRendererLine(RendererSettings& settings, std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return;
    const SettingLine* known = findLine(trimBlanks(line.substr(0, equals)));
    if (known == nullptr)
        return;
    applyValue(settings, *known, rendererLineValue(trimBlanks(line.substr(equals + 1))));
}

void RendererSettings::readText(std::string_view text)
{
    for (const std::string_view line : splitLines(text))
        readRendererLine(*this, line);
}

std::string RendererSettings::writeText(const std::tm& now) const
{
    const RendererSettings& settings = *this;
    std::string file = rendererCommentLine(now);
    file += kLineEnd;
    for (const SettingLine& line : kLines) {
        if (!needHolds(settings, line))
            continue;
        file += line.key;
        file += kSeparator;
        file += valueText(settings, line);
        file += kLineEnd;
    }
    return file;
}

RendererSettings RendererSettings::load(const GameContext& context)
{
    RendererSettings settings;
    settings.selectStartEntries();
    // An absent, empty or unreadable file reads as no text: the start values stay.
    settings.readText(readChosenFile(context, ConfigFile::Renderer));
    return settings;
}

bool RendererSettings::accept(const GameContext& context, const Clock& clock) const
{
    return writeAccepted(context, ConfigFile::Renderer, writeText(clock.now()));
}

}  // namespace kolv

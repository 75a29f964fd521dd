#include "common/clock.h"
#include "common/files.h"
#include "common/line_splitter.h"
#include "common/numbers.h"
#include "common/text.h"
#include "config/file_header.h"
#include "config/renderer_settings.h"
#include "emulator/emulator_facts.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <variant>

namespace kolv {
namespace {

using Settings = RendererSettings;

constexpr std::string_view kSeparator = " = ";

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
    std::variant<RendererBox, RendererText, RendererList, DepthValue> control;
    std::optional<RendererBox> mark = std::nullopt;
    Need need = Need::Always;
};

// In the file's order.
constexpr SettingLine kLines[] = {
    {"XSize", RendererText::Width, RendererBox::WindowSizeMark, Need::SizesNotEmpty},
    {"YSize", RendererText::Height, RendererBox::WindowSizeMark, Need::SizesNotEmpty},
    {"FullScreen", RendererBox::FullScreen},
    {"ColorDepth", DepthValue{}},
    {"ScanLines", RendererList::ScanLines, RendererBox::ScanLinesMark},
    {"Blending", RendererList::Blending},
    {"Dithering", RendererBox::Dithering},
    {"ShowFPS", RendererBox::DisplayFps},
    {"FrameLimitation", RendererBox::FrameLimit},
    {"FrameSkipping", RendererBox::FrameSkip},
    {"FramerateDetection", RendererBox::AutoFrameRate},
    {"FramerateManual", RendererText::FrameRate, RendererBox::FrameRateMark, Need::TextNotEmpty},
    {"Filtering", RendererList::Filtering, RendererBox::TextureFilteringMark},
    {"TextureCaching", RendererList::Caching, RendererBox::TextureCachingMark},
    {"TextureType", RendererList::TextureType, RendererBox::TextureQualityMark},
    {"TurnDisplay", RendererList::TurnDisplay},
    // Written only to turn the keys off; nothing is written while they are on.
    {"EnableKeys", RendererBox::RendererKeys, std::nullopt, Need::BoxOff},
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
void applyValue(Settings& settings, const SettingLine& line, double value)
{
    if (line.mark)
        settings.setBox(*line.mark, TriState::On);
    std::visit(Overloaded{
                   [&](RendererBox box) {
                       // Any state number other than 0, 1 and 2 leaves the box as it was.
                       const auto state = toInt16HalfEven(value);
                       if (state && *state >= 0 && *state <= 2)
                           settings.setBox(box, static_cast<TriState>(*state));
                   },
                   [&](RendererText text) {
                       if (auto digits = plainDecimalText(value))
                           settings.editText(text, std::move(*digits));
                   },
                   [&](RendererList list) {
                       if (const auto position = toInt16HalfEven(value))
                           settings.chooseEntry(list, *position);
                   },
                   [&](DepthValue) {
                       settings.setDepth(value == 16.0 ? RendererDepth::Bits16
                                                       : RendererDepth::Bits32);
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
        return !settings.text(RendererText::Width).empty()
               && !settings.text(RendererText::Height).empty();
    case Need::TextNotEmpty:
        return !settings.text(std::get<RendererText>(line.control)).empty();
    case Need::BoxOff:
        return settings.box(std::get<RendererBox>(line.control)) == TriState::Off;
    }
    return false;
}

std::string valueText(const Settings& settings, const SettingLine& line)
{
    return std::visit(
        Overloaded{
            [&](RendererBox box) { return std::to_string(static_cast<int>(settings.box(box))); },
            [&](RendererText text) { return settings.text(text); },
            [&](RendererList list) { return std::to_string(settings.position(list)); },
            [&](DepthValue) {
                return std::string(settings.depth() == RendererDepth::Bits16 ? "16" : "32");
            },
        },
        line.control);
}

}  // namespace

std::string rendererCommentLine(const std::tm& now)
{
    return ";" + createdWithText(now);
}

void readRendererLine(RendererSettings& settings, std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return;
    const SettingLine* known = findLine(trimBlanks(line.substr(0, equals)));
    if (known == nullptr)
        return;
    applyValue(settings, *known, leadingNumberBlanksSkipped(trimBlanks(line.substr(equals + 1))));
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

}  // namespace kolv

#include "config/renderer_settings.h"

#include <utility>

namespace kolv {
namespace {

using Settings = RendererSettings;
using Box = Settings::Box;
using List = Settings::List;

constexpr std::string_view kScanLines[] = {"none", "black", "bright"};
constexpr std::string_view kTextureTypes[] = {"Default", "4 bit", "5bit", "8bit"};
constexpr std::string_view kFilterings[] = {"0", "1", "2", "3"};
constexpr std::string_view kZeroToTwo[] = {"0", "1", "2"};

// In the order of List.
constexpr Settings::ListFacts kLists[] = {
    {List::ScanLines, "cmbScanLines", kScanLines, Box::ScanLinesMark},
    {List::TextureType, "cmbTextureType", kTextureTypes, Box::TextureQualityMark},
    {List::Filtering, "cmbFiltering", kFilterings, Box::TextureFilteringMark},
    {List::Caching, "cmbCaching", kZeroToTwo, Box::TextureCachingMark},
    {List::Blending, "cmbBlending", kZeroToTwo, std::nullopt},
    {List::TurnDisplay, "cmbTurnDisplay", kZeroToTwo, std::nullopt},
};
static_assert(std::size(kLists) == Settings::kListCount);

constexpr Settings::Preset kPresets[] = {
    {"320 x 240", "320", "240"}, {"512 x 384", "512", "384"},   {"640 x 480", "640", "480"},
    {"800 x 600", "800", "600"}, {"1024 x 768", "1024", "768"}, {"1280 x 1024", "1280", "1024"},
};

// The lists' start entries in the order Load and "Reset to Default" set them (the presets
// come first).
constexpr std::pair<List, int> kStartEntries[] = {
    {List::Blending, 0},  {List::Caching, 0},     {List::Filtering, 0},
    {List::ScanLines, 0}, {List::TextureType, 3}, {List::TurnDisplay, 0},
};

}  // namespace

std::span<const Settings::ListFacts> RendererSettings::lists()
{
    return kLists;
}

const Settings::ListFacts& RendererSettings::facts(List list)
{
    return kLists[static_cast<std::size_t>(list)];
}

std::span<const Settings::Preset> RendererSettings::presets()
{
    return kPresets;
}

std::size_t RendererSettings::textSlot(Text text)
{
    switch (text) {
    case Text::FrameRate:
        return 0;
    case Text::Width:
        return 1;
    case Text::Height:
        return 2;
    }
    return 0;
}

void RendererSettings::setBox(Box box, TriState state)
{
    m_boxes[static_cast<std::size_t>(box)] = state;
}

void RendererSettings::clickBox(Box box)
{
    // A grey box is neither on nor off; a click makes it a plain choice, and "on" is the
    // state the user sees the click ask for.
    setBox(box, isOn(box) ? TriState::Off : TriState::On);
}

void RendererSettings::editText(Text text, std::string value)
{
    m_texts[textSlot(text)] = std::move(value);
    if (text != Text::FrameRate)
        setBox(Box::WindowSizeMark, TriState::On);
}

bool RendererSettings::chooseEntry(List list, int position)
{
    const ListFacts& info = facts(list);
    if (position < kNothingSelected || position >= static_cast<int>(info.entries.size()))
        return false;
    m_positions[static_cast<std::size_t>(list)] = position;
    if (info.mark)
        setBox(*info.mark, TriState::On);
    return true;
}

bool RendererSettings::choosePreset(int position)
{
    if (position < 0 || position >= static_cast<int>(std::size(kPresets)))
        return false;
    m_preset = position;
    const Preset& preset = kPresets[static_cast<std::size_t>(position)];
    editText(Text::Width, std::string(preset.width));
    editText(Text::Height, std::string(preset.height));
    setBox(Box::WindowSizeMark, TriState::On);
    return true;
}

void RendererSettings::selectStartEntries()
{
    choosePreset(kStartPreset);
    for (const auto& [list, position] : kStartEntries)
        chooseEntry(list, position);
}

void RendererSettings::resetToDefault()
{
    for (std::size_t index = 0; index < kBoxCount; ++index)
        m_boxes[index] = TriState::On;
    for (const Box box : {Box::FullScreen, Box::Dithering, Box::FrameSkip, Box::ScanLinesMark})
        setBox(box, TriState::Off);
    editText(Text::Width, "640");
    editText(Text::Height, "480");
    // The frame rate returns to its start text as the sizes do, so that a reset gives the same
    // settings whatever the dialog showed before (its mark is on from here on, so it is
    // written).
    editText(Text::FrameRate, "100");
    selectStartEntries();
    m_depth = Depth::Bits32;
}

}  // namespace kolv

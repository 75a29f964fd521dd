#include "config/renderer_settings.h"

#include "common/clock.h"
#include "config/file_set.h"

#include <utility>

namespace kolv {
namespace {

using Settings = RendererSettings;
using Box = RendererBox;
using List = RendererList;

constexpr std::string_view kScanLines[] = {"none", "black", "bright"};
constexpr std::string_view kTextureTypes[] = {"Default", "4 bit", "5bit", "8bit"};
constexpr std::string_view kFilterings[] = {"0", "1", "2", "3"};
constexpr std::string_view kZeroToTwo[] = {"0", "1", "2"};

// In the order of List.
constexpr Settings::ListFacts kLists[] = {
    {RendererList::ScanLines, "cmbScanLines", kScanLines, RendererBox::ScanLinesMark},
    {RendererList::TextureType, "cmbTextureType", kTextureTypes, RendererBox::TextureQualityMark},
    {RendererList::Filtering, "cmbFiltering", kFilterings, RendererBox::TextureFilteringMark},
    {RendererList::Caching, "cmbCaching", kZeroToTwo, RendererBox::TextureCachingMark},
    {RendererList::Blending, "cmbBlending", kZeroToTwo, std::nullopt},
    {RendererList::TurnDisplay, "cmbTurnDisplay", kZeroToTwo, std::nullopt},
};
static_assert(std::size(kLists) == Settings::kListCount);

constexpr Settings::Preset kRendererPresets[] = {
    {"320 x 240", "320", "240"}, {"512 x 384", "512", "384"},   {"640 x 480", "640", "480"},
    {"800 x 600", "800", "600"}, {"1024 x 768", "1024", "768"}, {"1280 x 1024", "1280", "1024"},
};

// The lists' start entries in the order Load and "Reset to Default" set them (the presets
// come first).
constexpr std::pair<RendererList, int> kStartEntries[] = {
    {RendererList::Blending, 0},  {RendererList::Caching, 0},     {RendererList::Filtering, 0},
    {RendererList::ScanLines, 0}, {RendererList::TextureType, 3}, {RendererList::TurnDisplay, 0},
};

}  // namespace

std::span<const Settings::ListFacts> RendererSettings::lists()
{
    return kLists;
}

const Settings::ListFacts& RendererSettings::facts(RendererList list)
{
    return kLists[static_cast<std::size_t>(list)];
}

std::span<const Settings::Preset> RendererSettings::presets()
{
    return kRendererPresets;
}

std::size_t RendererSettings::textSlot(RendererText text)
{
    switch (text) {
    case RendererText::FrameRate:
        return 0;
    case RendererText::Width:
        return 1;
    case RendererText::Height:
        return 2;
    }
    return 0;
}

void RendererSettings::setBox(RendererBox box, TriState state)
{
    m_boxes[static_cast<std::size_t>(box)] = state;
}

void RendererSettings::clickBox(RendererBox box)
{
    // A grey box is neither on nor off; a click makes it a plain choice, and "on" is the
    // state the user sees the click ask for.
    setBox(box, isOn(box) ? TriState::Off : TriState::On);
}

void RendererSettings::editText(RendererText text, std::string value)
{
    m_texts[textSlot(text)] = std::move(value);
    if (text != RendererText::FrameRate)
        setBox(RendererBox::WindowSizeMark, TriState::On);
}

bool RendererSettings::chooseEntry(RendererList list, int position)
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
    if (position < 0 || position >= static_cast<int>(std::size(kRendererPresets)))
        return false;
    m_preset = position;
    const Preset& preset = kRendererPresets[static_cast<std::size_t>(position)];
    editText(RendererText::Width, std::string(preset.width));
    editText(RendererText::Height, std::string(preset.height));
    setBox(RendererBox::WindowSizeMark, TriState::On);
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
    for (const RendererBox box : {RendererBox::FullScreen, RendererBox::Dithering,
                                  RendererBox::FrameSkip, RendererBox::ScanLinesMark})
        setBox(box, TriState::Off);
    editText(RendererText::Width, "640");
    editText(RendererText::Height, "480");
    // The frame rate returns to its start text as the sizes do, so that a reset gives the same
    // settings whatever the dialog showed before (its mark is on from here on, so it is
    // written).
    editText(RendererText::FrameRate, "100");
    selectStartEntries();
    m_depth = RendererDepth::Bits32;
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

/*
 * Each chooser stores a position only after checking it against its list, and load starts from the
 * default values and applies the chosen file's text on top. accept writes the text stamped with
 * the clock's time to the common file and, while the switch is on, the game's copy.
 */
#include "config/glide_settings.h"

#include "common/clock.h"
#include "config/file_set.h"
#include "input/toggle_keys.h"

namespace kolv {
namespace {

// Whether position is a choice a list of count entries can hold, "no selection" included.
bool isListChoice(int position, std::size_t count)
{
    // kNoSelection (-1) is accepted, but with 24 resolutions a position of 24 or -2 is refused.
    return position == kNoSelection
           || (position >= 0 && static_cast<std::size_t>(position) < count);
}

}  // namespace

int GlideSettings::toggleKeyCode(GlideToggle which) const
{
    return kolv::toggleKeyCode(toggleKey(which));
}

void GlideSettings::chooseResolution(int position)
{
    if (!isListChoice(position, kGlideResolutions.size()))
        return;
    m_resolution = position;
    m_resolutionMark = true;
}

void GlideSettings::chooseFiltering(int position)
{
    if (isListChoice(position, kGlideFilteringModes.size()))
        m_filtering = position;
}

void GlideSettings::setBoxTicked(GlideBox which, bool ticked)
{
    m_boxes[index(which)] = ticked ? TriState::On : TriState::Off;
}

void GlideSettings::clickBox(GlideBox which)
{
    // A grey box is not On, so a click turns it On.
    setBoxTicked(which, box(which) != TriState::On);
}

void GlideSettings::chooseOffScreenDrawing(int position)
{
    if (isListChoice(position, kGlideOffScreenModes.size()))
        m_offScreenDrawing = position;
}

void GlideSettings::chooseToggleKey(GlideToggle which, int position)
{
    // A key list always has an entry selected; "none" is its first entry.
    if (position >= 0 && static_cast<std::size_t>(position) < kToggleKeyCount)
        m_toggleKeys[index(which)] = position;
}

void GlideSettings::resetToDefault()
{
    m_resolutionMark = true;
    m_filteringMark = true;
    // The fill ticks all four boxes before Frame Skipping is cleared, so the clear must come after
    // it.
    m_boxes.fill(TriState::On);
    m_frameRateMark = true;
    setBoxTicked(GlideBox::FrameSkipping, false);
    chooseResolution(kDefaultResolution);
    m_frameRate = kDefaultFrameRate;
}

GlideSettings GlideSettings::load(const GameContext& context)
{
    GlideSettings settings;
    // An absent, empty or unreadable file gives empty text, so readText is skipped and the default
    // values stay.
    if (const std::string text = readChosenFile(context, ConfigFile::Glide); !text.empty())
        settings.readText(text);
    return settings;
}

bool GlideSettings::accept(const GameContext& context, const Clock& clock) const
{
    return writeAccepted(context, ConfigFile::Glide, writeText(clock.now()));
}

}  // namespace kolv

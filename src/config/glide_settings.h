#pragma once
// Everything the Glide dialog shows, with the changes the dialog can make. The dialog only
// displays this model; the rules of its controls (which choice ticks which box, what "Reset to
// Default" does) live here. Reading and writing glide_renderer.cfg are declared below and
// defined in glide_settings_text.cpp.

#include "common/clock.h"
#include "common/number_box.h"
#include "common/shown_text.h"
#include "common/tri_state.h"
#include "config/file_set.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>

namespace kolv {

// The resolution is a position in this list. The order is the renderer's own screen-mode
// numbering, not ordered by size.
inline constexpr std::array<std::string_view, 24> kGlideResolutions = {
    "320x200",   "320x240",   "400x256",   "512x384",   "640x200",   "640x350",
    "640x400",   "640x480",   "800x600",   "960x720",   "856x480",   "512x256",
    "1024x768",  "1280x1024", "1600x1200", "400x300",   "1152x864",  "1280x960",
    "1600x1024", "1792x1344", "1856x1392", "1920x1440", "2048x1536", "2048x2048",
};

// The list shows them; the file holds the position.
inline constexpr std::array<std::string_view, 3> kGlideFilteringModes = {
    KOLV_TEXT("No filtering"), KOLV_TEXT("Bilinear filtering"),
    KOLV_TEXT("Bilinear filtering, not sprites")};

inline constexpr std::array<std::string_view, 5> kGlideOffScreenModes = {"None", "Basic", "Extra",
                                                                         "Extra+FBR", "Full"};

// A list position meaning that nothing is selected.
inline constexpr int kNoSelection = -1;

// The four features with a box of their own, "Show FPS" to "Frame Rate Detection".
enum class GlideBox : std::uint8_t { ShowFps, FrameSkipping, FrameLimitation, FrameRateDetection };
inline constexpr std::size_t kGlideBoxCount = 4;

// The five features that have a toggle key, in the order of the dialog's key lists.
enum class GlideToggle : std::uint8_t {
    Filtering,
    ShowFps,
    FrameSkipping,
    FrameLimitation,
    FrameRateDetection
};
inline constexpr std::size_t kGlideToggleCount = 5;

class GlideSettings {
public:
    // The values the dialog starts with, which are also the values of a load without a file.
    GlideSettings() = default;

    bool resolutionMark() const { return m_resolutionMark; }
    int resolution() const { return m_resolution; }
    bool filteringMark() const { return m_filteringMark; }
    int filtering() const { return m_filtering; }
    TriState box(GlideBox which) const { return m_boxes[index(which)]; }
    bool frameRateMark() const { return m_frameRateMark; }
    const std::string& frameRate() const { return m_frameRate; }
    // Whether the dialog shows the off-screen drawing option at all: only when the file read
    // has its line.
    bool offScreenOffered() const { return m_offScreenOffered; }
    bool offScreenMark() const { return m_offScreenMark; }
    int offScreenDrawing() const { return m_offScreenDrawing; }
    // The list position of a toggle key (0 is "none") and its key code.
    int toggleKey(GlideToggle which) const { return m_toggleKeys[index(which)]; }
    int toggleKeyCode(GlideToggle which) const;

    // --- What the user can change. A position outside its list is ignored.
    void setResolutionMark(bool on) { m_resolutionMark = on; }
    // Choosing a resolution ticks its mark; no other list ticks anything.
    void chooseResolution(int position);
    void setFilteringMark(bool on) { m_filteringMark = on; }
    void chooseFiltering(int position);
    void setBoxTicked(GlideBox which, bool ticked);
    // A click ticks a clear box and clears a ticked one. The user never makes a box grey; a
    // grey box, which only a file brings, becomes ticked.
    void clickBox(GlideBox which);
    void setFrameRateMark(bool on) { m_frameRateMark = on; }
    // The text as the box holds it. Editing it leaves "Frame Rate Manual:" as it is: the
    // dialog's only self-ticking control is the resolution list.
    void editFrameRate(std::string text) { m_frameRate = std::move(text); }
    void setOffScreenMark(bool on) { m_offScreenMark = on; }
    void chooseOffScreenDrawing(int position);
    void chooseToggleKey(GlideToggle which, int position);
    // Ticks every box up to "Frame Rate Manual:", then clears "Frame Skipping", selects
    // "1024x768" and sets the frame rate to "100". Filtering mode, off-screen drawing and toggle
    // keys stay.
    void resetToDefault();

    // The frame-rate box takes typed digits up to four characters.
    static constexpr NumberBoxTyping kFrameRateTyping{4};

    // --- What only a file can bring.
    void setBoxState(GlideBox which, TriState state) { m_boxes[index(which)] = state; }
    void offerOffScreen() { m_offScreenOffered = true; }

    // --- glide_renderer.cfg (glide_settings_text.cpp)
    // Applies the lines of a file's text, in order, on top of the current values.
    void readText(std::string_view text);
    // The whole file, written at the moment now (its first line carries the date).
    std::string writeText(const std::tm& now) const;

    // The dialog's Load: the start values, then the chosen file (the game's own copy while
    // "Game Setting" is on and it exists, else the common file) when it exists.
    static GlideSettings load(const GameContext& context);
    // The dialog's Accept: writes the common file and, while "Game Setting" is on, the game's
    // copy. Returns whether every file was written.
    bool accept(const GameContext& context, const Clock& clock) const;

    bool operator==(const GlideSettings&) const = default;

    static constexpr int kDefaultResolution = 12;  // "1024x768"
    static constexpr int kDefaultFiltering = 2;    // "Bilinear filtering, not sprites"
    static constexpr std::string_view kDefaultFrameRate = "100";

private:
    template <typename Enum>
    static constexpr std::size_t index(Enum which)
    {
        return static_cast<std::size_t>(which);
    }

    bool m_resolutionMark = true;
    int m_resolution = kDefaultResolution;
    bool m_filteringMark = true;
    int m_filtering = kDefaultFiltering;
    std::array<TriState, kGlideBoxCount> m_boxes = {TriState::On, TriState::Off, TriState::On,
                                                    TriState::On};
    bool m_frameRateMark = true;
    std::string m_frameRate{kDefaultFrameRate};
    bool m_offScreenOffered = false;
    bool m_offScreenMark = false;
    int m_offScreenDrawing = 0;
    std::array<int, kGlideToggleCount> m_toggleKeys{};
};

}  // namespace kolv

#pragma once
// The Direct3D/OpenGL renderer settings as the renderer dialog shows them: thirteen check
// boxes (three states each), three number boxes, six lists with a selected position, the
// window size presets and the colour depth pair. The operations are the changes the dialog
// can make, each with its side effects, so that a user's click, the file reader and
// "Reset to Default" behave alike.
//
// Setting a list or a number box to the value it already holds counts as a choice: the
// side effect runs all the same. This keeps "Reset to Default" independent of what the
// dialog showed before it (the scan lines mark always ends on), and a user who picks the
// entry already shown has still made a choice.

#include "common/number_box.h"
#include "common/tri_state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kolv {

class Clock;
struct GameContext;

// The check boxes Check1(0) to Check1(12); the value is the control's index.
enum class RendererBox : std::uint8_t {
    AutoFrameRate = 0,
    DisplayFps = 1,
    FullScreen = 2,
    Dithering = 3,
    FrameSkip = 4,
    FrameLimit = 5,
    WindowSizeMark = 6,
    ScanLinesMark = 7,
    FrameRateMark = 8,
    TextureQualityMark = 9,
    TextureCachingMark = 10,
    TextureFilteringMark = 11,
    RendererKeys = 12,
};

// The number boxes Text1(0), Text1(2) and Text1(3); the value is the control's index.
enum class RendererText : std::uint8_t { FrameRate = 0, Width = 2, Height = 3 };

// The lists with a file line, in the order of their table.
enum class RendererList : std::uint8_t {
    ScanLines,
    TextureType,
    Filtering,
    Caching,
    Blending,
    TurnDisplay,
};

enum class RendererDepth : std::uint8_t { Bits16, Bits32 };

class RendererSettings {
public:
    static constexpr std::size_t kBoxCount = 13;

    static constexpr std::array<RendererText, 3> kTexts = {
        RendererText::FrameRate, RendererText::Width, RendererText::Height};
    // Characters a user may type into a number box; the file may bring longer texts.
    static constexpr NumberBoxTyping kNumberBoxTyping{4};

    static constexpr std::size_t kListCount = 6;
    static constexpr int kNothingSelected = -1;

    struct ListFacts {
        RendererList list;
        std::string_view controlName;
        std::span<const std::string_view> entries;
        std::optional<RendererBox> mark;  // the box that choosing an entry turns on
    };
    static std::span<const ListFacts> lists();
    static const ListFacts& facts(RendererList list);

    // The window size presets of Combo1.
    struct Preset {
        std::string_view entry;
        std::string_view width;
        std::string_view height;
    };
    static std::span<const Preset> presets();
    static constexpr int kStartPreset = 2;  // "640 x 480"

    // The design values: what the dialog shows before Load reads anything.
    RendererSettings() = default;

    TriState box(RendererBox box) const { return m_boxes[static_cast<std::size_t>(box)]; }
    bool isOn(RendererBox box) const { return this->box(box) == TriState::On; }
    const std::string& text(RendererText text) const { return m_texts[textSlot(text)]; }
    int position(RendererList list) const { return m_positions[static_cast<std::size_t>(list)]; }
    int preset() const { return m_preset; }
    RendererDepth depth() const { return m_depth; }

    // Sets a box's state; no other value changes.
    void setBox(RendererBox box, TriState state);
    // A user's click: off and grey turn on, on turns off.
    void clickBox(RendererBox box);

    // A change of a number box's text, by the user or by the program. A change of the width
    // or height turns "Window Size:" on; a change of the frame rate turns nothing on.
    void editText(RendererText text, std::string value);

    // Choosing an entry (or kNothingSelected) turns the list's mark on, if it has one. A
    // position the list does not hold changes nothing and is no choice. Returns whether the
    // list took the position.
    bool chooseEntry(RendererList list, int position);

    // Choosing a preset turns "Window Size:" on and puts its sizes into the size boxes. A
    // position outside the presets changes nothing.
    bool choosePreset(int position);

    void setDepth(RendererDepth depth) { m_depth = depth; }

    // What a Load does before it reads the file: each list to its start entry, as a choice.
    void selectStartEntries();

    // "Reset to Default".
    void resetToDefault();

    // renderer.cfg: every line of text applied in order, so that a later line wins. Lines end
    // at CR LF, a lone CR or a lone LF.
    void readText(std::string_view text);
    // The whole file: the comment line, then each setting line whose condition holds, every
    // line ended by CR LF.
    std::string writeText(const std::tm& now) const;

    // The dialog's Load: the design values, the lists' start entries, then the file that the
    // "Game Setting" rules choose, when it exists.
    static RendererSettings load(const GameContext& context);
    // The dialog's Accept: writes the common renderer.cfg and, while the switch is on, the
    // game's own copy. Returns whether every file was written.
    bool accept(const GameContext& context, const Clock& clock) const;

    bool operator==(const RendererSettings&) const = default;

private:
    static std::size_t textSlot(RendererText text);

    std::array<TriState, kBoxCount> m_boxes = {
        TriState::On,  TriState::On,  TriState::Off, TriState::Off, TriState::Off,
        TriState::On,  TriState::Off, TriState::Off, TriState::Off, TriState::Off,
        TriState::Off, TriState::Off, TriState::On,
    };
    std::array<std::string, 3> m_texts = {"100", "640", "480"};
    std::array<int, kListCount> m_positions = {kNothingSelected, kNothingSelected,
                                               kNothingSelected, kNothingSelected,
                                               kNothingSelected, kNothingSelected};
    int m_preset = kNothingSelected;
    RendererDepth m_depth = RendererDepth::Bits32;
};

// renderer.cfg's text, line by line (renderer_settings_text.cpp).

// The first line of the file, without its line ending:
// ";Created with Quen's KoLv Front End 2026-12-12 22:08:50".
std::string rendererCommentLine(const std::tm& now);

// Applies one line ("key = value"); a line without "=" or with an unknown key changes
// nothing. Keys ignore letter case and surrounding blanks.
void readRendererLine(RendererSettings& settings, std::string_view line);

}  // namespace kolv

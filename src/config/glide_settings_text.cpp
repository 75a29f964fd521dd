// glide_renderer.cfg: the text the Glide dialog writes on Accept and the rules by which it reads
// a file back, whoever wrote it.

#include "common/clock.h"
#include "common/files.h"
#include "common/line_splitter.h"
#include "common/numbers.h"
#include "common/text.h"
#include "config/file_header.h"
#include "config/glide_settings.h"
#include "emulator/emulator_facts.h"
#include "input/toggle_keys.h"

#include <charconv>
#include <optional>

namespace kolv {
namespace {

constexpr std::string_view kHeader = "; WinKoLv Glide Renderer settings - ";

// ---------------------------------------------------------------------------------------------
// Writing

std::string upperHex(int code)
{
    char digits[16] = {};
    const auto result = std::to_chars(digits, digits + sizeof digits, code, 16);
    return toUpperAscii(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

// The tabs after each name bring every "=" to the 25th column at tab stops of eight.
void addLine(std::string& text, std::string_view nameAndTabs, std::string_view value)
{
    text.append(nameAndTabs).append("= ").append(value).append(kLineEnd);
}

void addKeyLine(std::string& text, std::string_view nameAndTabs, int code)
{
    text.append(nameAndTabs).append("= 0x").append(upperHex(code)).append(kLineEnd);
}

std::string number(int value)
{
    return std::to_string(value);
}

std::string number(TriState state)
{
    return std::to_string(static_cast<int>(state));
}

// ---------------------------------------------------------------------------------------------
// Reading

constexpr std::size_t kLongestKey = std::string_view("key_frameratedetection").size();

// The key of a line: the text before its first "=", without blanks at either end, in lower
// case, without tabs at its end. Blanks before those tabs and tabs at its start stay, so such a
// key matches nothing.
std::string lineKey(std::string_view beforeEquals)
{
    std::string_view key = trimBlanks(beforeEquals);
    key = key.substr(0, key.find_last_not_of('\t') + 1);  // npos + 1 is 0: only tabs
    // Nothing longer than the longest known key can match; not lowering it keeps a huge key
    // line cheap.
    if (key.size() > kLongestKey)
        return {};
    return toLowerAscii(key);
}

// A decimal value: the number at the start of the text (0 when there is none), rounded half to
// even. Nothing when it lies outside 16 bits; the field then keeps its value, as it does for any
// other value it refuses.
std::optional<int> decimalValue(std::string_view afterEquals)
{
    const auto value = leadingInt16(trimBlanks(afterEquals));
    if (!value)
        return std::nullopt;
    return *value;
}

// A toggle-key value: of at most five characters after the "=", without blanks at either end,
// the first two stand where the writer puts "0x" and are passed over whatever they are; the
// hexadecimal digits that follow at once are the code. No digit there reads as 0; so does a
// text of two characters or fewer. At most three digits remain, so the code cannot overflow.
int hexValue(std::string_view afterEquals)
{
    std::string_view text = trimBlanks(afterEquals.substr(0, 5));
    if (text.size() <= 2)
        return 0;
    text.remove_prefix(2);
    int value = 0;
    for (const char c : text) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

enum class ValueForm { Decimal, Hexadecimal };

struct LineRule {
    std::string_view key;
    ValueForm form;
    // value is empty only for a decimal beyond 16 bits.
    void (*apply)(GlideSettings& settings, std::optional<int> value);
};

template <GlideBox Which>
void applyBox(GlideSettings& settings, std::optional<int> value)
{
    if (value && *value >= 0 && *value <= 2)
        settings.setBoxState(Which, static_cast<TriState>(*value));
}

template <GlideToggle Which>
void applyToggleKey(GlideSettings& settings, std::optional<int> value)
{
    settings.chooseToggleKey(Which, FindToggleKey(value.value_or(0)));
}

// The marks are set on even when the value beside them is refused. The list operations refuse
// a position outside their list by themselves.
constexpr LineRule kLineRules[] = {
    {"resolution", ValueForm::Decimal,
     [](GlideSettings& settings, std::optional<int> value) {
         settings.setResolutionMark(true);
         if (value)
             settings.chooseResolution(*value);
     }},
    {"offscreendrawing", ValueForm::Decimal,
     [](GlideSettings& settings, std::optional<int> value) {
         settings.setOffScreenMark(true);
         if (value)
             settings.chooseOffScreenDrawing(*value);
         settings.offerOffScreen();
     }},
    {"filtering", ValueForm::Decimal,
     [](GlideSettings& settings, std::optional<int> value) {
         settings.setFilteringMark(true);
         if (value)
             settings.chooseFiltering(*value);
     }},
    {"showfps", ValueForm::Decimal, applyBox<GlideBox::ShowFps>},
    {"frameskipping", ValueForm::Decimal, applyBox<GlideBox::FrameSkipping>},
    {"framelimitation", ValueForm::Decimal, applyBox<GlideBox::FrameLimitation>},
    {"frameratedetection", ValueForm::Decimal, applyBox<GlideBox::FrameRateDetection>},
    {"frameratemanual", ValueForm::Decimal,
     [](GlideSettings& settings, std::optional<int> value) {
         settings.setFrameRateMark(true);
         if (value)
             settings.editFrameRate(std::to_string(*value));
     }},
    {"key_filtering", ValueForm::Hexadecimal, applyToggleKey<GlideToggle::Filtering>},
    {"key_showfps", ValueForm::Hexadecimal, applyToggleKey<GlideToggle::ShowFps>},
    {"key_framelimitation", ValueForm::Hexadecimal, applyToggleKey<GlideToggle::FrameLimitation>},
    {"key_frameskipping", ValueForm::Hexadecimal, applyToggleKey<GlideToggle::FrameSkipping>},
    {"key_frameratedetection", ValueForm::Hexadecimal,
     applyToggleKey<GlideToggle::FrameRateDetection>},
};

const LineRule* findRule(std::string_view key)
{
    for (const LineRule& rule : kLineRules) {
        if (rule.key == key)
            return &rule;
    }
    return nullptr;
}

void readLine(GlideSettings& settings, std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return;  // the header comment and the empty line
    const LineRule* rule = findRule(lineKey(line.substr(0, equals)));
    if (rule == nullptr)
        return;
    const std::string_view afterEquals = line.substr(equals + 1);
    if (rule->form == ValueForm::Hexadecimal)
        rule->apply(settings, hexValue(afterEquals));
    else
        rule->apply(settings, decimalValue(afterEquals));
}

}  // namespace

std::string GlideSettings::writeText(const std::tm& now) const
{
    std::string text;
    text.append(kHeader).append(createdWithText(now));
    text.append(kLineEnd).append(kLineEnd);
    if (m_resolutionMark)
        addLine(text, "Resolution\t\t", number(m_resolution));
    if (m_filteringMark)
        addLine(text, "Filtering\t\t", number(m_filtering));
    addLine(text, "ShowFPS\t\t\t", number(box(GlideBox::ShowFps)));
    addLine(text, "FrameLimitation\t\t", number(box(GlideBox::FrameLimitation)));
    addLine(text, "FrameSkipping\t\t", number(box(GlideBox::FrameSkipping)));
    addLine(text, "FramerateDetection\t", number(box(GlideBox::FrameRateDetection)));
    if (m_frameRateMark && !m_frameRate.empty())
        addLine(text, "FramerateManual\t\t", m_frameRate);
    if (m_offScreenMark)
        addLine(text, "OffScreenDrawing\t", number(m_offScreenDrawing));
    addKeyLine(text, "Key_Filtering\t\t", toggleKeyCode(GlideToggle::Filtering));
    addKeyLine(text, "Key_ShowFPS\t\t", toggleKeyCode(GlideToggle::ShowFps));
    addKeyLine(text, "Key_FrameLimitation\t", toggleKeyCode(GlideToggle::FrameLimitation));
    addKeyLine(text, "Key_FrameSkipping\t", toggleKeyCode(GlideToggle::FrameSkipping));
    addKeyLine(text, "Key_FramerateDetection\t", toggleKeyCode(GlideToggle::FrameRateDetection));
    return text;
}

// Lines end at CR LF or a lone CR, as the files this program writes have them, and also at a
// lone LF, which is how a file edited with the usual tools of this platform ends its lines.
void GlideSettings::readText(std::string_view text)
{
    for (const std::string_view line : splitLines(text))
        readLine(*this, line);
}

}  // namespace kolv

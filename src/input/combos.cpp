#include "input/combos.h"

#include "common/text.h"

namespace kolv {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kNoKey = "k00";

}  // namespace

std::string comboHelpText()
{
    std::string text;
    for (std::size_t i = 0; i < kComboHelpLines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += kComboHelpLines[i];
    }
    return text;
}

ComboAddOutcome addComboKey(std::string_view comboKeys, std::string_view comboId,
                            std::string_view keyText)
{
    ComboAddOutcome outcome;
    outcome.text = std::string(comboKeys);
    if (keyText == kNoKey) {
        outcome.message = fillText(kMissingComboKey, {comboId});
        return outcome;
    }
    outcome.added = true;
    // A last line typed without a line end is ended first, so that the new line never runs on
    // from it and an assignment on that line is overwritten rather than appended to.
    if (!outcome.text.empty() && !outcome.text.ends_with(kLineEnd))
        outcome.text += kLineEnd;
    const std::string prefix = "c" + std::string(comboId) + "=";
    const std::string line = prefix + std::string(keyText);
    const std::size_t at = findIgnoreCase(outcome.text, prefix);
    if (at != std::string::npos) {
        const std::size_t end = outcome.text.find(kLineEnd, at);
        if (end != std::string::npos) {
            outcome.text.replace(at, end - at, line);
            outcome.caret = at + 1;
            return outcome;
        }
    }
    outcome.text += line;
    outcome.text += kLineEnd;
    outcome.caret = outcome.text.size();
    return outcome;
}

}  // namespace kolv

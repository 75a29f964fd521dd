/*
 * Lists the selectors that a press-to-assign walk visits, and turns a selector into its caption
 * and the walk's prompt lines. pressWalkOrder gives the order, and controlCaptionOf maps a
 * selector to a pattern and a number. controlCaption and the prompt functions fill those into
 * text.
 */
#include "input/press_walk.h"

#include "input/key_list.h"

#include <array>

namespace kolv {
namespace {

// The walk and the captions both treat every number from kFirstButton to kLastButton as a button,
// numbered from 1 by its distance from kFirstButton.
constexpr int kFirstButton = buttonSelector(1);
constexpr int kLastButton = buttonSelector(13);

// Captions of the selectors 0 to 7: coin, test, service, start, right, left, down, up.
constexpr std::array<const char*, 8> kControlCaptions = {
    KOLV_TEXT("Coin 1"), KOLV_TEXT("Test"), KOLV_TEXT("Service"), KOLV_TEXT("Start 1"),
    KOLV_TEXT("Right"),  KOLV_TEXT("Left"), KOLV_TEXT("Down"),    KOLV_TEXT("Up")};
constexpr const char* kButtonCaption = KOLV_TEXT("Button %1");
constexpr const char* kComboKeyCaption = KOLV_TEXT("the combo key");

// The directions in the order a player sets them: up, down, left, right.
constexpr std::array<int, 4> kDirections = {kUpSelector, kDownSelector, kLeftSelector,
                                            kRightSelector};

}  // namespace

std::vector<int> pressWalkOrder(int player)
{
    std::vector<int> order = {kCoinSelector, kStartSelector};
    order.insert(order.end(), kDirections.begin(), kDirections.end());
    for (int button = kFirstButton; button <= kLastButton; ++button)
        order.push_back(button);
    // Only player 0 gets Test and Service, added after the buttons.
    if (player == 0) {
        order.push_back(kTestSelector);
        order.push_back(kServiceSelector);
    }
    return order;
}

ControlCaption controlCaptionOf(int selector)
{
    if (selector >= 0 && selector < static_cast<int>(kControlCaptions.size()))
        return {kControlCaptions[static_cast<std::size_t>(selector)]};
    if (selector >= kFirstButton && selector <= kLastButton)
        return {kButtonCaption, selector - kFirstButton + 1};
    if (selector == kComboKeySelector)
        return {kComboKeyCaption};
    // Any other number gives the empty pattern and number 0.
    return {};
}

std::string controlCaption(int selector)
{
    const ControlCaption caption = controlCaptionOf(selector);
    // The number is passed even for captions without %1. For a button at kFirstButton + 2 it is 3,
    // which gives "Button 3".
    return fillText(caption.pattern, {std::to_string(caption.number)});
}

std::string pressPrompt(int selector, int secondsLeft)
{
    return fillText(kPressPrompt, {controlCaption(selector), std::to_string(secondsLeft)});
}

std::string noEntryPrompt(int secondsLeft)
{
    return fillText(kNoEntryPrompt, {std::to_string(secondsLeft)});
}

}  // namespace kolv

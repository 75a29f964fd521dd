#include "input/press_walk.h"

#include "input/key_list.h"

#include <array>

namespace kolv {
namespace {

constexpr int kFirstButton = buttonSelector(1);
constexpr int kLastButton = buttonSelector(13);

// Captions of the selectors 0 to 7: coin, test, service, start, right, left, down, up.
constexpr std::array<std::string_view, 8> kControlCaptions = {
    "Coin 1", "Test", "Service", "Start 1", "Right", "Left", "Down", "Up"};

// The directions in the order a player sets them: up, down, left, right.
constexpr std::array<int, 4> kDirections = {kUpSelector, kDownSelector, kLeftSelector,
                                            kRightSelector};

std::string withSeconds(std::string text, int secondsLeft)
{
    return text + " (" + std::to_string(secondsLeft) + " s)";
}

}  // namespace

std::vector<int> pressWalkOrder(int player)
{
    std::vector<int> order = {kCoinSelector, kStartSelector};
    order.insert(order.end(), kDirections.begin(), kDirections.end());
    for (int button = kFirstButton; button <= kLastButton; ++button)
        order.push_back(button);
    if (player == 0) {
        order.push_back(kTestSelector);
        order.push_back(kServiceSelector);
    }
    return order;
}

std::string controlCaption(int selector)
{
    if (selector >= 0 && selector < static_cast<int>(kControlCaptions.size()))
        return std::string(kControlCaptions[static_cast<std::size_t>(selector)]);
    if (selector >= kFirstButton && selector <= kLastButton)
        return "Button " + std::to_string(selector - kFirstButton + 1);
    if (selector == kComboKeySelector)
        return "the combo key";
    return {};
}

std::string pressPrompt(int selector, int secondsLeft)
{
    return withSeconds("Press the key or gamepad input for " + controlCaption(selector),
                       secondsLeft);
}

std::string noEntryPrompt(int secondsLeft)
{
    return withSeconds("That key has no entry: pick one from the list", secondsLeft);
}

}  // namespace kolv

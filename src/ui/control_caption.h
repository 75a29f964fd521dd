#pragma once
// A control of the controller file as a window names it: "Coin 1", "Button 3", in the
// language in use.

#include <QString>

namespace kolv::ui {

QString shownCaption(int selector);

}  // namespace kolv::ui

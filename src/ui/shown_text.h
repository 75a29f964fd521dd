#pragma once
// The core's texts (declared with KOLV_TEXT) as a window shows them: in the language in use.

#include <QString>

#include <string_view>

namespace kolv::ui {

QString shownText(std::string_view english);

// A control's caption: "Coin 1", "Button 3", translated.
QString shownCaption(int selector);

}  // namespace kolv::ui

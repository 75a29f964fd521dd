#pragma once
// Texts a person reads that the core declares: English, marked with KOLV_TEXT where they are
// declared (at namespace scope), so that the build's translation scan finds them under the
// context "kolv" (lupdate reads KOLV_TEXT as Qt's QT_TR_NOOP). The windows show them
// translated; the core's own English form of a text made of parts fills its %1, %2... here,
// as Qt fills a translated one.

#include <initializer_list>
#include <string>
#include <string_view>

#define KOLV_TEXT(text) text

namespace kolv {

inline constexpr const char* kTextContext = "kolv";

// The pattern with %1 replaced by the first argument, %2 by the second, and so on.
std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace kolv

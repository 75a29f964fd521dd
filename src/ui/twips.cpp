#include "ui/twips.h"

// The conversions are inline; this unit keeps the ui library non-empty while it grows.
namespace kolv::ui {
static_assert(twips(4950) == 330);
static_assert(twips(-30) == -2);
}  // namespace kolv::ui

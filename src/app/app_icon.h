#pragma once
// The front end's icon, shared with the controller dialog and the background graphic window.

#include <QIcon>

namespace kolv::ui {

QIcon appIcon();

}  // namespace kolv::ui

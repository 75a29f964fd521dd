#pragma once
// The front end's icon, shared with the controller dialog and the background graphic window.

#include <QIcon>

namespace kolv::app {

QIcon appIcon();

}  // namespace kolv::app

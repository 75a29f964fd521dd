#pragma once
// Buttons drawn as push buttons that stand for a switch or an option: "on" must be plain to
// see, in any colour scheme.

class QAbstractButton;
class QColor;

namespace kolv::ui {

// The contrast ratio of two colours (1 to 21), by their relative luminance.
double contrastRatio(const QColor& a, const QColor& b);

// The face of a pressed button: the highlight colour, darkened (or, on a dark face, lightened)
// until it stands out from the released face by a contrast of at least 4.5:1, so that it still
// stands out by 3:1 once the style has shaded it.
QColor pressedFace(const QColor& released, const QColor& highlight);

// A check-able button drawn so that "on" is plain to see: while it is checked it is drawn
// sunken, its face in pressedFace and its caption in black or white, whichever reads better,
// whether the user or code checked it. Call it after the button has its own colours.
void showPressedWhenOn(QAbstractButton* button);

}  // namespace kolv::ui

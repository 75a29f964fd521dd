#pragma once
// Controls that the program colours itself. A background of its own comes with a text colour
// chosen for it, never the desktop's, so that the text reads whatever the colour scheme: a dark
// scheme's light text on the program's light backgrounds would not.

#include <QColor>

class QWidget;

namespace kolv::ui {

// The colour for text on background: wanted while it reads on it, else black or white.
QColor textColourFor(const QColor& background, const QColor& wanted = Qt::black);

// Fills widget with background in every role a style fills a control with (button face, text
// box, window) and gives its text, in every role, the colour chosen for the background from
// wanted; the text of a disabled control is dimmed as far as it still reads.
void setOwnColours(QWidget* widget, const QColor& background, const QColor& wanted = Qt::black);

// Text of the program's own colour on the desktop's background: wanted while it reads there,
// else black or white (the credit line's dark grey on a dark scheme's window).
void setOwnTextColour(QWidget* widget, const QColor& wanted);

}  // namespace kolv::ui

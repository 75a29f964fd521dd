#pragma once
// An information box that always fits the screen: a long text (the emulator's output when it
// floods "ERROR" lines) shows its first screenful, and the whole of it is in the box's
// scrollable details, so OK and the rest are always reachable.

#include <QString>

class QWidget;

namespace kolv::ui {

inline constexpr int kScreenfulLines = 30;
inline constexpr int kScreenfulColumns = 200;

// The part of text the box shows itself: at most kScreenfulLines lines of at most
// kScreenfulColumns characters, with a last line that says where the rest is. The text itself
// when it fits.
QString screenfulOf(const QString& text);

// Shows text (CR LF or LF line ends) as plain text, never as markup, under title.
void showScreenfulInformation(QWidget* owner, const QString& text, const QString& title);

}  // namespace kolv::ui

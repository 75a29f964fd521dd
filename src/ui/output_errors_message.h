#pragma once
// The emulator's output when it holds "ERROR", shown so that it reads as an error: a warning,
// the output in a fixed-width font as the emulator wrote it, its ERROR lines in bold, under a
// title that names the game. Like every long message it keeps to the screen (screenfulOf),
// with the whole output in the details.

#include <QString>

class QWidget;

namespace kolv::ui {

// The output (LF line ends) as the box shows it: plain text escaped into a preformatted block,
// each line holding "ERROR" bold.
QString outputErrorsHtml(const QString& output);

// Shows output (CR LF or LF line ends) under title, modal over owner; returns when closed.
void showOutputErrors(QWidget* owner, const QString& output, const QString& title);

}  // namespace kolv::ui

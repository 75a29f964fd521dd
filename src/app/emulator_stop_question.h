#pragma once
// Play while the emulator that KolvFE started still runs: a second one would start behind the
// first, whose window the player may not even see (the background window hides it when it
// closes). So Play asks first.

#include <QString>

class QMessageBox;
class QWidget;

namespace kolv::app {

enum class StopAnswer { StopAndPlay, PlayAnyway, Cancel };

// "The emulator is still running. Stop it and play <game line>?"
QString stopFirstQuestion(const QString& gameLine);

// The question's box, titled title, with "Stop and Play" (the default), "Play Anyway" and
// "Cancel" (also Escape and the close box). Built apart from asking, so that tests can look.
void buildStopFirstBox(QMessageBox& box, const QString& gameLine, const QString& title);
// The answer of a box built above once it has closed.
StopAnswer stopFirstAnswer(const QMessageBox& box);

// Asks, modal over owner.
StopAnswer askStopFirst(QWidget* owner, const QString& gameLine, const QString& title);

}  // namespace kolv::app

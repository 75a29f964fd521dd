/*
 * Builds and reads the question asked when Play is pressed while the emulator still runs. Each
 * button carries its StopAnswer as an int in a dynamic property, so the answer is read back from
 * whichever button was clicked without keeping pointers to the buttons. buildStopFirstBox must run
 * before the box is shown, and stopFirstAnswer after it has closed; askStopFirst chains the two
 * around a modal exec.
 */
#include "app/emulator_stop_question.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace kolv::app {
namespace {

// The texts of these windows, under one name for the translators.
class StopQuestionTexts {
    Q_DECLARE_TR_FUNCTIONS(EmulatorStopQuestion)
};

// The name under which addAnswer stores the answer and stopFirstAnswer reads it; both must use the
// same name.
const char* const kAnswerProperty = "stopAnswer";

void addAnswer(QMessageBox& box, const QString& text, QMessageBox::ButtonRole role,
               StopAnswer answer)
{
    QPushButton* button = box.addButton(text, role);
    button->setProperty(kAnswerProperty, static_cast<int>(answer));
    // Default and Escape buttons are set from the answer itself, so Stop and Play stays on Enter
    // and Cancel on Escape whatever order the buttons are added in.
    if (answer == StopAnswer::StopAndPlay)
        box.setDefaultButton(button);
    if (answer == StopAnswer::Cancel)
        box.setEscapeButton(button);
}

}  // namespace

QString stopFirstQuestion(const QString& gameLine)
{
    return StopQuestionTexts::tr("The emulator is still running. Stop it and play %1?")
        .arg(gameLine);
}

void buildStopFirstBox(QMessageBox& box, const QString& gameLine, const QString& title)
{
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);  // a game line is never markup
    box.setText(stopFirstQuestion(gameLine));
    addAnswer(box, StopQuestionTexts::tr("&Stop and Play"), QMessageBox::AcceptRole,
              StopAnswer::StopAndPlay);
    addAnswer(box, StopQuestionTexts::tr("&Play Anyway"), QMessageBox::AcceptRole,
              StopAnswer::PlayAnyway);
    addAnswer(box, StopQuestionTexts::tr("Cancel"), QMessageBox::RejectRole, StopAnswer::Cancel);
}

StopAnswer stopFirstAnswer(const QMessageBox& box)
{
    const QAbstractButton* clicked = box.clickedButton();
    // A box closed with no button recorded counts as Cancel.
    if (!clicked)
        return StopAnswer::Cancel;
    return static_cast<StopAnswer>(clicked->property(kAnswerProperty).toInt());
}

StopAnswer askStopFirst(QWidget* owner, const QString& gameLine, const QString& title)
{
    QMessageBox box(owner);
    buildStopFirstBox(box, gameLine, title);
    box.exec();
    return stopFirstAnswer(box);
}

}  // namespace kolv::app

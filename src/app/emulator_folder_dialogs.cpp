#include "app/emulator_folder_dialogs.h"

#include "app/form_main.h"
#include "qt_text/qt_text.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kolv::app {
namespace {

std::optional<std::string> chooseFolder(QWidget* owner, const std::string& startFolder)
{
    const QString start = startFolder.empty() ? QDir::homePath() : fileNameText(startFolder);
    const QString folder = QFileDialog::getExistingDirectory(owner, emulatorFolderPrompt(), start,
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return std::nullopt;
    return fileNameBytes(folder);
}

MissingEmulatorAnswer whenMissing(QWidget* owner, const std::string& exePath)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle(),
                    fileNameText(exePath) + QStringLiteral(" does not exist."),
                    QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(
        QStringLiteral("Choose the emulator folder again, or go on without the emulator?"));
    QPushButton* again = box.addButton(QStringLiteral("&Choose Again"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("&Go On Without It"), QMessageBox::RejectRole);
    // Closing the message is not a choice to go on: the chooser comes back, and its Cancel ends.
    box.setDefaultButton(again);
    box.setEscapeButton(again);
    box.exec();
    return box.clickedButton() == again ? MissingEmulatorAnswer::ChooseAgain
                                        : MissingEmulatorAnswer::GoOnWithout;
}

}  // namespace

QString emulatorFolderPrompt()
{
    return QStringLiteral("Where is the Kolv emulator folder?");
}

EmulatorFolderDialogs systemEmulatorFolderDialogs()
{
    return {chooseFolder, whenMissing};
}

}  // namespace kolv::app

#include "app/emulator_folder_dialogs.h"

#include "app/form_main.h"
#include "qt_text/qt_text.h"
#include "startup/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kolv::app {
namespace {

// The texts of these windows, under one name for the translators.
class FolderDialogTexts {
    Q_DECLARE_TR_FUNCTIONS(EmulatorFolderDialogs)
};

std::optional<std::string> chooseFolder(QWidget* owner, const std::string& startFolder)
{
    const std::unique_ptr<QFileDialog> chooser = makeEmulatorFolderChooser(owner, startFolder);
    if (chooser->exec() != QDialog::Accepted || chooser->selectedFiles().isEmpty())
        return std::nullopt;
    return fileNameBytes(chooser->selectedFiles().constFirst());
}

MissingEmulatorAnswer whenMissing(QWidget* owner, const std::string& exePath, MissingFolder which)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle(),
                    shownText(kMissingFile).arg(fileNameText(exePath)), QMessageBox::NoButton,
                    owner);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(
        FolderDialogTexts::tr("Choose the emulator folder again, or go on without the emulator?"));
    QPushButton* again =
        box.addButton(FolderDialogTexts::tr("&Choose Again"), QMessageBox::AcceptRole);
    QPushButton* goOn =
        box.addButton(FolderDialogTexts::tr("&Go On Without It"), QMessageBox::RejectRole);
    box.setDefaultButton(again);
    // Escape and the close box change nothing: the stored folder stays as it is; a folder just
    // chosen is not taken, and the chooser comes back, where Cancel ends.
    box.setEscapeButton(which == MissingFolder::Stored ? goOn : again);
    box.exec();
    return box.clickedButton() == again ? MissingEmulatorAnswer::ChooseAgain
                                        : MissingEmulatorAnswer::GoOnWithout;
}

}  // namespace

QString emulatorFolderPrompt()
{
    return FolderDialogTexts::tr("Choose the folder that holds Kolv.exe");
}

std::unique_ptr<QFileDialog> makeEmulatorFolderChooser(QWidget* owner,
                                                       const std::string& startFolder)
{
    const QString start = startFolder.empty() ? QDir::homePath() : fileNameText(startFolder);
    auto chooser = std::make_unique<QFileDialog>(owner, emulatorFolderPrompt(), start);
    chooser->setObjectName(QStringLiteral("emulatorFolderChooser"));
    chooser->setFileMode(QFileDialog::Directory);
    // The program's own dialog: a desktop's folder chooser may hide the files, and Kolv.exe is
    // how the user knows the right folder when it is open.
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    chooser->setOption(QFileDialog::ShowDirsOnly, false);
    chooser->setLabelText(QFileDialog::LookIn,
                          FolderDialogTexts::tr("The folder that holds Kolv.exe:"));
    chooser->setLabelText(QFileDialog::Accept, FolderDialogTexts::tr("&Choose"));
    return chooser;
}

EmulatorFolderDialogs systemEmulatorFolderDialogs()
{
    return {chooseFolder, whenMissing};
}

}  // namespace kolv::app

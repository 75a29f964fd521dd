#pragma once
// The two dialogs that ask for the emulator folder: the folder chooser and the message when the
// chosen folder holds no Kolv.exe. The main window reaches them through these functions, so
// widget tests answer them without a dialog.

#include "startup/emulator_folder_question.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

namespace kolv::app {

struct EmulatorFolderDialogs {
    // The folder chooser, opened at startFolder (the user's home folder when it is empty);
    // the chosen folder, or nothing on Cancel.
    std::function<std::optional<std::string>(QWidget* owner, const std::string& startFolder)>
        choose;
    // Says that exePath does not exist and asks whether to choose again.
    std::function<MissingEmulatorAnswer(QWidget* owner, const std::string& exePath,
                                        MissingFolder which)>
        whenMissing;
};

// The folder chooser's title: what to choose.
QString emulatorFolderPrompt();

// The folder chooser, opened at startFolder (the user's home folder when it is empty): it
// chooses folders and shows the files in them too.
std::unique_ptr<QFileDialog> makeEmulatorFolderChooser(QWidget* owner,
                                                       const std::string& startFolder);

// The system's folder chooser and a message box.
EmulatorFolderDialogs systemEmulatorFolderDialogs();

}  // namespace kolv::app

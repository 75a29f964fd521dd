#pragma once
// Help > "Show Log": the run's log in the desktop's viewer for text files or, on a desktop that
// has none, in a read-only window of the program's own. The command is never silent.

#include <QDialog>

#include <functional>
#include <string>

class QPlainTextEdit;

namespace kolv::app {

class LogWindow final : public QDialog {
    Q_OBJECT
public:
    // Shows the file's text as it is now; a file that cannot be read shows why.
    LogWindow(const std::string& path, QWidget* owner);

private:
    QPlainTextEdit* m_text = nullptr;
};

// Asks openFile (the desktop's handler) first; when that fails, opens a LogWindow over owner,
// which closes and goes away on its own. Returns that window, or nullptr.
LogWindow* showLog(QWidget* owner, const std::string& path,
                   const std::function<bool(const std::string& path)>& openFile);

}  // namespace kolv::app

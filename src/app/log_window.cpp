#include "app/log_window.h"

#include "common/regular_file.h"
#include "common/run_log.h"
#include "qt_text/qt_text.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolv::app {
namespace {

QString logText(const std::string& path)
{
    // A run's file never passes its bound; the margin is for the last line that crossed it.
    const std::uintmax_t limit = RunLog::kMostBytes + 64 * 1024;
    const BoundedRead read = readRegularFile(path, limit);
    if (!read.ok())
        return fileNameText(path) + QStringLiteral(": ")
               + QString::fromStdString(describeRefusal(read.refusal, limit));
    // The lines name files by their bytes: they read as the system decodes file names.
    return fileNameText(read.bytes);
}

}  // namespace

LogWindow::LogWindow(const std::string& path, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("logWindow"));
    setWindowTitle(tr("KolvFE Log - %1").arg(fileNameText(path)));
    auto* layout = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtLog"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setPlainText(logText(path));
    m_text->moveCursor(QTextCursor::End);  // the latest lines first in view
    layout->addWidget(m_text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(720, 420);
}

LogWindow* showLog(QWidget* owner, const std::string& path,
                   const std::function<bool(const std::string& path)>& openFile)
{
    if (openFile && openFile(path))
        return nullptr;
    auto* window = new LogWindow(path, owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

}  // namespace kolv::app

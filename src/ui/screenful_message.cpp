#include "ui/screenful_message.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

namespace kolv::ui {

QString screenfulOf(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList shown;
    bool cut = lines.size() > kScreenfulLines;
    for (const QString& line : lines.mid(0, kScreenfulLines)) {
        cut = cut || line.size() > kScreenfulColumns;
        shown << line.left(kScreenfulColumns);
    }
    if (!cut)
        return text;
    shown << QString()
          << QCoreApplication::translate(
                 "kolv::ui::ScreenfulMessage",
                 "[%1 lines in all: \"Show Details...\" shows the whole text.]")
                 .arg(lines.size());
    return shown.join(QLatin1Char('\n'));
}

void showScreenfulInformation(QWidget* owner, const QString& text, const QString& title)
{
    const QString plain = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString shown = screenfulOf(plain);
    QMessageBox box(QMessageBox::Information, title, shown, QMessageBox::Ok, owner);
    // The emulator's output is shown as it is, never interpreted as markup.
    box.setTextFormat(Qt::PlainText);
    // What to install, a path or an error line can be copied from the box.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (shown != plain)
        box.setDetailedText(plain);
    box.exec();
}

}  // namespace kolv::ui

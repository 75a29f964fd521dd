#include "ui/output_errors_message.h"

#include "launch/output_check.h"
#include "qt_text/qt_text.h"
#include "ui/screenful_message.h"

#include <QFontDatabase>
#include <QMessageBox>
#include <QStringList>

namespace kolv::ui {

QString outputErrorsHtml(const QString& output)
{
    QStringList lines;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        // Markup in the output is shown as written, never read as markup.
        const QString escaped = line.toHtmlEscaped();
        // The word the output check looks for, in capitals only, as it does.
        lines << (line.contains(eightBitText(kErrorWord))
                      ? QStringLiteral("<b>") + escaped + QStringLiteral("</b>")
                      : escaped);
    }
    // The desktop's fixed-width font: columns of the output stay in line.
    const QString family = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    return QStringLiteral("<pre style=\"font-family: '%1'\">").arg(family.toHtmlEscaped())
           + lines.join(QLatin1Char('\n')) + QStringLiteral("</pre>");
}

void showOutputErrors(QWidget* owner, const QString& output, const QString& title)
{
    const QString plain = QString(output).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString shown = screenfulOf(plain);
    QMessageBox box(QMessageBox::Warning, title, outputErrorsHtml(shown), QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("outputErrors"));
    box.setTextFormat(Qt::RichText);
    // A path or an error line can be copied from the box.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (shown != plain)
        box.setDetailedText(plain);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace kolv::ui

// The emulator's ERROR output reads as an error: a warning under the game's name, the output in
// a fixed-width font with its ERROR lines bold, any markup in it shown as written.

#include "ui/output_errors_message.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTimer>

#include <gtest/gtest.h>

namespace kolv::ui {
namespace {

// Each line of the shown text with whether it is bold and fixed-width throughout.
struct ShownLine {
    QString text;
    // Both flags start true and are only ever and-ed, so a line keeps a flag only if every one of
    // its characters has it; a line with no characters stays bold and fixed-width.
    bool bold = true;
    bool fixedWidth = true;
};

// Lays the HTML out in a QTextDocument and splits it into lines at every block boundary and at
// each line separator or newline inside a block, so a paragraph and a line break both end a line.
QList<ShownLine> shownLines(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    QList<ShownLine> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        lines.append(ShownLine{});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            for (const QChar c : fragment.text()) {
                // QTextDocument stores a <br> inside a block as QChar::LineSeparator, so this is
                // where breaks within one paragraph become separate lines.
                if (c == QChar::LineSeparator || c == QLatin1Char('\n')) {
                    lines.append(ShownLine{});
                    continue;
                }
                ShownLine& line = lines.last();
                line.text += c;
                // Counts as bold only at QFont::Bold or heavier, so a semibold weight would read
                // as not bold.
                line.bold = line.bold && format.fontWeight() >= QFont::Bold;
                // QFontInfo reports the font actually matched, so a family that falls back to a
                // proportional font fails here.
                line.fixedWidth = line.fixedWidth && QFontInfo(format.font()).fixedPitch();
            }
        }
    }
    return lines;
}

TEST(OutputErrors, ErrorLinesAreBoldEveryLineFixedWidthAndMarkupShownAsWritten)
{
    // The lines cover markup characters that must come back as text, a lower-case error that stays
    // plain, and ERROR after other words that is still bold.
    const QString output = QStringLiteral(
        "arg 12\nERROR: cannot open roms/<kikaioh>.zip & more\nerror in lower case\nFATAL ERROR");
    const QList<ShownLine> lines = shownLines(outputErrorsHtml(output));
    // Four lines means no empty line is added before, between or after the output's lines.
    ASSERT_EQ(lines.size(), 4);
    const struct {
        QString text;
        bool bold;
    } expected[] = {
        {QStringLiteral("arg 12"), false},
        {QStringLiteral("ERROR: cannot open roms/<kikaioh>.zip & more"), true},
        {QStringLiteral("error in lower case"), false},
        {QStringLiteral("FATAL ERROR"), true},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].text, expected[i].text) << i;
        EXPECT_EQ(lines[i].bold, expected[i].bold) << i;
        EXPECT_TRUE(lines[i].fixedWidth) << i;
    }
}

TEST(OutputErrors, TheBoxIsAWarningUnderTheGivenTitleAndEscapeClosesIt)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    Qt::TextFormat format = Qt::PlainText;
    bool closed = false;
    // The box runs its own modal loop, so the checks run from a zero-delay timer inside it and
    // report through the captured locals; a failed ASSERT here only leaves the lambda.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        icon = box->icon();
        title = box->windowTitle();
        format = box->textFormat();
        QTest::keyClick(box, Qt::Key_Escape);
        closed = !box->isVisible();
    });
    showOutputErrors(nullptr, QStringLiteral("ERROR: no roms\r\n"),
                     QStringLiteral("12 Kikaioh (JP): the emulator's output"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(title, QStringLiteral("12 Kikaioh (JP): the emulator's output"));
    EXPECT_EQ(format, Qt::RichText);
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace kolv::ui

#include "ui/screenful_message.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kolv::ui {
namespace {

QString linesOf(int count, int columns = 10)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QString(columns, QLatin1Char('x'));
    return lines.join(QLatin1Char('\n'));
}

TEST(ScreenfulOf, AShortTextIsShownWholeALongOneInPart)
{
    const struct {
        const char* what;
        QString text;
        bool cut;
    } cases[] = {
        {"30 lines", linesOf(kScreenfulLines), false},
        {"31 lines", linesOf(kScreenfulLines + 1), true},
        {"one very long line", linesOf(1, kScreenfulColumns + 1), true},
        {"a line as wide as the limit", linesOf(2, kScreenfulColumns), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString shown = screenfulOf(c.text);
        EXPECT_EQ(shown != c.text, c.cut);
        EXPECT_LE(shown.count(QLatin1Char('\n')), kScreenfulLines + 1);
    }
}

// Thousands of ERROR lines: the box stays within the screen with OK on it, and the whole text
// is in its details.
TEST(ShowScreenfulInformation, AFloodFitsTheScreenAndKeepsEverything)
{
    QString flood;
    for (int i = 0; i < 5000; ++i)
        flood += QStringLiteral("ERROR: line %1\r\n").arg(i);
    int height = 0;
    QString details;
    bool okShown = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        height = box->sizeHint().height();
        details = box->detailedText();
        okShown = box->button(QMessageBox::Ok) && box->button(QMessageBox::Ok)->isVisible();
        box->accept();
    });
    showScreenfulInformation(nullptr, flood, QStringLiteral("Kolv Front-End 2.02"));
    EXPECT_LT(height, 1000);
    EXPECT_TRUE(okShown);
    EXPECT_EQ(details, QString(flood).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// What to install, with its commands, can be selected with the mouse or the keyboard and
// copied from the box.
TEST(ShowScreenfulInformation, TheTextCanBeSelected)
{
    const QString text = QStringLiteral("Install Wine with:\n    sudo apt install wine wine64");
    QString selected;
    bool byKeyboard = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(label);
        // A drag across the whole text, as a user selects it.
        const QRect area = label->contentsRect();
        QTest::mousePress(label, Qt::LeftButton, {}, area.topLeft() + QPoint(1, 1));
        QTest::mouseMove(label, area.bottomRight() - QPoint(1, 1));
        QTest::mouseRelease(label, Qt::LeftButton, {}, area.bottomRight() - QPoint(1, 1));
        // A selection's line breaks read as paragraph separators until copied.
        selected = label->selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        byKeyboard = label->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard);
        box->accept();
    });
    showScreenfulInformation(nullptr, text, QStringLiteral("KoLv Front End"));
    EXPECT_EQ(selected, text);
    EXPECT_TRUE(byKeyboard);
}

}  // namespace
}  // namespace kolv::ui

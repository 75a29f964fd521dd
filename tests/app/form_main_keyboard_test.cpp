// The main window without a mouse: Tab goes down the window row by row, and the credit lines
// open their address with Enter.

#include "form_main_fixture.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace kolv::test {
namespace {

TEST(FormMainKeyboard, TabGoesRowByRowAndEnterOpensACreditLine)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength102);
    for (const char* plugIn : {"d3d_renderer.klv", "ogl_renderer.klv", "glide_renderer.klv"})
        f.emu.write(plugIn, "plug-in");
    app::FormMain& window = f.open();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QComboBox* games = f.games();
    games->setFocus();
    QStringList visited{games->objectName()};
    for (int step = 0; step < 20; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == nullptr || now == games)
            break;
        visited << now->objectName();
    }
    // Of the renderer options only the chosen one: the arrow keys choose another.
    EXPECT_EQ(visited.join(QLatin1Char(' ')).toStdString(),
              "cmbGames Command1 lblCredits_0 Option1 lblCredits_1 chkLog chkGameSetting "
              "chkClose");

    for (const char* name : {"lblCredits_0", "lblCredits_1"}) {
        auto* line = f.find<QWidget>(name);
        line->setFocus();
        QTest::keyClick(line, Qt::Key_Return);
        ASSERT_FALSE(f.recorder.openedAddresses.empty()) << name;
        EXPECT_EQ(f.recorder.openedAddresses.back(), line->toolTip().toStdString()) << name;
    }
    EXPECT_EQ(f.recorder.openedAddresses.size(), 2u);
    EXPECT_TRUE(f.recorder.starts.empty()) << "Enter on a credit line is no Play";
}

}  // namespace
}  // namespace kolv::test

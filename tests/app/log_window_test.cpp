// Help > "Show Log": the desktop's viewer when it takes the file, else a read-only window of
// the program's own; never nothing.
#include "app/log_window.h"
#include "temp_folder.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace kolv::test {
namespace {

TEST(ShowLog, TheDesktopsViewerFirstElseAReadOnlyWindowOfOurOwn)
{
    TempFolder state;
    const std::string path =
        state.write("kolvfe.log", "12:00:00 KolvFE started from /usr/bin/kolvfe\n"
                                  "12:00:01 emulator folder /home/me/Caf\xc3\xa9/\n");
    QWidget owner;
    for (const bool desktopTakesIt : {true, false}) {
        SCOPED_TRACE(desktopTakesIt ? "a desktop with a viewer" : "a desktop without one");
        std::vector<std::string> offered;
        const auto openFile = [&](const std::string& file) {
            offered.push_back(file);
            return desktopTakesIt;
        };
        const std::unique_ptr<app::LogWindow> window(app::showLog(&owner, path, openFile));
        EXPECT_EQ(offered, std::vector<std::string>{path});
        if (desktopTakesIt) {
            EXPECT_EQ(window, nullptr);
            continue;
        }
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->parentWidget(), &owner);
        const auto* text = window->findChild<QPlainTextEdit*>(QStringLiteral("txtLog"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_EQ(text->toPlainText(),
                  QStringLiteral("12:00:00 KolvFE started from /usr/bin/kolvfe\n"
                                 "12:00:01 emulator folder /home/me/Caf\u00e9/\n"));
        EXPECT_TRUE(window->windowTitle().contains(QString::fromStdString(path)));
    }
}

// A log that is not there yet, or is no regular file, still opens the window, which says why
// it shows no lines; a FIFO in the log's place is never waited on.
TEST(ShowLog, ALogThatCannotBeReadSaysWhy)
{
    TempFolder state;
    const auto never = [](const std::string&) { return false; };
    const struct {
        const char* name;
        std::string path;
        const char* reason;
    } cases[] = {
        {"absent", state / "kolvfe.log", "absent"},
        {"FIFO", state.makeFifo("fifo.log"), "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<app::LogWindow> window(app::showLog(nullptr, c.path, never));
        ASSERT_NE(window, nullptr);
        const auto* text = window->findChild<QPlainTextEdit*>(QStringLiteral("txtLog"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->toPlainText().contains(QLatin1String(c.reason)))
            << text->toPlainText().toStdString();
    }
}

}  // namespace
}  // namespace kolv::test

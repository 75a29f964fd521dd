// The folder chooser of the first run and of File > Emulator Folder...: it says what to choose
// and, open at the right folder, shows the emulator's program in it.
#include "app/emulator_folder_dialogs.h"
#include "temp_folder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace kolv::test {
namespace {

// The names the chooser's list shows, once it has read the folder.
QStringList shownNames(const QFileDialog& chooser)
{
    const auto* list = chooser.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!list || !list->model())
        return {};
    QStringList names;
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row)
        names << list->model()->index(row, 0, root).data().toString();
    return names;
}

TEST(EmulatorFolderChooser, SaysWhatToChooseAndShowsTheProgramInTheFolder)
{
    TempFolder emu;
    emu.write("Kolv.exe", "MZ");
    emu.makeFolder("roms");
    const std::string folder = emu.path().substr(0, emu.path().size() - 1);
    const auto chooser = app::makeEmulatorFolderChooser(nullptr, folder);

    EXPECT_TRUE(chooser->windowTitle().contains(QStringLiteral("the folder that holds Kolv.exe")));
    EXPECT_EQ(chooser->fileMode(), QFileDialog::Directory);
    chooser->show();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList names = shownNames(*chooser);
            return names.contains(QStringLiteral("Kolv.exe"))
                   && names.contains(QStringLiteral("roms"));
        },
        5000))
        << shownNames(*chooser).join(QLatin1Char(' ')).toStdString();

    // Choose with nothing selected: the folder that is open is the one chosen.
    ASSERT_TRUE(QMetaObject::invokeMethod(chooser.get(), "accept"));
    ASSERT_FALSE(chooser->selectedFiles().isEmpty());
    EXPECT_EQ(chooser->selectedFiles().constFirst(), QString::fromStdString(folder));
}

TEST(EmulatorFolderChooser, OpensAtHomeWithoutAStartFolder)
{
    const auto chooser = app::makeEmulatorFolderChooser(nullptr, "");
    EXPECT_EQ(chooser->directory().absolutePath(), QDir::homePath());
}

}  // namespace
}  // namespace kolv::test

namespace kolv::test {
namespace {

// The message about a folder without Kolv.exe: Escape means the answer that changes nothing,
// keeping the stored folder, or not taking the folder just chosen.
TEST(EmulatorFolderMissing, EscapeChangesNothing)
{
    const struct {
        const char* name;
        MissingFolder which;
        MissingEmulatorAnswer answer;
    } cases[] = {
        {"the stored folder", MissingFolder::Stored, MissingEmulatorAnswer::GoOnWithout},
        {"a folder just chosen", MissingFolder::Chosen, MissingEmulatorAnswer::ChooseAgain},
    };
    for (const auto& c : cases) {
        bool asked = false;
        QTimer::singleShot(0, [&asked] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asked = true;
            QTest::keyClick(box, Qt::Key_Escape);
        });
        const auto answer =
            app::systemEmulatorFolderDialogs().whenMissing(nullptr, "/no/such/Kolv.exe", c.which);
        EXPECT_TRUE(asked) << c.name;
        EXPECT_EQ(answer, c.answer) << c.name;
    }
}

}  // namespace
}  // namespace kolv::test

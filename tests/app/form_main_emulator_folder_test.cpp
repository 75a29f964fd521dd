// Where the emulator is when nothing tells it: the first run's question, and "Emulator
// Folder..." in the File menu, which stores a new folder and has the program start again.
#include "form_main_fixture.h"

#include <QLabel>

#include <filesystem>

namespace kolv::test {
namespace {

// The folders a case names: the emulator folder (with Kolv.exe), one whose program is spelt
// KOLV.EXE, a folder without it, the front end's own folder.
enum class Folder { None, Emulator, Upper, Empty, Own };

struct Folders {
    TempFolder emulator;
    TempFolder upper;
    TempFolder empty;
    TempFolder own;

    Folders()
    {
        emulator.writeSized("Kolv.exe", kLength102);
        upper.writeSized("KOLV.EXE", kLength102);
    }

    const TempFolder& folder(Folder which) const
    {
        switch (which) {
        case Folder::Emulator:
            return emulator;
        case Folder::Upper:
            return upper;
        case Folder::Empty:
            return empty;
        case Folder::None:
        case Folder::Own:
            break;
        }
        return own;
    }

    // The path as the chooser gives it and the program finds its own: no final '/'.
    std::string path(Folder which) const
    {
        const std::string& full = folder(which).path();
        return full.substr(0, full.size() - 1);
    }
};

TEST(FormMainFirstRun, AsksForTheEmulatorFolderOnlyWhenNothingTellsIt)
{
    using A = MissingEmulatorAnswer;
    const struct {
        const char* name;
        Folder stored;  // the stored "AppPath"; None: absent
        bool ownHasEmulator;
        std::vector<Folder> chosen;   // None: Cancel
        std::vector<A> answers;       // to "... does not exist." of the chooser's folder
        std::size_t choosers;         // how often the chooser opened
        std::vector<Folder> missing;  // folders the message named
        Folder appPath;               // the folder the window uses; None: no emulator folder
        Folder storedAfter;           // "AppPath" after the start-up; None: absent
    } cases[] = {
        {"own folder holds Kolv.exe", Folder::None, true, {}, {}, 0, {}, Folder::Own, Folder::None},
        {"stored AppPath, even without Kolv.exe in the own folder",
         Folder::Emulator,
         false,
         {},
         {},
         0,
         {},
         Folder::Emulator,
         Folder::Emulator},
        {"chosen folder holds Kolv.exe",
         Folder::None,
         false,
         {Folder::Emulator},
         {},
         1,
         {},
         Folder::Emulator,
         Folder::Emulator},
        {"chosen folder holds KOLV.EXE",
         Folder::None,
         false,
         {Folder::Upper},
         {},
         1,
         {},
         Folder::Upper,
         Folder::Upper},
        {"chosen folder without Kolv.exe, go on",
         Folder::None,
         false,
         {Folder::Empty},
         {A::GoOnWithout},
         1,
         {Folder::Empty},
         Folder::Empty,
         Folder::Empty},
        {"chosen folder without Kolv.exe, choose again",
         Folder::None,
         false,
         {Folder::Empty, Folder::Emulator},
         {A::ChooseAgain},
         2,
         {Folder::Empty},
         Folder::Emulator,
         Folder::Emulator},
        {"cancelled: no emulator folder",
         Folder::None,
         false,
         {Folder::None},
         {},
         1,
         {},
         Folder::None,
         Folder::None},
        {"stored folder lost Kolv.exe, chosen again",
         Folder::Empty,
         false,
         {Folder::Upper},
         {A::ChooseAgain},
         1,
         {Folder::Empty},
         Folder::Upper,
         Folder::Upper},
        {"stored folder lost Kolv.exe, kept",
         Folder::Empty,
         false,
         {},
         {A::GoOnWithout},
         0,
         {Folder::Empty},
         Folder::Empty,
         Folder::Empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folders folders;
        FormMainFixture f;
        f.store = MemorySettingsStore{};
        if (c.stored != Folder::None)
            writeSettingText(f.store, keys::AppPath, folders.path(c.stored));
        if (c.ownHasEmulator)
            folders.own.writeSized("Kolv.exe", kLength102);
        for (const Folder chosen : c.chosen)
            f.recorder.chosenFolders.push_back(
                chosen == Folder::None ? std::nullopt : std::optional(folders.path(chosen)));
        f.recorder.missingAnswers.assign(c.answers.begin(), c.answers.end());

        app::FormMain& window = f.open(folders.path(Folder::Own));

        EXPECT_EQ(f.recorder.chooserStarts.size(), c.choosers);
        for (const std::string& start : f.recorder.chooserStarts)
            EXPECT_EQ(start, "") << "the first chooser opens at the user's home folder";
        std::vector<std::string> missing;
        for (const Folder folder : c.missing)
            missing.push_back(folders.path(folder) + "/Kolv.exe");
        EXPECT_EQ(f.recorder.missingShown, missing);
        // The user was asked already: the start-up does not say it once more.
        EXPECT_TRUE(f.recorder.messages.empty());

        const std::string appPath = c.appPath == Folder::None ? "" : folders.path(c.appPath) + "/";
        EXPECT_EQ(window.appPath(), appPath);
        EXPECT_EQ(f.store.contains("Settings", "AppPath"), c.storedAfter != Folder::None);
        if (c.storedAfter != Folder::None) {
            EXPECT_EQ(f.setting(keys::AppPath), folders.path(c.storedAfter));
        }

        // The program measured and starts the name that is there.
        const bool emulator =
            c.appPath == Folder::Emulator || c.appPath == Folder::Upper || c.ownHasEmulator;
        const std::string program = c.appPath == Folder::Upper ? "KOLV.EXE" : "Kolv.exe";
        EXPECT_EQ(window.exePath(), c.appPath == Folder::None ? "" : appPath + program);
        EXPECT_EQ(f.button("Command1")->isEnabled(), emulator);
        EXPECT_EQ(window.kolvVer(), emulator ? "1.02" : "0.9");
        EXPECT_EQ(f.games()->count() > 0, c.appPath != Folder::None);
        EXPECT_FALSE(window.restartRequested());
        EXPECT_TRUE(f.find<QLabel>("lblNotice")->isHidden() == (c.appPath != Folder::None));
    }
}

// A first run whose chooser was cancelled has no emulator folder: it says in the picture area
// how to choose one, offers nothing that writes the emulator's files, and writes no file at
// all, not even when it closes (the program's own folder least of all).
TEST(FormMainFirstRun, WithoutAnEmulatorFolderItSaysHowToChooseOneAndWritesNothing)
{
    Folders folders;
    FormMainFixture f;
    f.store = MemorySettingsStore{};
    f.recorder.chosenFolders.push_back(std::nullopt);
    app::FormMain& window = f.open(folders.path(Folder::Own));
    window.show();

    const QLabel* notice = f.find<QLabel>("lblNotice");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), app::noEmulatorFolderNotice());
    EXPECT_TRUE(notice->text().contains(QStringLiteral("File > Emulator Folder...")));
    EXPECT_TRUE(notice->text().contains(QStringLiteral("Kolv.exe")));
    // The notice's strip is part of the window, not cut off below it.
    EXPECT_GE(window.centralWidget()->height(), notice->geometry().bottom());

    EXPECT_FALSE(f.games()->isEnabled());
    EXPECT_FALSE(f.button("Command1")->isEnabled());
    for (const char* option : {"Option1", "Option2", "Option3"})
        EXPECT_FALSE(f.button(option)->isEnabled()) << option;
    for (const char* command :
         {"mnuOptionsVideo", "mnuController", "mnuOptionsSetup", "mnuOptionBezel", "mnuFileOutput"})
        EXPECT_FALSE(f.action(command)->isEnabled()) << command;
    EXPECT_TRUE(f.action("mnuFileEmulatorFolder")->isEnabled());
    f.image()->clicked();  // a click on the picture area plays only what Play would
    EXPECT_TRUE(f.recorder.starts.empty());

    window.close();
    for (const char* key : {"AppPath", "LastUsedVersion", "LastUsedGame", "Close", "Log"})
        EXPECT_FALSE(f.store.contains("Settings", key)) << key;
    EXPECT_TRUE(std::filesystem::is_empty(folders.own.path()));
    EXPECT_TRUE(f.recorder.dialogs.empty());
}

// While Wine makes its prefix the main window says so in a line over the picture area, not in
// a window of its own; the line goes when Wine is ready.
TEST(FormMainNotice, WinePreparationIsALineOverThePictureArea)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength102);
    app::FormMain& window = f.open();
    window.show();
    const QLabel* notice = f.find<QLabel>("lblNotice");
    ASSERT_TRUE(notice->isHidden());
    const int heightBefore = window.height();
    const int topLevelsBefore = static_cast<int>(QApplication::topLevelWidgets().size());

    window.setWinePreparing(true);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), app::winePreparingNotice());
    EXPECT_EQ(notice->window(), &window);
    EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), topLevelsBefore);
    EXPECT_GE(window.centralWidget()->height(), notice->geometry().bottom());

    window.setWinePreparing(false);
    EXPECT_TRUE(notice->isHidden());
    EXPECT_EQ(window.height(), heightBefore);
    window.close();
}

TEST(FormMainEmulatorFolder, StoresTheChosenFolderAndClosesForANewStart)
{
    using A = MissingEmulatorAnswer;
    const struct {
        const char* name;
        std::vector<Folder> chosen;
        std::vector<A> answers;
        Folder storedAfter;  // None: the window stays and nothing changes
    } cases[] = {
        {"folder with Kolv.exe", {Folder::Emulator}, {}, Folder::Emulator},
        {"folder without Kolv.exe, go on", {Folder::Empty}, {A::GoOnWithout}, Folder::Empty},
        {"folder without Kolv.exe, then cancelled",
         {Folder::Empty, Folder::None},
         {A::ChooseAgain},
         Folder::None},
        {"cancelled", {Folder::None}, {}, Folder::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folders folders;
        FormMainFixture f;
        f.emu.writeSized("Kolv.exe", kLength09);
        app::FormMain& window = f.open();
        window.show();
        ASSERT_TRUE(f.recorder.chooserStarts.empty()) << "a stored AppPath asks nothing";
        for (const Folder chosen : c.chosen)
            f.recorder.chosenFolders.push_back(
                chosen == Folder::None ? std::nullopt : std::optional(folders.path(chosen)));
        f.recorder.missingAnswers.assign(c.answers.begin(), c.answers.end());

        QAction* command = f.action("mnuFileEmulatorFolder");
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->text(), QStringLiteral("&Emulator Folder..."));
        command->trigger();

        EXPECT_EQ(f.recorder.chooserStarts.front(), f.emu.path())
            << "the chooser opens at the folder in use";
        const bool changed = c.storedAfter != Folder::None;
        EXPECT_EQ(f.setting(keys::AppPath), changed ? folders.path(c.storedAfter) : f.emu.path());
        // The folder in use does not change while the program runs.
        EXPECT_EQ(window.appPath(), f.emu.path());
        EXPECT_EQ(window.restartRequested(), changed);
        EXPECT_EQ(window.isVisible(), !changed);
        // A close for a new start stores the window's state, as any close does.
        EXPECT_EQ(f.store.contains("Settings", "LastUsedVersion"), changed);
        if (window.isVisible())
            window.close();
    }
}

}  // namespace
}  // namespace kolv::test

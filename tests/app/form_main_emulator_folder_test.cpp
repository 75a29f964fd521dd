// Where the emulator is when nothing tells it: the first run's question, and "Emulator
// Folder..." in the File menu, which stores a new folder and has the program start again.
#include "form_main_fixture.h"

namespace kolv::test {
namespace {

// The folders a case names: the emulator folder (with Kolv.exe), a folder without it, the
// front end's own folder.
enum class Folder { None, Emulator, Empty, Own };

struct Folders {
    TempFolder emulator;
    TempFolder empty;
    TempFolder own;

    Folders() { emulator.writeSized("Kolv.exe", kLength102); }

    // The path as the chooser gives it and the program finds its own: no final '/'.
    std::string path(Folder folder) const
    {
        const std::string& full = folder == Folder::Emulator ? emulator.path()
                                  : folder == Folder::Empty  ? empty.path()
                                                             : own.path();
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
        Folder appPath;               // the folder the window uses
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
        {"cancelled", Folder::None, false, {Folder::None}, {}, 1, {}, Folder::Own, Folder::None},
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

        const std::string appPath = folders.path(c.appPath) + "/";
        EXPECT_EQ(window.appPath(), appPath);
        EXPECT_EQ(f.store.contains("Settings", "AppPath"), c.storedAfter != Folder::None);
        if (c.storedAfter != Folder::None) {
            EXPECT_EQ(f.setting(keys::AppPath), folders.path(c.storedAfter));
        }

        // Without an emulator the start-up goes on as it always did: its message, no Play.
        const bool emulator = c.appPath == Folder::Emulator || c.ownHasEmulator;
        EXPECT_EQ(f.button("Command1")->isEnabled(), emulator);
        EXPECT_EQ(window.kolvVer(), emulator ? "1.02" : "0.9");
        if (emulator) {
            EXPECT_TRUE(f.recorder.messages.empty());
        } else {
            ASSERT_EQ(f.recorder.messages.size(), 1u);
            EXPECT_EQ(f.recorder.messages[0].text,
                      QString::fromStdString(appPath + "Kolv.exe does not exist."));
        }
        EXPECT_GT(f.games()->count(), 0);
        EXPECT_FALSE(window.restartRequested());
    }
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

/*
 * Tests the bezel window, which shows a stretched background picture with a centred frame and
 * catches the emulator's window into that frame, all against a recording fake host. HostState is
 * shared by the fakes: RecordingHost logs each search, placement and release into it and stores
 * the callbacks the form registers, while the grab and watch objects clear those callbacks when
 * destroyed, so a test can see exactly when the form ended them. Tests stand in for the window
 * system by setting windowExists, windowSize or extents and calling the stored callbacks by hand.
 * Bezel ties one FormBezel to such a host and to a chooser that records its calls and returns a
 * fixed answer.
 */
#include "emulator/emulator_facts.h"
#include "platform/qt_settings_store.h"
#include "qt_text/qt_text.h"
#include "settings/settings_keys.h"
#include "temp_folder.h"
#include "ui/form_bezel.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kolv::ui {
namespace {

using test::TempFolder;

const std::string kGame = "24 Xevious 3D/G (JP) Ver. A";
const std::string kOtherGame = "12 Kikaioh (JP)";

// What the window asked of the window system, and whether the emulator's window is there.
struct HostState {
    bool windowExists = false;
    // Set by catchWindow once windowExists is true, and cleared only by releaseWindow.
    bool held = false;
    // Widens the placed window: the first and third values shift it left and up, the first two add
    // to its width and the third to its height; with these, an 800x600 game is placed at {-3, -23,
    // 808, 623}.
    FrameExtents extents{4, 4, 23};
    // nullopt makes the form fall back on the widget's own size.
    std::optional<DeviceSize> windowSize;  // the window system's count of the window's pixels
    std::vector<std::string> searches;
    std::vector<std::pair<WId, PixelRect>> placements;
    std::vector<std::pair<WId, PixelRect>> framePlacements;
    // Counts only real releases, because releaseWindow counts nothing unless a window was held.
    int releases = 0;
    std::function<void()> onEscape;  // while Escape is grabbed
    std::function<void()> onStop;    // Shift+F5, grabbed with it
    WId escapeWindow = 0;
    std::function<void()> onTopLevel;  // while top-level windows are watched
    std::string watchedTitle;
    WId watchFrame = 0;  // where the watch puts the window it finds
};

// Top-level windows watched until the window ends the watch.
class RecordingWatch final : public TopLevelWatch {
public:
    explicit RecordingWatch(HostState& state) : m_state(state) {}
    ~RecordingWatch() override { m_state.onTopLevel = nullptr; }

private:
    HostState& m_state;
};

// Escape held for the window until the window lets it go.
class RecordingGrab final : public EscapeGrab {
public:
    explicit RecordingGrab(HostState& state) : m_state(state) {}
    ~RecordingGrab() override
    {
        m_state.onEscape = nullptr;
        m_state.onStop = nullptr;
    }

private:
    HostState& m_state;
};

class RecordingHost final : public EmulatorWindowHost {
public:
    explicit RecordingHost(HostState& state) : m_state(state) {}
    FrameExtents frameExtents() const override { return m_state.extents; }
    std::optional<DeviceSize> windowSize(WId) const override { return m_state.windowSize; }
    void placeFrame(WId frame, const PixelRect& rect) override
    {
        m_state.framePlacements.emplace_back(frame, rect);
    }
    std::unique_ptr<EscapeGrab> grabEscape(WId window, std::function<void()> onEscape,
                                           std::function<void()> onStop) override
    {
        m_state.escapeWindow = window;
        m_state.onEscape = std::move(onEscape);
        m_state.onStop = std::move(onStop);
        return std::make_unique<RecordingGrab>(m_state);
    }
    std::unique_ptr<TopLevelWatch> watchTopLevels(const std::string& title, WId frame,
                                                  std::function<void()> appeared) override
    {
        m_state.watchedTitle = title;
        m_state.watchFrame = frame;
        m_state.onTopLevel = std::move(appeared);
        return std::make_unique<RecordingWatch>(m_state);
    }
    bool holdsWindow() const override { return m_state.held; }
    bool catchWindow(const std::string& title) override
    {
        m_state.searches.push_back(title);
        // Sticky: once caught, the window stays held even if windowExists later goes false.
        m_state.held = m_state.held || m_state.windowExists;
        return m_state.held;
    }
    void placeWindow(WId frame, const PixelRect& placement) override
    {
        m_state.placements.emplace_back(frame, placement);
    }
    void releaseWindow() override
    {
        // std::exchange clears held and reports whether it was set, so releasing nothing adds
        // nothing.
        if (std::exchange(m_state.held, false))
            ++m_state.releases;
    }

private:
    HostState& m_state;
};

struct ChooserCall {
    std::string filter;
    std::string title;
    std::string folder;
};

// A window on a recording host whose picture chooser answers `answer`.
struct Bezel {
    // The chooser lambda captures this and the host holds a reference to the member host, so a
    // Bezel must stay where it was built.
    Bezel(SettingsStore& settings, std::string gameLine, std::string screenshot,
          std::string answer = {})
    {
        // Built in the body because it needs the address of the member host; form is declared
        // last, so it is destroyed first, and its releases and grab endings still find host alive.
        form = std::make_unique<FormBezel>(std::move(gameLine), std::move(screenshot), settings,
                                           QIcon(), std::make_unique<RecordingHost>(host),
                                           [this, answer](QWidget*, const std::string& filter,
                                                          const std::string& title,
                                                          const std::string& folder) {
                                               chooser.push_back({filter, title, folder});
                                               // An empty answer stands for a cancelled choice.
                                               return answer;
                                           });
    }
    template <typename T>
    T* child(const char* name) const
    {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    QWidget* frame() const { return child<QWidget>("Picture1"); }
    QLabel* image() const { return child<QLabel>("Image1"); }
    QAction* item(int index) const
    {
        // Menu items are named mnuOptions_N: 0 picks the picture, 1 is a separator, and 2 to 4 are
        // 640x480, 800x600 and 1024x768.
        return child<QAction>(QStringLiteral("mnuOptions_%1").arg(index).toLatin1().constData());
    }
    std::vector<bool> sizeChecks() const
    {
        return {item(2)->isChecked(), item(3)->isChecked(), item(4)->isChecked()};
    }
    // Shows the window at exactly this inner size.
    void showAt(int width, int height) const
    {
        // The form starts maximised, so its state is cleared after showing for the resize to take,
        // and pending events are processed so the layout runs.
        form->show();
        form->setWindowState(Qt::WindowNoState);
        form->resize(width, height);
        QCoreApplication::processEvents();
    }

    HostState host;
    std::vector<ChooserCall> chooser;
    std::unique_ptr<FormBezel> form;
};

// What the window shows once its picture is decoded.
std::optional<QColor> shownColour(const QLabel* image)
{
    const auto* form = qobject_cast<const FormBezel*>(image->parentWidget());
    // Decoding runs on a worker; this waits up to five seconds for it to finish, and a null pixmap
    // then means nothing is shown.
    EXPECT_TRUE(form && QTest::qWaitFor([form] { return !form->decodingPicture(); }, 5000));
    const QPixmap pixmap = image->pixmap();
    if (pixmap.isNull())
        return std::nullopt;
    // Each test picture is filled with a single colour, so one pixel tells which picture is shown.
    return pixmap.toImage().pixelColor(0, 0);
}

std::string writePicture(const TempFolder& folder, const std::string& name, QColor colour)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(colour);
    // Writing "" creates the parent folders; save then replaces the file, choosing the format from
    // its extension.
    const std::string path = folder.write(name, "");  // makes its folders
    EXPECT_TRUE(picture.save(QString::fromStdString(path)));
    return path;
}

TEST(FormBezel, WindowIsBlackMaximisedAndNamed)
{
    MemorySettingsStore settings;
    Bezel bezel(settings, kGame, "");
    EXPECT_EQ(bezel.form->windowTitle(), QStringLiteral("KoLv"));
    EXPECT_TRUE(bezel.form->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(bezel.form->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(bezel.frame()->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_TRUE(bezel.frame()->testAttribute(Qt::WA_NativeWindow));
}

// The picture covers the whole window, its proportions dropped, at whatever size the window
// takes: stretched on the worker, so the window's thread never scales a screenful.
TEST(FormBezel, ThePictureIsStretchedOverTheWholeWindowAtAnySize)
{
    TempFolder folder;
    // Red on the left half and blue on the right, so stretching shows up at the quarter points: at
    // 1000x300, x 250 on the bottom row is red and x 750 on the top row is blue.
    QImage halves(8, 8, QImage::Format_RGB32);
    halves.fill(Qt::red);
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            halves.setPixelColor(x, y, Qt::blue);
    const std::string path = folder.write("shots/halves.png", "");
    ASSERT_TRUE(halves.save(fileNameText(path), "PNG"));
    MemorySettingsStore settings;
    Bezel bezel(settings, kGame, path);
    for (const QSize size : {QSize(800, 600), QSize(1000, 300)}) {
        bezel.showAt(size.width(), size.height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !bezel.form->decodingPicture(); }, 5000));
        EXPECT_EQ(bezel.image()->geometry(), QRect(QPoint(0, 0), size));
        const QImage shown = bezel.image()->pixmap().toImage();
        // The pixmap is made in device pixels, so its size is the window's size times the scale.
        ASSERT_EQ(shown.size(), size * bezel.form->devicePixelRatioF());
        EXPECT_EQ(shown.pixelColor(size.width() / 4, size.height() - 1), QColor(Qt::red));
        EXPECT_EQ(shown.pixelColor(size.width() * 3 / 4, 0), QColor(Qt::blue));
    }
}

TEST(FormBezel, LaysOutThePictureAndTheCentredFrame)
{
    struct Case {
        std::string size;
        int width;
        int height;
        QRect frame;
    };
    // The frame keeps the game's width and is 8 pixels shorter, then is centred: for size 2,
    // (1280-640)/2 = 320 and (994-472)/2 = 261.
    const Case cases[] = {
        {"2", 1280, 994, {320, 261, 640, 472}},
        {"3", 1280, 994, {240, 201, 800, 592}},
        {"4", 1000, 700, {-12, -30, 1024, 760}},  // partly off a small window
        {"1", 1280, 994, {640, 501, 0, 0}},       // no size chosen: no frame to see
    };
    for (const auto& c : cases) {
        MemorySettingsStore settings;
        writeSettingText(settings, keys::BackgroundSize, c.size);
        Bezel bezel(settings, kGame, "");
        bezel.showAt(c.width, c.height);
        EXPECT_EQ(bezel.image()->geometry(), QRect(0, 0, c.width, c.height)) << c.size;
        EXPECT_EQ(bezel.frame()->geometry(), c.frame) << c.size;
    }
}

TEST(FormBezel, StoredSizeIsAppliedByPerformingItsMenuItem)
{
    struct Case {
        std::optional<std::string> stored;
        std::vector<bool> checks;
        BezelSize size;
        std::string storedAfter;  // "" when the key stays absent
        std::size_t chooserCalls;
    };
    // The stored text is the index of the menu item that gets performed: 2 to 4 pick a size, 0
    // opens the chooser, and other values check nothing; an absent key behaves as "2" and stores
    // it.
    const Case cases[] = {
        {std::nullopt, {true, false, false}, {640, 480}, "2", 0},
        {"3", {false, true, false}, {800, 600}, "3", 0},
        {"4", {false, false, true}, {1024, 768}, "4", 0},
        {"1", {false, false, false}, {}, "1", 0},
        {"9", {false, false, false}, {}, "9", 0},
        {"many", {false, false, false}, {}, "many", 0},
        {"0", {false, false, false}, {}, "0", 1},  // opens the picture chooser
    };
    for (const auto& c : cases) {
        MemorySettingsStore settings;
        if (c.stored)
            writeSettingText(settings, keys::BackgroundSize, *c.stored);
        Bezel bezel(settings, kGame, "");
        const std::string label = c.stored.value_or("(absent)");
        EXPECT_EQ(bezel.sizeChecks(), c.checks) << label;
        EXPECT_EQ(bezel.form->chosenSize(), c.size) << label;
        EXPECT_EQ(settings.read("BG", "Size", ""), c.storedAfter) << label;
        EXPECT_EQ(bezel.chooser.size(), c.chooserCalls) << label;
    }
}

// The menu's items as it shows them, "-" for a separator.
QStringList shownItems(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (action->isVisible())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

TEST(FormBezel, RightClickShowsTheMenuAndItsItemsChooseSizes)
{
    MemorySettingsStore settings;
    Bezel bezel(settings, kGame, "");
    bezel.showAt(1280, 994);
    auto* menu = bezel.child<QMenu>("mnuMainOptions");
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isVisible());

    // A right click on the picture opens the menu; Stop Emulator stays hidden because no stop was
    // set.
    QTest::mouseClick(bezel.image(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(shownItems(*menu),
              (QStringList{QStringLiteral("&Background Graphic..."), QStringLiteral("-"),
                           QStringLiteral("640x480"), QStringLiteral("800x600"),
                           QStringLiteral("1024x768")}))
        << "no Stop Emulator without a stop to run";
    menu->hide();

    QTest::mouseClick(bezel.frame(), Qt::LeftButton);
    EXPECT_FALSE(menu->isVisible()) << "a left click shows no menu";

    bezel.item(4)->trigger();
    EXPECT_EQ(bezel.sizeChecks(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(settings.read("BG", "Size", ""), "4");
    // Centred in 1280x994: (1280-1024)/2 = 128 and (994-760)/2 = 117.
    EXPECT_EQ(bezel.frame()->geometry(), QRect(128, 117, 1024, 760));

    bezel.item(2)->trigger();
    EXPECT_EQ(bezel.sizeChecks(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(settings.read("BG", "Size", ""), "2");
    bezel.item(2)->trigger();
    EXPECT_EQ(bezel.sizeChecks(), (std::vector<bool>{true, false, false}))
        << "the sizes are one choice: choosing the chosen one again keeps it";
    EXPECT_TRUE(bezel.item(1)->text().isEmpty()) << "a separator shows no label";

    const auto writes = settings.writeLog().size();
    // Item 1 is the separator, and item 5 does not exist without a stop.
    bezel.form->clickMenuItem(1);
    bezel.form->clickMenuItem(5);
    EXPECT_EQ(settings.writeLog().size(), writes) << "the separator and unknown items do nothing";
    EXPECT_EQ(bezel.sizeChecks(), (std::vector<bool>{true, false, false}));
}

// Without a mouse: the keys that open a context menu open the window's menu.
TEST(FormBezel, ShiftF10AndTheMenuKeyShowTheMenu)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool shown;
    };
    const Case cases[] = {
        {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, true},
        {"Menu", Qt::Key_Menu, Qt::NoModifier, true},
        {"F10 alone", Qt::Key_F10, Qt::NoModifier, false},
        {"Ctrl+F10", Qt::Key_F10, Qt::ControlModifier, false},
    };
    for (const Case& c : cases) {
        MemorySettingsStore settings;
        Bezel bezel(settings, kGame, "");
        bezel.showAt(1280, 994);
        auto* menu = bezel.child<QMenu>("mnuMainOptions");
        ASSERT_NE(menu, nullptr);
        // The key goes to the form itself; the form must stay open either way.
        QTest::keyClick(bezel.form.get(), c.key, c.modifiers);
        EXPECT_EQ(menu->isVisible(), c.shown) << c.name;
        EXPECT_TRUE(bezel.form->isVisible()) << c.name;
        menu->hide();
    }
}

TEST(FormBezel, ShowsTheGamesPictureElseTheCurrentScreenshot)
{
    TempFolder folder;
    const std::string stored = writePicture(folder, "bezels/xevious.bmp", Qt::red);
    const std::string shot = writePicture(folder, "shots/xevi3dg.jpg", Qt::white);
    struct Case {
        const char* name;
        std::optional<std::string> storedPath;
        std::string screenshot;
        std::optional<QColor> shown;
    };
    // A stored picture beats the screenshot, and a stored path that has gone shows nothing instead
    // of falling back to the screenshot.
    const Case cases[] = {
        {"stored picture", stored, shot, QColor(Qt::red)},
        {"screenshot", std::nullopt, shot, QColor(Qt::white)},
        {"nothing", std::nullopt, folder / "shots/missing.jpg", std::nullopt},
        {"stored picture gone", folder / "bezels/gone.bmp", shot, std::nullopt},
    };
    for (const auto& c : cases) {
        MemorySettingsStore settings;
        if (c.storedPath)
            settings.write("BG", kGame, *c.storedPath);
        // Another game's entry is present in every case, so a lookup that ignored the game line
        // would show red where it should not.
        settings.write("BG", kOtherGame, stored);
        Bezel bezel(settings, kGame, c.screenshot);
        EXPECT_EQ(shownColour(bezel.image()), c.shown) << c.name;
    }
}

TEST(FormBezel, ChosenPictureIsShownAndStoredForTheSelectedGameOnly)
{
    TempFolder folder;
    const std::string chosen = writePicture(folder, "art/chosen.bmp", Qt::green);
    const std::string other = writePicture(folder, "art/other.bmp", Qt::blue);
    // A real INI-backed store, reopened below, checks that the stored keys survive a round trip
    // through the file.
    const QString ini = QString::fromStdString(folder / "KolvFE.ini");
    {
        QtSettingsStore settings(ini);
        settings.write("BG", kOtherGame, other);
        Bezel bezel(settings, kGame, "", chosen);
        bezel.item(0)->trigger();
        ASSERT_EQ(bezel.chooser.size(), 1u);
        EXPECT_EQ(bezel.chooser[0].filter, "Graphic Files (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp");
        EXPECT_EQ(bezel.chooser[0].title, "Open Background Graphic");
        // No picture is stored for the game, so the chooser starts in no particular folder.
        EXPECT_EQ(bezel.chooser[0].folder, "");
        EXPECT_EQ(shownColour(bezel.image()), QColor(Qt::green));
    }
    QtSettingsStore reopened(ini);
    EXPECT_EQ(reopened.read("BG", kGame, "none"), chosen) << "a game line with '/' is one key";
    EXPECT_EQ(reopened.read("BG", kOtherGame, "none"), other);

    // A fresh window finds the stored choice on its own.
    Bezel again(reopened, kGame, "");
    EXPECT_EQ(shownColour(again.image()), QColor(Qt::green));
}

TEST(FormBezel, CancelledChoiceChangesNothing)
{
    TempFolder folder;
    const std::string shot = writePicture(folder, "shots/a.bmp", Qt::white);
    MemorySettingsStore settings;
    Bezel bezel(settings, kGame, shot, "");
    const auto writes = settings.writeLog().size();
    bezel.item(0)->trigger();
    EXPECT_EQ(bezel.chooser.size(), 1u);
    EXPECT_EQ(settings.writeLog().size(), writes);
    EXPECT_FALSE(settings.contains("BG", kGame));
    EXPECT_EQ(shownColour(bezel.image()), QColor(Qt::white));
}

TEST(FormBezel, UnreadableChoiceIsStoredAndKeepsThePictureOnShow)
{
    TempFolder folder;
    const std::string shot = writePicture(folder, "shots/a.bmp", Qt::white);
    // Not a decodable picture: the path is stored anyway, and the window keeps showing the
    // screenshot.
    const std::string broken = folder.write("art/broken.jpg", "not a picture");
    MemorySettingsStore settings;
    Bezel bezel(settings, kGame, shot, broken);
    ASSERT_EQ(shownColour(bezel.image()), QColor(Qt::white));
    bezel.item(0)->trigger();
    EXPECT_EQ(settings.read("BG", kGame, ""), broken);
    EXPECT_EQ(shownColour(bezel.image()), QColor(Qt::white));
}

TEST(FormBezel, NoGameSelectedStoresNoPicture)
{
    TempFolder folder;
    const std::string chosen = writePicture(folder, "art/chosen.bmp", Qt::green);
    MemorySettingsStore settings;
    // With an empty game line the chosen picture is shown but stored under no key.
    Bezel bezel(settings, "", "", chosen);
    bezel.item(0)->trigger();
    EXPECT_EQ(shownColour(bezel.image()), QColor(Qt::green));
    EXPECT_FALSE(settings.contains("BG", ""));
}

TEST(FormBezel, RetriesUntilTheEmulatorWindowIsCaughtThenOnlyMovesIt)
{
    MemorySettingsStore settings;
    Bezel bezel(settings, kGame, "");
    bezel.showAt(1280, 994);
    auto* timer = bezel.child<QTimer>("Timer1");
    ASSERT_NE(timer, nullptr);
    // While no window is held, the search is retried every 500 ms.
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_TRUE(timer->isActive());
    ASSERT_FALSE(bezel.host.searches.empty()) << "the size item tries at once";
    EXPECT_EQ(bezel.host.searches[0], emulatorWindowTitle());
    EXPECT_TRUE(bezel.host.placements.empty());

    // A size chosen before the window appears is stored at once and used when it is caught.
    bezel.item(3)->trigger();
    EXPECT_EQ(settings.read("BG", "Size", ""), "3");
    EXPECT_TRUE(bezel.host.placements.empty());

    // The next tick, within the two-second wait, catches the window and stops the timer.
    bezel.host.windowExists = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bezel.host.placements.empty(); }, 2000));
    EXPECT_FALSE(timer->isActive());
    const WId frame = bezel.frame()->winId();
    EXPECT_EQ(bezel.host.placements.back(), std::make_pair(frame, PixelRect{-3, -23, 808, 623}));
    // The frame for 800x600 is centred: (1280-800)/2 = 240 and (994-592)/2 = 201.
    EXPECT_EQ(bezel.frame()->geometry(), QRect(240, 201, 800, 592));

    const auto searches = bezel.host.searches.size();
    QTest::mouseClick(bezel.image(), Qt::LeftButton, {}, QPoint(5, 5));
    bezel.item(2)->trigger();
    EXPECT_EQ(bezel.host.searches.size(), searches) << "a held window is never searched again";
    // The first placement comes from the catch, the second from the left click, which places the
    // held window again at the same size, and the third from choosing 640x480.
    ASSERT_EQ(bezel.host.placements.size(), 3u);
    EXPECT_EQ(bezel.host.placements[1].second, (PixelRect{-3, -23, 808, 623}));
    EXPECT_EQ(bezel.host.placements[2], std::make_pair(frame, PixelRect{-3, -23, 648, 503}));
    EXPECT_EQ(bezel.frame()->geometry(), QRect(320, 261, 640, 472));
}

// The window system tells of a window with the emulator's title: it is caught and placed at
// once, not at the next tick; news of a window gone meanwhile only searches.
TEST(FormBezel, CatchesTheEmulatorWindowTheMomentTheWindowSystemTellsOfIt)
{
    MemorySettingsStore settings;
    Bezel bezel(settings, kGame, "");
    bezel.showAt(1280, 994);
    ASSERT_TRUE(bezel.host.onTopLevel) << "watched from the start";
    EXPECT_EQ(bezel.host.watchedTitle, emulatorWindowTitle());
    EXPECT_EQ(bezel.host.watchFrame, bezel.frame()->winId());
    const auto searches = bezel.host.searches.size();
    // With windowExists false, the news leads to one search and no placement.
    bezel.host.onTopLevel();  // a window that is gone by now
    EXPECT_EQ(bezel.host.searches.size(), searches + 1);
    EXPECT_TRUE(bezel.host.placements.empty());

    bezel.host.windowExists = true;
    bezel.host.onTopLevel();
    ASSERT_EQ(bezel.host.placements.size(), 1u) << "placed without waiting for the timer";
    EXPECT_EQ(bezel.host.placements[0],
              std::make_pair(bezel.frame()->winId(), PixelRect{-3, -23, 648, 503}));
    EXPECT_FALSE(bezel.child<QTimer>("Timer1")->isActive());

    ASSERT_TRUE(bezel.host.onTopLevel);
    // With the window already held, the news leads to no search.
    bezel.host.onTopLevel();  // another emulator's window
    EXPECT_EQ(bezel.host.searches.size(), searches + 2) << "a held window is never searched again";
    EXPECT_EQ(bezel.host.placements.size(), 1u);

    // Closing destroys the watch, which clears onTopLevel, and releases the held window once.
    bezel.form->close();
    EXPECT_FALSE(bezel.host.onTopLevel) << "the watch ends with the window";
    EXPECT_EQ(bezel.host.releases, 1);
}

TEST(FormBezel, PlacesTheFrameAndTheWindowInTheWindowSystemsPixels)
{
    // The window system counts the window's pixels itself (as at a scale of 2, where the
    // widget's logical size is half of them); the frame is centred in those pixels, and the caught
    // window is placed in them, at the game's resolution and with the borders measured on it.
    struct Case {
        const char* name;
        std::optional<DeviceSize> windowSize;
        FrameExtents extents;
        PixelRect frame;
        PixelRect window;
    };
    // The window rect is relative to the frame: with zero extents it is {1, 0, 640, 480}; with {2,
    // 3, 10} it becomes x 1-2 = -1, y 0-10 = -10, width 640+2+3 = 645 and height 480+10 = 490. In
    // 2560x1988 device pixels the frame sits at (2560-640)/2 = 960 and (1988-472)/2 = 758.
    const Case cases[] = {
        {"the widget's own size", std::nullopt, {}, {320, 261, 640, 472}, {1, 0, 640, 480}},
        {"the window system's count",
         DeviceSize{2560, 1988},
         {},
         {960, 758, 640, 472},
         {1, 0, 640, 480}},
        {"borders drawn by the window",
         DeviceSize{2560, 1988},
         {2, 3, 10},
         {960, 758, 640, 472},
         {-1, -10, 645, 490}},
    };
    for (const auto& c : cases) {
        MemorySettingsStore settings;
        Bezel bezel(settings, kGame, "");
        // Set before showing, because the host is asked for these values when the frame and window
        // are placed.
        bezel.host.windowSize = c.windowSize;
        bezel.host.extents = c.extents;
        bezel.host.windowExists = true;
        bezel.showAt(1280, 994);
        // Catches at once instead of waiting for the timer's tick.
        bezel.form->attachEmulatorWindow();
        const WId frame = bezel.frame()->winId();
        ASSERT_FALSE(bezel.host.framePlacements.empty()) << c.name;
        EXPECT_EQ(bezel.host.framePlacements.back(), std::make_pair(frame, c.frame)) << c.name;
        ASSERT_FALSE(bezel.host.placements.empty()) << c.name;
        EXPECT_EQ(bezel.host.placements.back(), std::make_pair(frame, c.window)) << c.name;
        const PixelRect& f = c.frame;
        EXPECT_EQ(bezel.frame()->geometry(), QRect(f.left, f.top, f.width, f.height))
            << c.name << ": at scale 1 the widget is where its window goes";
    }
}

TEST(FormBezel, EscapeIsHeldWhileShownAndClosesTheWindow)
{
    MemorySettingsStore settings;
    Bezel bezel(settings, kGame, "");
    bezel.host.windowExists = true;
    EXPECT_FALSE(bezel.host.onEscape) << "nothing is grabbed before the window shows";
    bezel.showAt(1280, 994);
    bezel.form->attachEmulatorWindow();
    ASSERT_TRUE(bezel.host.onEscape);
    // Escape is grabbed on the form's own window, not on the frame the emulator sits in.
    EXPECT_EQ(bezel.host.escapeWindow, bezel.form->winId());

    bezel.host.onEscape();  // Escape typed into the caught window
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bezel.form->isVisible(); }, 2000));
    EXPECT_EQ(bezel.host.releases, 1);
    EXPECT_FALSE(bezel.host.onEscape) << "the grab ends with the window";
}

TEST(FormBezel, EscapeClosesAndGivesTheWindowBack)
{
    MemorySettingsStore settings;
    Bezel bezel(settings, kGame, "");
    bezel.host.windowExists = true;
    bezel.showAt(1280, 994);
    bezel.form->attachEmulatorWindow();
    ASSERT_TRUE(bezel.form->holdsEmulatorWindow());

    // Escape typed into the form closes it at once, with no wait needed.
    QTest::keyClick(bezel.form.get(), Qt::Key_Escape);
    EXPECT_FALSE(bezel.form->isVisible());
    EXPECT_EQ(bezel.host.releases, 1);
    EXPECT_FALSE(bezel.form->holdsEmulatorWindow());
    EXPECT_FALSE(bezel.child<QTimer>("Timer1")->isActive()) << "nothing catches it again";
    // Destroying the closed form releases nothing more.
    bezel.form.reset();
    EXPECT_EQ(bezel.host.releases, 1);
}

// Stop Emulator below the sizes: greyed while nothing runs, its shortcut Shift+F5 with the menu
// closed, and what it runs is the stop it was given (the main window's, which closes this
// window).
TEST(FormBezel, StopEmulatorRunsTheStopItWasGivenWhileTheEmulatorRuns)
{
    MemorySettingsStore settings;
    Bezel bezel(settings, kGame, "");
    bool running = true;
    int stops = 0;
    // The first callback tells whether the emulator runs, and the second is the stop to run.
    bezel.form->setStopEmulator([&running] { return running; }, [&stops] { ++stops; });
    bezel.showAt(1280, 994);
    auto* menu = bezel.child<QMenu>("mnuMainOptions");
    auto* stop = bezel.child<QAction>("mnuStopEmulator");
    ASSERT_NE(stop, nullptr);

    QTest::mouseClick(bezel.image(), Qt::RightButton, {}, QPoint(20, 20));
    // mid(5) skips the picture item, the separator and the three sizes.
    EXPECT_EQ(shownItems(*menu).mid(5),
              (QStringList{QStringLiteral("-"), QStringLiteral("&Stop Emulator")}));
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_EQ(stop->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F5));
    stop->trigger();
    EXPECT_EQ(stops, 1);
    menu->hide();

    // The shortcut is only delivered to an active window.
    bezel.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(bezel.form.get()));
    QTest::keyClick(bezel.form.get(), Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(stops, 2) << "Shift+F5 with the menu closed";
    ASSERT_TRUE(bezel.host.onStop) << "Shift+F5 is grabbed with Escape";
    bezel.host.onStop();  // typed into the caught window
    // A stop coming from the grab may run later from the event loop, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&stops] { return stops == 3; }, 2000));

    running = false;
    QTest::mouseClick(bezel.image(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_FALSE(stop->isEnabled()) << "greyed once the emulator has ended";
    menu->hide();
    QTest::keyClick(bezel.form.get(), Qt::Key_F5, Qt::ShiftModifier);
    bezel.host.onStop();
    // A short wait lets any stop still queued run before checking that none did.
    QTest::qWait(50);
    EXPECT_EQ(stops, 3) << "a greyed item's shortcut does nothing";
}

TEST(FormBezel, ClosingWhileSearchingReleasesNothing)
{
    MemorySettingsStore settings;
    Bezel bezel(settings, kGame, "");
    bezel.showAt(800, 600);
    bezel.form->close();
    // Closing stops the retry timer, and with nothing held there is nothing to release.
    EXPECT_FALSE(bezel.child<QTimer>("Timer1")->isActive());
    EXPECT_EQ(bezel.host.releases, 0);
}

TEST(OpenDialogFilter, PairsBecomeQtNameFilters)
{
    // Filters come as "name|pattern" pairs and ';' becomes a space; a trailing '|' is dropped, and
    // a name with no pattern, like an empty string, yields no filter.
    const std::pair<std::string, QStringList> cases[] = {
        {"Graphic Files (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp",
         {QStringLiteral("Graphic Files (*.jpg *.gif *.bmp)")}},
        {"Graphic Files (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp|",
         {QStringLiteral("Graphic Files (*.jpg *.gif *.bmp)")}},
        {"Pictures|*.jpg|All Files (*.*)|*.*",
         {QStringLiteral("Pictures (*.jpg)"), QStringLiteral("All Files (*.*)")}},
        {"Odd|", {}},
        {"", {}},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(openDialogFilters(filter), expected) << filter;
}

// Runs check on the open-file dialog once it is up; check then closes it.
void whenDialogOpens(std::function<void(QFileDialog*)> check)
{
    // OpenDialog runs its own modal loop and blocks, so a timer firing inside that loop every 10
    // ms is what finds the dialog.
    auto* poll = new QTimer;
    // The timer is the connection's context, so the connection ends when the timer is deleted.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, check] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            check(dialog);
        }
    });
    poll->start(10);
}

TEST(OpenDialog, OffersExistingPicturesAndReturnsTheChosenPath)
{
    TempFolder folder;
    // A file name with non-ASCII bytes checks that the path comes back unchanged.
    const std::string picture = writePicture(folder, "art/caf\xc3\xa9.bmp", Qt::red);
    whenDialogOpens([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open Background Graphic"));
        EXPECT_EQ(dialog->nameFilters(),
                  QStringList{QStringLiteral("Graphic Files (*.jpg *.gif *.bmp)")});
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        // The start folder is passed with a trailing '/', which the dialog's directory lacks, so
        // one is added before comparing.
        EXPECT_EQ(dialog->directory().absolutePath() + QLatin1Char('/'),
                  QString::fromStdString(folder / "art/"));
        dialog->selectFile(QString::fromStdString(picture));
        static_cast<QDialog*>(dialog)->accept();  // public in QDialog
    });
    EXPECT_EQ(OpenDialog(nullptr, "Graphic Files (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp",
                         "Open Background Graphic", folder / "art/"),
              picture);

    // A rejected dialog makes OpenDialog return "".
    whenDialogOpens([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(OpenDialog(nullptr, "Graphic Files (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp",
                         "Open Background Graphic", folder / "art/"),
              "");
}

}  // namespace
}  // namespace kolv::ui

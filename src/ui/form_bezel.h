#pragma once
// formBezel: the background graphic window. A maximised black window shows the game's artwork
// stretched over all of it and hosts the running emulator's own window in a centred frame, so
// that the borders the emulator's window draws itself lie outside the frame. Escape closes it
// wherever the keyboard focus is inside it, in the emulator's window too, which never gets that
// key. It remembers the picture of each game and the size for all games in section "BG" of the
// settings store.

#include "bezel/bezel_geometry.h"
#include "bezel/bezel_layout.h"
#include "common/run_log.h"
#include "platform/x11_window_host.h"
#include "settings/settings_store.h"

#include <QDialog>
#include <QIcon>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QImage;
class QLabel;
class QMenu;
class QTimer;

namespace kolv {
class PictureLoader;
}

namespace kolv::ui {

// The filter text of OpenDialog, description and pattern pairs separated by "|" with patterns
// separated by ";", as QFileDialog's name filters: "Graphic Files (*.jpg *.gif *.bmp)".
// A description without a pattern is dropped.
QStringList openDialogFilters(const std::string& filter);

// Shows the open-file dialog for an existing file, owned by owner, titled title and opened in
// initialFolder (empty: the platform's default). The filter and title are the program's own
// texts, in UTF-8. Returns the full path chosen as the file system's bytes, or "" when the
// user cancels.
std::string OpenDialog(QWidget* owner, const std::string& filter, const std::string& title,
                       const std::string& initialFolder);

// What the window calls to let the user choose a picture; OpenDialog in the program.
using PictureChooser =
    std::function<std::string(QWidget* owner, const std::string& filter, const std::string& title,
                              const std::string& initialFolder)>;

class FormBezel : public QDialog {
    Q_OBJECT
public:
    // gameLine is the main window's selected game line, currentScreenshotPath the path of the
    // picture last given to its screenshot area (the default background).
    FormBezel(std::string gameLine, std::string currentScreenshotPath, SettingsStore& settings,
              const QIcon& icon, QWidget* parent = nullptr);
    // With the window system and the picture chooser replaced (tests).
    FormBezel(std::string gameLine, std::string currentScreenshotPath, SettingsStore& settings,
              const QIcon& icon, std::unique_ptr<EmulatorWindowHost> host, PictureChooser chooser,
              QWidget* parent = nullptr);
    ~FormBezel() override;

    // Where a picture that cannot be decoded is noted.
    void setLog(RunLog log);
    // "&Stop Emulator" (Shift+F5) below the pop-up menu's items, enabled while running() says
    // an emulator runs; it calls stop, the main window's stop, which closes this window too.
    // Without both the item stays hidden.
    void setStopEmulator(std::function<bool()> running, std::function<void()> stop);
    // True while the picture asked for is still being decoded.
    bool decodingPicture() const;

    // Performs the pop-up menu's item at index, as a click on mnuOptions(index) does.
    void clickMenuItem(int index);
    // Lays out the window, catches the emulator's window when none is held yet, and places the
    // held one in the frame; once a window is held the retry timer stops.
    void attachEmulatorWindow();

    BezelSize chosenSize() const { return m_size; }
    bool holdsEmulatorWindow() const { return m_host->holdsWindow(); }

    // Every way of closing ends here; the emulator's window is given back first.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Shift+F10 and the Menu key open the menu, as the right mouse button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow(const QIcon& icon);
    void buildMenu();
    void buildStopItem();
    void refreshStopItem();
    void load();
    BezelGeometry placement(FrameExtents extents) const;
    void layOut();
    void choosePicture();
    void chooseSize(int index);
    // Shows the picture at path, stretched over the window, once it is decoded off the window's
    // thread; one that cannot be decoded leaves what shows.
    void loadPicture(const std::string& path);
    void showPicture(const QImage& picture);
    // After a change of the window's size: the picture stretched anew.
    void fitPictureToWindow();
    QSize deviceSize() const;
    void releaseEmulatorWindow();

    std::string m_gameLine;
    std::string m_screenshotPath;
    SettingsStore& m_settings;
    std::unique_ptr<EmulatorWindowHost> m_host;
    PictureChooser m_chooser;
    std::unique_ptr<EscapeGrab> m_escape;    // while the window is shown
    std::unique_ptr<TopLevelWatch> m_watch;  // while no window is held

    BezelSize m_size;
    std::string m_picturePath;  // the picture asked for last
    QSize m_requestedSize;      // the window's size in pixels when it was asked for
    QLabel* m_image = nullptr;  // Image1
    PictureLoader* m_pictures = nullptr;
    QWidget* m_picture = nullptr;                    // Picture1
    QTimer* m_timer = nullptr;                       // Timer1
    QMenu* m_menu = nullptr;                         // mnuMainOptions
    std::array<QAction*, kMenuItemCount> m_items{};  // mnuOptions(0) to mnuOptions(4)
    QAction* m_stopSeparator = nullptr;
    QAction* m_stopEmulator = nullptr;  // mnuStopEmulator
    std::function<bool()> m_emulatorRunning;
    std::function<void()> m_stop;
};

}  // namespace kolv::ui

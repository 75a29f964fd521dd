#pragma once
// formMain, "Kolv Front-End 2.02": the game list, Play, the renderer choice, three switches,
// the credit lines and the screenshot area, with the menus that open the settings dialogs.
// Constructing it runs the start-up; closing it stores its state.

#include "app/form_main_services.h"
#include "app/slide_pacing.h"
#include "catalogue/game_list.h"
#include "common/case_insensitive.h"
#include "common/clock.h"
#include "input/pad_navigation.h"
#include "settings/settings_store.h"
#include "slideshow/slideshow.h"
#include "startup/emulator_folder_question.h"
#include "startup/startup.h"
#include "ui/twips.h"

#include <QIcon>
#include <QMainWindow>

#include <array>
#include <memory>
#include <string>

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace kolv::ui {
class ClickableLabel;
class InputBlocker;
class SwitchButton;
}  // namespace kolv::ui

namespace kolv::app {

class GameCombo;
class PadWatch;
class ScreenshotView;

class FormMain final : public QMainWindow {
    Q_OBJECT
public:
    // ownFolder: the front end's own folder, AppPath when the settings name none.
    FormMain(SettingsStore& settings, const std::string& ownFolder, const Clock& clock,
             FormMainServices services, QWidget* parent = nullptr);
    ~FormMain() override;

    // What the other windows read.
    // Empty while there is no emulator folder (a first run whose chooser was cancelled).
    const std::string& appPath() const { return m_appPath; }
    // Kolv.exe as found in the emulator folder (its own letter case); empty without a folder.
    const std::string& exePath() const { return m_exePath; }
    const std::string& kolvVer() const { return m_kolvVer; }
    std::string gameLine() const;
    bool gameSettingOn() const;
    GameContext gameContext() const;
    const std::string& currentScreenshotPath() const { return m_slideshow.currentPath(); }
    RendererOption selectedRenderer() const;
    // True during the wait after a launch, while the window takes no input.
    bool launchPending() const;
    // True once "Emulator Folder..." stored a new folder and closed the window: the program
    // starts again, as the folder is fixed for the life of a process.
    bool restartRequested() const { return m_restartRequested; }

    // While Wine makes its prefix, a line over the picture area says so.
    void setWinePreparing(bool preparing);

    // Stop Emulator: ends the emulator that KolvFE started, when it still runs (the background
    // window closes first), writes how it ended into the run's log and brings this window back
    // to the front with its game still selected. The File menu, Shift+F5, the background
    // window's menu and the question at Play all come here; nothing else ever ends it.
    void stopEmulator();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Layout (form_main_layout.cpp).
    void buildControls();
    void buildMenus();
    void connectControls();

    // How the emulator in appPath names our paths in its files.
    PathForEmulator pathFormFor(const std::string& appPath) const;

    // Start-up (form_main.cpp).
    void runStartUp(const std::string& ownFolder);
    void applyStartUp(const StartupState& state);
    std::vector<std::string> fillGames(const std::string& appPath, std::string_view version);
    void FillGameList();
    void updateListAvailability();

    // The emulator folder when nothing tells it, and "Emulator Folder..."
    // (form_main_emulator_folder.cpp).
    StartFolder settleStartFolder(const std::string& ownFolder);
    void applyNoEmulatorFolder();
    bool hasEmulatorFolder() const;
    void onEmulatorFolder();
    EmulatorFolderQuestion emulatorFolderQuestion(const std::string& startFolder);

    // Selection and slideshow.
    void onGameSelected();
    void onSlideshowTick();
    void onPictureSettled(qint64 spentMs);
    void setClientHeight(bool hasPicture);
    // The notice over the picture area: how to choose an emulator folder, Wine's preparation.
    void updateNotice();
    // The notice's strip at the top of the picture area: two lines of text.
    static constexpr int kNoticeTwips = 600;
    // The client area is as wide as the picture area and the Play button reach.
    static constexpr int kClientWidthTwips = 4935;
    void startSlideshowTimer();

    // Commands.
    void onRendererClicked(int option);
    void onLogChanged();
    void focusGameList();
    void onVideoSetup();
    void onControllerSetup();
    void onSetup();
    void onBackgroundToggled(bool checked);
    void onAbout();
    DialogRequest dialogRequest();
    const QIcon& icon();

    // Stop Emulator and the question at Play (form_main_stop.cpp).
    void refreshStopAction();
    // False when the player cancels Play because the emulator still runs.
    bool settleRunningEmulator();

    // The pads (form_main_pad.cpp): what they ask for, as the keyboard or a click would do it.
    void startPads();
    void onPadAction(PadAction action);
    void movePadSelection(int by);

    // Launch and output (form_main_launch.cpp).
    void onPlay();
    void onLaunchWaitOver();
    void reportOutput(QWidget* owner);
    void showBackground();
    void onViewOutput();
    void onStartTrainer();

    SettingsStore& m_settings;
    const Clock& m_clock;
    FormMainServices m_services;
    QIcon m_icon;  // drawn on first use, see icon()

    std::string m_appPath;
    std::string m_exePath;
    std::string m_kolvVer;
    bool m_emulatorPresent = true;
    GameList m_gameList;
    // The roms folder's listing, kept between rebuilds while the folder is unchanged.
    FolderListingCache m_romListings;
    Slideshow m_slideshow;
    bool m_centred = false;
    bool m_restartRequested = false;
    bool m_winePreparing = false;

    // The wait after a launch.
    QTimer* m_launchWait = nullptr;
    std::unique_ptr<ui::InputBlocker> m_inputBlocker;
    std::string m_pendingOutput;
    // The launch opened the background window, which stands for the Close switch.
    bool m_framedLaunch = false;

    // The window's measures for the font in use (buildControls).
    ui::Twips m_unit;
    QWidget* m_client = nullptr;
    QFrame* m_rule = nullptr;
    GameCombo* m_cmbGames = nullptr;
    QPushButton* m_play = nullptr;
    std::array<ui::ClickableLabel*, 2> m_lblCredits{};
    QPushButton* m_btnViewOutput = nullptr;
    std::array<QPushButton*, 3> m_rendererOptions{};  // Option1 to Option3: D3D, OGL, Glide
    QButtonGroup* m_rendererGroup = nullptr;
    QLabel* m_switchesLabel = nullptr;
    ui::SwitchButton* m_chkLog = nullptr;
    ui::SwitchButton* m_chkGameSetting = nullptr;
    ui::SwitchButton* m_chkClose = nullptr;
    ScreenshotView* m_screenshot = nullptr;
    QLabel* m_lblNotice = nullptr;
    QTimer* m_tmrImages = nullptr;
    SlidePacing m_slidePacing;
    bool m_slideDecoding = false;  // the picture being decoded is the turn's next one

    PadWatch* m_pads = nullptr;

    QMenu* m_mnuFile = nullptr;
    QAction* m_mnuFileStop = nullptr;
    QAction* m_mnuFileSepStop = nullptr;
    QAction* m_mnuFileOutput = nullptr;
    QAction* m_mnuFileTrainer = nullptr;
    QAction* m_mnuFileSep1 = nullptr;
    QAction* m_mnuFileEmulatorFolder = nullptr;
    QAction* m_mnuFileSep2 = nullptr;
    QAction* m_mnuFileExit = nullptr;
    QMenu* m_mnuOptions = nullptr;
    QAction* m_mnuOptionsVideo = nullptr;
    QAction* m_mnuController = nullptr;
    QAction* m_mnuOptionsSetup = nullptr;
    QAction* m_mnuOptionsSep1 = nullptr;
    QAction* m_mnuOptionBezel = nullptr;
    QMenu* m_mnuHelp = nullptr;
    QAction* m_mnuAbout = nullptr;
    QAction* m_mnuShowLog = nullptr;
};

// The window's caption, also the title of the output check's message.
QString formMainCaption();
// The title of every other message.
QString applicationTitle();
// The notices over the picture area.
QString noEmulatorFolderNotice();
QString winePreparingNotice();

}  // namespace kolv::app

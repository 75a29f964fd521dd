#include "app/form_main.h"

#include "app/app_icon.h"
#include "app/game_combo.h"
#include "app/screenshot_view.h"
#include "catalogue/fill_game_list.h"
#include "common/files.h"
#include "config/core_settings.h"
#include "emulator/emulator_facts.h"
#include "qt_text/qt_text.h"
#include "settings/settings_keys.h"
#include "settings/settings_values.h"
#include "ui/clickable_label.h"
#include "ui/input_blocker.h"
#include "ui/switch_button.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace kolv::app {

namespace {

// The title bar, menu bar and borders that the window's fixed outer height includes; here the
// window manager draws the title bar and the menu bar is measured as it is.
constexpr int kWindowChromeTwips = 695;

}  // namespace

QString formMainCaption()
{
    return QStringLiteral("Kolv Front-End 2.02");
}

QString applicationTitle()
{
    return QLatin1String(kApplicationTitle.data(), static_cast<int>(kApplicationTitle.size()));
}

FormMain::FormMain(SettingsStore& settings, const std::string& ownFolder, const Clock& clock,
                   FormMainServices services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint),
      m_settings(settings),
      m_clock(clock),
      m_services(std::move(services))
{
    setObjectName(QStringLiteral("formMain"));
    setWindowTitle(formMainCaption());
    buildControls();
    buildMenus();
    m_launchWait = new QTimer(this);
    m_launchWait->setSingleShot(true);
    connect(m_launchWait, &QTimer::timeout, this, &FormMain::onLaunchWaitOver);
    connectControls();
    m_screenshot->setLog(m_services.log);
    connect(m_screenshot, &ScreenshotView::settled, this, &FormMain::onPictureSettled);
    setClientHeight(false);
    runStartUp(ownFolder);
    startPads();
}

FormMain::~FormMain() = default;

std::string FormMain::gameLine() const
{
    return m_cmbGames->gameLine();
}

bool FormMain::gameSettingOn() const
{
    return m_chkGameSetting->isOn();
}

GameContext FormMain::gameContext() const
{
    return GameContext{m_appPath, gameLine(), gameSettingOn(), m_services.log};
}

RendererOption FormMain::selectedRenderer() const
{
    if (m_rendererOptions[1]->isChecked())
        return RendererOption::OGL;
    if (m_rendererOptions[2]->isChecked())
        return RendererOption::Glide;
    return RendererOption::D3D;
}

bool FormMain::launchPending() const
{
    return m_launchWait->isActive();
}

// ---- Start-up ---------------------------------------------------------------------------

void FormMain::runStartUp(const std::string& ownFolder)
{
    const StartFolder start = settleStartFolder(ownFolder);
    if (start.source == StartFolder::Source::NoFolder) {
        applyNoEmulatorFolder();
        return;
    }
    StartupHooks hooks;
    hooks.rewriteCoreFile = [this](const GameContext& context, std::string_view version) {
        rewriteCoreFile(context, version, m_settings, m_clock, pathFormFor(context.appPath));
    };
    hooks.fillGameList = [this](const std::string& appPath, std::string_view version) {
        return fillGames(appPath, version);
    };
    hooks.log = m_services.log;
    StartupState state = startUp(m_settings, ownFolder, hooks);
    // A folder chosen or kept without the emulator: the user has just been told so.
    if (start.source != StartFolder::Source::Known)
        state.missingEmulatorMessage.reset();
    applyStartUp(state);
    m_services.log.line("emulator folder " + m_appPath + ", Kolv.exe version " + m_kolvVer);
}

std::vector<std::string> FormMain::fillGames(const std::string& appPath, std::string_view version)
{
    return kolv::FillGameList(m_gameList, appPath, version, m_settings, &m_romListings,
                              m_services.linuxPathOf, m_services.log)
        .lines;
}

void FormMain::applyStartUp(const StartupState& state)
{
    m_appPath = state.appPath;
    m_exePath = state.exePath;
    m_kolvVer = state.kolvVer;
    m_emulatorPresent = FileExists(m_exePath);
    if (state.missingEmulatorMessage) {
        icon();  // the message box, shown before the window, takes its icon from it
        m_services.message(this, shownText(kMissingFile).arg(fileNameText(state.exePath)),
                           applicationTitle());
    }
    m_lblCredits[0]->setText(eightBitText(state.creditLine));

    m_cmbGames->setGames(state.games, state.selectedGame);
    m_cmbGames->setEnabled(state.gameListEnabled);
    m_play->setEnabled(state.playEnabled);
    onGameSelected();

    // The plug-in was copied by the start-up already; this only shows the choice.
    m_rendererOptions[static_cast<std::size_t>(state.renderer)]->setChecked(true);
    for (std::size_t option = 0; option < m_rendererOptions.size(); ++option)
        m_rendererOptions[option]->setEnabled(state.rendererEnabled[option]);

    if (state.closeState)
        m_chkClose->setState(*state.closeState);
    if (state.gameSettingState)
        m_chkGameSetting->setState(*state.gameSettingState);
    if (state.logState)
        m_chkLog->setState(*state.logState);

    m_tmrImages->setInterval(state.shotInterval);
    if (state.shotInterval == 0)
        m_tmrImages->stop();  // 0 keeps the turn from running, also when it had just started
    m_mnuOptionBezel->setChecked(state.useBackground);
    m_mnuFileTrainer->setVisible(state.trainerVisible);
    if (state.startTrainer)
        onStartTrainer();
}

void FormMain::FillGameList()
{
    const auto games = fillGames(m_appPath, m_kolvVer);
    m_cmbGames->setGames(games, games.empty() ? -1 : 0);
    updateListAvailability();
    onGameSelected();
}

void FormMain::updateListAvailability()
{
    // After a rebuild the list and Play follow the new list, as at start-up.
    const ListAvailability offered =
        listAvailability(static_cast<std::size_t>(m_cmbGames->count()), m_emulatorPresent);
    m_cmbGames->setEnabled(offered.listEnabled);
    m_play->setEnabled(offered.playEnabled);
}

// ---- Selection and slideshow --------------------------------------------------------------

void FormMain::onGameSelected()
{
    const ShotSelection selection = m_slideshow.select(m_appPath, m_gameList, gameLine());
    m_slideDecoding = false;
    m_screenshot->showFirstOf(selection.candidates);
    m_screenshot->setAccessibleDescription(tr("Screenshot of %1").arg(m_cmbGames->currentText()));
    if (selection.timerRuns)
        startSlideshowTimer();
    else
        m_tmrImages->stop();
}

void FormMain::startSlideshowTimer()
{
    m_tmrImages->setInterval(m_slidePacing.intervalForNewTurn(m_tmrImages->interval()));
    // An interval of 0 keeps the timer from ticking (a Qt timer of 0 would fire constantly).
    if (m_tmrImages->interval() > 0)
        m_tmrImages->start();
    else
        m_tmrImages->stop();
}

void FormMain::onSlideshowTick()
{
    // The picture before is shown first: a turn never decodes faster than it shows.
    if (m_screenshot->decoding())
        return;
    if (const auto path = m_slideshow.tick()) {
        m_slideDecoding = true;
        m_screenshot->showNext(*path);
    }
}

void FormMain::onPictureSettled(qint64 spentMs)
{
    setClientHeight(m_screenshot->hasPicture());
    if (!std::exchange(m_slideDecoding, false))
        return;
    const int next = m_slidePacing.intervalAfterTick(m_tmrImages->interval(), spentMs);
    if (next != m_tmrImages->interval())
        m_tmrImages->setInterval(next);
}

void FormMain::setClientHeight(bool hasPicture)
{
    // Without a picture the picture area is folded away, all but the notice's strip.
    const int notice = !hasPicture && !m_lblNotice->isHidden() ? kNoticeTwips : 0;
    const int client = m_unit(windowHeightTwips(hasPicture) + notice - kWindowChromeTwips);
    m_client->setFixedSize(m_unit(kClientWidthTwips), client);
    setFixedSize(m_unit(kClientWidthTwips), menuBar()->sizeHint().height() + client);
}

QString noEmulatorFolderNotice()
{
    return QCoreApplication::translate("kolv::app::FormMain",
                                       "No emulator folder yet. Choose the folder that holds "
                                       "Kolv.exe with File > Emulator Folder...");
}

QString winePreparingNotice()
{
    return QCoreApplication::translate("kolv::app::FormMain",
                                       "Preparing Wine for the first start\u2026");
}

void FormMain::setWinePreparing(bool preparing)
{
    m_winePreparing = preparing;
    updateNotice();
}

void FormMain::updateNotice()
{
    QStringList lines;
    if (!hasEmulatorFolder())
        lines << noEmulatorFolderNotice();
    if (m_winePreparing)
        lines << winePreparingNotice();
    m_lblNotice->setText(lines.join(QLatin1Char('\n')));
    m_lblNotice->setHidden(lines.isEmpty());
    setClientHeight(m_screenshot->hasPicture());
}

// ---- Commands -----------------------------------------------------------------------------

void FormMain::onRendererClicked(int option)
{
    selectRendererPlugin(m_appPath, static_cast<RendererOption>(option), m_services.log);
    focusGameList();
}

void FormMain::onLogChanged()
{
    const bool on = m_chkLog->isOn();
    m_mnuFileOutput->setVisible(on);
    m_mnuFileSep1->setVisible(on);
    m_btnViewOutput->setVisible(on);
    focusGameList();
}

void FormMain::focusGameList()
{
    if (m_cmbGames->isEnabled() && isVisible())
        m_cmbGames->setFocus();
}

PathForEmulator FormMain::pathFormFor(const std::string& appPath) const
{
    return m_services.pathFormFor ? m_services.pathFormFor(appPath) : PathForEmulator{};
}

DialogRequest FormMain::dialogRequest()
{
    return DialogRequest{gameContext(), m_kolvVer, m_settings,
                         m_clock,       icon(),    pathFormFor(m_appPath)};
}

const QIcon& FormMain::icon()
{
    // Drawing the icon's letter loads a bold font that nothing else on the window uses; the
    // window is drawn first and gets its icon right after (see showEvent), or earlier when
    // something asks for the icon first.
    if (m_icon.isNull()) {
        m_icon = appIcon();
        setWindowIcon(m_icon);
    }
    return m_icon;
}

void FormMain::onVideoSetup()
{
    if (selectedRenderer() == RendererOption::Glide)
        m_services.openGlide(this, dialogRequest());
    else
        m_services.openRenderer(this, dialogRequest());
}

void FormMain::onControllerSetup()
{
    m_services.openController(this, dialogRequest());
}

void FormMain::onSetup()
{
    m_services.openCoreSettings(this, dialogRequest());
    FillGameList();
}

void FormMain::onBackgroundToggled(bool checked)
{
    writeSetting(m_settings, keys::Bezel, checked);
}

void FormMain::onAbout()
{
    const QString text = m_lblCredits[0]->text() + QStringLiteral("\r\n\r\n")
                         + tr("Written by the KolvFE team") + QStringLiteral("\r\n")
                         + eightBitText(kFrontEndHomePage);
    m_services.message(this, text, applicationTitle());
}

// ---- Window events ------------------------------------------------------------------------

void FormMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    QTimer::singleShot(0, this, [this] { icon(); });
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void FormMain::keyPressEvent(QKeyEvent* event)
{
    // Play is the default button: Enter presses it wherever the focus is.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_play->isEnabled())
            m_play->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void FormMain::closeEvent(QCloseEvent* event)
{
    // The window takes no input during the wait after a launch, its close box included.
    if (launchPending()) {
        event->ignore();
        return;
    }
    // Without an emulator folder nothing was chosen that a next start could use.
    if (!hasEmulatorFolder()) {
        event->accept();
        return;
    }
    ClosingState state;
    state.selectedGame = m_cmbGames->currentIndex();
    state.closeState = m_chkClose->state();
    state.gameSettingState = m_chkGameSetting->state();
    state.logState = m_chkLog->state();
    state.kolvVer = m_kolvVer;
    state.renderer = selectedRenderer();
    storeClosingState(m_settings, state);
    event->accept();
}

}  // namespace kolv::app

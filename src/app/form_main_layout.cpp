// The controls and menus of the main window, placed at their measures in twips, which grow
// with the font in use.
#include "app/form_main.h"
#include "app/game_combo.h"
#include "app/screenshot_view.h"
#include "emulator/emulator_facts.h"
#include "qt_text/qt_text.h"
#include "ui/button_faces.h"
#include "ui/clickable_label.h"
#include "ui/dialog_kit.h"
#include "ui/own_colours.h"
#include "ui/switch_button.h"
#include "ui/twips.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace kolv::app {

namespace {

// A rectangle in twips, in the order left, top, width, height; it becomes pixels only through the
// Twips unit passed beside it.
struct Place {
    int left, top, width, height;
};

// Names the widget so that it can be found by its object name, sets its geometry from twips
// through unit.rect, and hands the same pointer back so that making and placing a control is one
// expression.
template <typename Widget>
Widget* placed(Widget* widget, const char* name, Place place, const ui::Twips& unit)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(unit.rect(place.left, place.top, place.width, place.height));
    return widget;
}

// The font comes from the Twips unit at the given points; only the front end's credit link asks
// for underline.
QFont fontOf(const ui::Twips& unit, const char* family, double points, bool underline = false)
{
    QFont font = unit.font(QLatin1String(family), points);
    font.setUnderline(underline);
    return font;
}

// Makes one of the three renderer buttons, checkable and exclusive, showing pressed while it is
// on.
QPushButton* renderer(QWidget* parent, const char* name, const char* caption, Place place,
                      const ui::Twips& unit)
{
    // The renderers' names are the emulator's, in every language.
    auto* button = placed(new QPushButton(QLatin1String(caption), parent), name, place, unit);
    // Checkable so that the button keeps its on state between clicks instead of springing back.
    button->setCheckable(true);
    // One choice of three, like an option button, for the keyboard and a screen reader.
    button->setAutoExclusive(true);
    ui::showPressedWhenOn(button);
    return button;
}

// A switch with its tooltip and white colours of its own, shown pressed while it is on.
ui::SwitchButton* switchButton(QWidget* parent, const char* name, const QString& caption,
                               const QString& tip, Place place, const ui::Twips& unit)
{
    auto* button = placed(new ui::SwitchButton(caption, parent), name, place, unit);
    button->setToolTip(tip);
    ui::setOwnColours(button, Qt::white);
    ui::showPressedWhenOn(button);
    return button;
}

// Adds a named command at the end of the menu, so the call order below is the menu's order; the
// default empty key sequence gives no shortcut.
QAction* command(QMenu* menu, const char* name, const QString& caption, QKeySequence shortcut = {})
{
    auto* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

// Separators are named like the commands so that each can be found, and hidden, by name.
QAction* separator(QMenu* menu, const char* name)
{
    auto* action = menu->addSeparator();
    action->setObjectName(QLatin1String(name));
    return action;
}

}  // namespace

void FormMain::buildControls()
{
    // Every placed call below reads m_unit, so it is made first, from the window's font and before
    // the client gets its own.
    m_unit = ui::Twips(font());
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFont(fontOf(m_unit, "MS Sans Serif", 8.25));
    setCentralWidget(m_client);

    // The strip spans 1170 to 1455 twips (1170 + 285), under the switch row at 1200 to 1425 and
    // just above the screenshot at 1485.
    m_lblCredits[1] = placed(new ui::ClickableLabel(eightBitText(kFrontEndCredit), m_client),
                             "lblCredits_1", {-15, 1170, 4965, 285}, m_unit);
    m_lblCredits[1]->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_lblCredits[1]->setFont(fontOf(m_unit, "MS Sans Serif", 8.25, true));
    m_lblCredits[1]->setToolTip(eightBitText(kFrontEndHomePage));
    ui::setOwnColours(m_lblCredits[1], Qt::white, QColor(0, 0, 0xC0));

    // Starting at -75 with a height of 120, only its lowest 45 twips show: a sunken rule along the
    // top of the client.
    m_rule = placed(new QFrame(m_client), "Frame1", {-30, -75, 4965, 120}, m_unit);
    m_rule->setFrameStyle(QFrame::Box | QFrame::Sunken);

    m_cmbGames = placed(new GameCombo(m_client), "cmbGames", {30, 165, 3705, 360}, m_unit);
    m_cmbGames->setFont(fontOf(m_unit, "MS Sans Serif", 9.75));
    m_cmbGames->setAccessibleName(tr("Game"));

    // The list ends at 3735 (30 + 3705), where Play begins; Play ends at 4935, the rule's right
    // edge.
    m_play =
        placed(new QPushButton(tr("Play"), m_client), "Command1", {3735, 165, 1200, 360}, m_unit);
    // Enter in the main window presses Play.
    m_play->setDefault(true);

    // Made empty: its text is the emulator's credit line, set once the version is known, as
    // applyNoEmulatorFolder does.
    m_lblCredits[0] =
        placed(new ui::ClickableLabel(m_client), "lblCredits_0", {45, 570, 3915, 600}, m_unit);
    m_lblCredits[0]->setWordWrap(true);
    m_lblCredits[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The tooltip is also the address a click opens, through the handler in connectControls.
    m_lblCredits[0]->setToolTip(eightBitText(kEmulatorHomePage));
    ui::setOwnTextColour(m_lblCredits[0], QColor(0x40, 0x40, 0x40));

    m_btnViewOutput = placed(new QPushButton(tr("View Output"), m_client), "btnViewOutput",
                             {3720, 540, 1215, 300}, m_unit);
    m_btnViewOutput->hide();

    // Their positions here are their ids in the group below: D3D 0, OGL 1, Glide 2.
    m_rendererOptions = {renderer(m_client, "Option1", "D3D", {2490, 915, 870, 225}, m_unit),
                         renderer(m_client, "Option2", "OGL", {3345, 915, 810, 225}, m_unit),
                         renderer(m_client, "Option3", "Glide", {4140, 915, 780, 225}, m_unit)};
    m_rendererGroup = new QButtonGroup(this);
    m_rendererGroup->setExclusive(true);
    // The id given with each button is the one idClicked passes to onRendererClicked.
    for (int option = 0; option < 3; ++option)
        m_rendererGroup->addButton(m_rendererOptions[static_cast<std::size_t>(option)], option);

    m_switchesLabel =
        placed(new QLabel(tr("Switches:"), m_client), "Label1", {1875, 1230, 585, 180}, m_unit);
    m_switchesLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_switchesLabel->setFont(fontOf(m_unit, "Arial", 6.75));
    ui::setOwnColours(m_switchesLabel, Qt::white);

    m_chkLog = switchButton(m_client, "chkLog", tr("Log"),
                            tr("Store DOS output to output.txt. Press 'Play' then 'View Output'"),
                            {2475, 1200, 480, 225}, m_unit);
    m_chkGameSetting = switchButton(m_client, "chkGameSetting", tr("Game Setting"),
                                    tr("Use configutation files specific for the selected game"),
                                    {2940, 1200, 1470, 225}, m_unit);
    m_chkClose = switchButton(m_client, "chkClose", tr("&Close"),
                              tr("Close the frontend when you click Play button"),
                              {4395, 1200, 525, 225}, m_unit);

    // From 1485 down 3240 twips, so the picture ends at 4725, the bottom of the client.
    m_screenshot =
        placed(new ScreenshotView(m_client), "Image1", {0, 1485, kClientWidthTwips, 3240}, m_unit);
    m_screenshot->setToolTip(tr("Click to start"));
    m_screenshot->setAccessibleName(tr("Screenshot"));

    // Over the top of the picture area; shown only while it has something to say.
    m_lblNotice = placed(new QLabel(m_client), "lblNotice",
                         {0, 1485, kClientWidthTwips, kNoticeTwips}, m_unit);
    m_lblNotice->setWordWrap(true);
    m_lblNotice->setAlignment(Qt::AlignCenter);
    // Plain text, so file names or messages are never read as rich text.
    m_lblNotice->setTextFormat(Qt::PlainText);
    ui::setOwnColours(m_lblNotice, Qt::white);
    m_lblNotice->hide();

    // onPlay stops this timer before a launch; it starts with the setting's default interval.
    m_tmrImages = new QTimer(this);
    m_tmrImages->setObjectName(QStringLiteral("tmrImages"));
    m_tmrImages->setInterval(keys::ShotInterval.defaultValue());
    // The credit strip is made first so that the switches stand on it; Tab still goes down the
    // window row by row.
    ui::setTabOrderByScreen(*m_client);
}

void FormMain::buildMenus()
{
    m_mnuFile = menuBar()->addMenu(tr("&File"));
    m_mnuFile->setObjectName(QStringLiteral("mnuFile"));
    m_mnuFileStop = command(m_mnuFile, "mnuFileStop", tr("&Stop Emulator"),
                            QKeySequence(Qt::SHIFT | Qt::Key_F5));
    m_mnuFileStop->setEnabled(false);  // nothing that KolvFE started runs yet
    m_mnuFileSepStop = separator(m_mnuFile, "mnuFileSepStop");
    m_mnuFileOutput = command(m_mnuFile, "mnuFileOutput", tr("View Output File..."),
                              QKeySequence(Qt::CTRL | Qt::Key_O));
    m_mnuFileTrainer = command(m_mnuFile, "mnuFileTrainer", tr("Start Trainer"),
                               QKeySequence(Qt::CTRL | Qt::Key_T));
    m_mnuFileSep1 = separator(m_mnuFile, "mnuFileSep1");
    m_mnuFileEmulatorFolder =
        command(m_mnuFile, "mnuFileEmulatorFolder", tr("&Emulator Folder..."));
    m_mnuFileSep2 = separator(m_mnuFile, "mnuFileSep2");
    m_mnuFileExit = command(m_mnuFile, "mnuFileExit", tr("E&xit"));
    // These three stay built and connected but are not shown in the menu.
    for (QAction* hidden : {m_mnuFileOutput, m_mnuFileTrainer, m_mnuFileSep1})
        hidden->setVisible(false);

    m_mnuOptions = menuBar()->addMenu(tr("&Options"));
    m_mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    m_mnuOptionsVideo =
        command(m_mnuOptions, "mnuOptionsVideo", tr("&Video Setup..."), QKeySequence(Qt::Key_F2));
    m_mnuController = command(m_mnuOptions, "mnuController", tr("&Controller Setup..."),
                              QKeySequence(Qt::Key_F3));
    m_mnuOptionsSetup =
        command(m_mnuOptions, "mnuOptionsSetup", tr("&Setup..."), QKeySequence(Qt::Key_F8));
    m_mnuOptionsSep1 = separator(m_mnuOptions, "mnuOptionsSep1");
    m_mnuOptionBezel = command(m_mnuOptions, "mnuOptionBezel", tr("&Use Background Graphic"));
    // onPlay frames a launch only while this is both checked and enabled, so a stored check has no
    // effect while it is disabled.
    m_mnuOptionBezel->setCheckable(true);
    // Where the emulator's window cannot be caught, the command stays off and says why; the
    // stored choice is kept for a start where it can.
    if (!m_services.backgroundUnavailable.isEmpty()) {
        m_mnuOptionBezel->setEnabled(false);
        m_mnuOptionBezel->setToolTip(m_services.backgroundUnavailable);
        // A menu shows its actions' tooltips only when asked to.
        m_mnuOptions->setToolTipsVisible(true);
    }

    m_mnuHelp = menuBar()->addMenu(tr("&Help"));
    m_mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    m_mnuAbout = command(m_mnuHelp, "mnuAbout", tr("&About Kolv..."), QKeySequence(Qt::Key_F1));
    m_mnuShowLog = command(m_mnuHelp, "mnuShowLog", tr("Show &Log"));
    // Shown only when the services hold a log viewer; the overload of desktopServices that takes a
    // log sets one, the other does not.
    m_mnuShowLog->setVisible(static_cast<bool>(m_services.showLog));
}

void FormMain::connectControls()
{
    connect(m_cmbGames, &QComboBox::currentIndexChanged, this, &FormMain::onGameSelected);
    connect(m_play, &QPushButton::clicked, this, &FormMain::onPlay);
    // A click on the picture is a press of Play; onPlay ignores it while Play is disabled.
    connect(m_screenshot, &ScreenshotView::clicked, this, &FormMain::onPlay);
    connect(m_tmrImages, &QTimer::timeout, this, &FormMain::onSlideshowTick);
    connect(m_rendererGroup, &QButtonGroup::idClicked, this, &FormMain::onRendererClicked);
    connect(m_chkLog, &ui::SwitchButton::stateChanged, this, &FormMain::onLogChanged);
    // After either switch is clicked, focus goes back to the game list.
    connect(m_chkGameSetting, &QPushButton::clicked, this, &FormMain::focusGameList);
    connect(m_chkClose, &QPushButton::clicked, this, &FormMain::focusGameList);
    connect(m_btnViewOutput, &QPushButton::clicked, this, &FormMain::onViewOutput);
    // Each credit label opens the address held in its own tooltip, read at click time.
    for (ui::ClickableLabel* label : m_lblCredits) {
        connect(label, &ui::ClickableLabel::clicked, this,
                [this, label] { m_services.openAddress(label->toolTip().toStdString()); });
    }

    connect(m_mnuFileStop, &QAction::triggered, this, &FormMain::stopEmulator);
    // Stop Emulator's state is asked for each time the File menu opens, since the emulator may
    // have ended meanwhile.
    connect(m_mnuFile, &QMenu::aboutToShow, this, &FormMain::refreshStopAction);
    connect(m_mnuFileOutput, &QAction::triggered, this, &FormMain::onViewOutput);
    connect(m_mnuFileTrainer, &QAction::triggered, this, &FormMain::onStartTrainer);
    connect(m_mnuFileEmulatorFolder, &QAction::triggered, this, &FormMain::onEmulatorFolder);
    // Exit takes the same path as closing the window.
    connect(m_mnuFileExit, &QAction::triggered, this, &QWidget::close);
    connect(m_mnuOptionsVideo, &QAction::triggered, this, &FormMain::onVideoSetup);
    connect(m_mnuController, &QAction::triggered, this, &FormMain::onControllerSetup);
    connect(m_mnuOptionsSetup, &QAction::triggered, this, &FormMain::onSetup);
    connect(m_mnuOptionBezel, &QAction::triggered, this, &FormMain::onBackgroundToggled);
    connect(m_mnuAbout, &QAction::triggered, this, &FormMain::onAbout);
    // The menu item is hidden without a log viewer, but the call is still guarded against an empty
    // function.
    connect(m_mnuShowLog, &QAction::triggered, this, [this] {
        if (m_services.showLog)
            m_services.showLog(this);
    });
}

}  // namespace kolv::app

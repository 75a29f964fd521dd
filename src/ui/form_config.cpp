/*
 * Builds the "Kolv Config" dialog's controls, lays them out in a grid and binds them to the
 * CoreSettings model loaded at construction. The constructor runs in a fixed order: it creates the
 * controls, makes the preset menu, places everything with visibility taken from the model, fills
 * the controls, and only then connects the user's signals. Each handler changes m_values, and
 * refresh refills the controls with their signals blocked, so filling them never calls back into
 * the model. Reset applies preset 0 and then offers every preset in a pop-up menu. Accept hands
 * the values to the model to write; Cancel only rejects.
 */
#include "ui/form_config.h"

#include "common/files.h"
#include "config/core_settings.h"
#include "emulator/detection.h"
#include "qt_text/qt_text.h"
#include "ui/accessibility.h"
#include "ui/dialog_kit.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kolv::ui {
namespace {

// Check1(0) to Check1(12); the geometry caption depends on the version and comes from the model.
constexpr std::array<const char*, kCoreCheckCount> kCoreCheckCaptions = {
    QT_TRANSLATE_NOOP("kolv::ui::FormConfig", "Use Sound"),
    QT_TRANSLATE_NOOP("kolv::ui::FormConfig", "Filter Enable"),
    QT_TRANSLATE_NOOP("kolv::ui::FormConfig", "Filter Cutoff:"),
    QT_TRANSLATE_NOOP("kolv::ui::FormConfig", "Surround Lite Enable"),
    QT_TRANSLATE_NOOP("kolv::ui::FormConfig", "Surround Lite Multiplier:"),
    QT_TRANSLATE_NOOP("kolv::ui::FormConfig", "Stereo Exciter"),
    QT_TRANSLATE_NOOP("kolv::ui::FormConfig", "Use Fast Memory"),
    QT_TRANSLATE_NOOP("kolv::ui::FormConfig", "Use Fast RAM Lookup"),
    QT_TRANSLATE_NOOP("kolv::ui::FormConfig", "Code Buffer Size:"),
    QT_TRANSLATE_NOOP("kolv::ui::FormConfig", "Use Interpreter"),
    "",
    QT_TRANSLATE_NOOP("kolv::ui::FormConfig", "Trop Buffer Size:"),
    QT_TRANSLATE_NOOP("kolv::ui::FormConfig", "Disable Self-Modifer Check"),
};

// Where each Check1 box stands: the sound column holds 0 to 5, the processor column 6 to 12.
constexpr std::array<int, kCoreCheckCount> kCheckRows = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6};
// Grid columns: the sound checks sit in 0 and their number boxes in 1, column 2 is the gap, and
// the processor checks sit in 3 with their number boxes in 4.
constexpr int kSoundColumn = 0;
constexpr int kProcessorColumn = 3;  // after the sound numbers and a gap
constexpr int kTrainerRow = 1;       // the row of "Use Fast RAM Lookup", hidden when it shows

QCheckBox* makeCheck(QWidget* parent, const QString& caption, const QString& name)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// Used only when the desktop supplies no folder chooser; QFileDialog gives an empty string when
// the user cancels.
QString systemFolderChooser(QWidget* owner, const QString& prompt, const QString& start)
{
    return QFileDialog::getExistingDirectory(owner, prompt, start, QFileDialog::ShowDirsOnly);
}

}  // namespace

// m_values is loaded in the initializer list, before any control exists, because buildControls
// reads its geometry caption and placeControls its visibility rules.
FormConfig::FormConfig(const GameContext& context, std::string kolvVer, SettingsStore& settings,
                       DialogDesktop desktop, QWidget* parent)
    : QDialog(parent),
      m_context(context),
      m_settings(settings),
      m_desktop(std::move(desktop)),
      m_values(CoreSettings::load(context, std::move(kolvVer), settings))
{
    setUpSettingsWindow(*this, QStringLiteral("formConfig"), tr("Kolv Config"));

    // placeControls needs the widgets from buildControls, and connectControls comes last, so the
    // first refresh fills the controls while no handler is bound.
    buildControls();
    buildMenu();
    placeControls();
    refresh();
    connectControls();
}

void FormConfig::buildControls()
{
    // Measures in twips, grown with the font in use.
    const Twips unit(font());
    for (std::size_t i = 0; i < m_check.size(); ++i) {
        m_check[i] = makeCheck(this, tr(kCoreCheckCaptions[i]), QStringLiteral("Check1_%1").arg(i));
    }
    // Replaces the empty entry that the caption table holds for this box.
    m_check[static_cast<std::size_t>(CoreCheck::Geometry)]->setText(
        shownText(m_values.geometryCaption()));

    for (std::size_t n = 0; n < m_number.size(); ++n) {
        auto* box = new QLineEdit(this);
        // The name carries the check index taken from kCoreNumbers, not n, so the first box is
        // Text1_2 rather than Text1_0.
        box->setObjectName(QStringLiteral("Text1_%1").arg(static_cast<int>(kCoreNumbers[n])));
        makeNumberBox(box, CoreSettings::typing(kCoreNumbers[n]));
        m_number[n] = box;
    }

    m_pathLabel = new QLabel(tr("Roms directory:"), this);
    m_pathLabel->setObjectName(QStringLiteral("Label1"));
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("txtPath"));
    m_path->setMinimumWidth(unit(4800));
    selectAllOnFocus(m_path);
    m_browse = makeButton(this, "Command3", QStringLiteral("..."));
    m_browse->setFixedWidth(unit(375));

    m_listAvailable = makeCheck(this, tr("List Only Available Roms"), QStringLiteral("Check2"));
    m_trainer = makeCheck(this, tr("Auto Start Trainer"), QStringLiteral("Check3"));

    m_reset = makeButton(this, "Command4", tr("Reset to Default"));
    m_accept = makeButton(this, "Command1", tr("Accept"));
    m_accept->setDefault(true);
    m_cancel = makeButton(this, "Command2", tr("Cancel"));
}

void FormConfig::buildMenu()
{
    m_defaults = new QMenu(this);
    m_defaults->setObjectName(QStringLiteral("mnuDefaults"));
    for (int preset = 0; preset < kCorePresetCount; ++preset) {
        QAction* entry = m_defaults->addAction(shownText(corePresetCaption(preset)));
        entry->setObjectName(QStringLiteral("mnuDefault_%1").arg(preset));
        // Each entry captures its preset by value; choosing it replaces the values with that
        // preset and refills the controls.
        connect(entry, &QAction::triggered, this, [this, preset] {
            m_values.applyPreset(preset);
            refresh();
        });
    }
}

void FormConfig::placeControls()
{
    // Measures in twips, grown with the font in use.
    const Twips unit(font());
    auto* grid = new QGridLayout;
    // Column 2 holds no widget; this minimum width is the only thing that opens the gap between
    // the two halves.
    grid->setColumnMinimumWidth(kProcessorColumn - 1, unit(240));
    for (std::size_t i = 0; i < m_check.size(); ++i) {
        const auto which = static_cast<CoreCheck>(i);
        // Checks before FastMemory go in the sound column and the rest in the processor column,
        // each on the row kCheckRows gives.
        const int column =
            i < static_cast<std::size_t>(CoreCheck::FastMemory) ? kSoundColumn : kProcessorColumn;
        int row = kCheckRows[i];
        // Alone in the processor column, the geometry switch moves up to its first row.
        if (which == CoreCheck::Geometry && !m_values.hasProcessorOptions())
            row = 0;
        grid->addWidget(m_check[i], row, column);
        m_check[i]->setVisible(m_values.isShown(which));
    }
    for (std::size_t n = 0; n < m_number.size(); ++n) {
        const auto mark = static_cast<std::size_t>(markOf(kCoreNumbers[n]));
        // A number box takes the row of the check that marks it, one column to the right: for a
        // box marked by Check1(8) that is row kCheckRows[8] = 2 and column 3 + 1 = 4.
        const int column =
            (mark < static_cast<std::size_t>(CoreCheck::FastMemory) ? kSoundColumn
                                                                    : kProcessorColumn)
            + 1;
        grid->addWidget(m_number[n], kCheckRows[mark], column, Qt::AlignLeft);
        m_number[n]->setVisible(m_values.isShown(kCoreNumbers[n]));
    }
    // The trainer switch shares its place with "Use Fast RAM Lookup", which it is never shown
    // beside (only version "0.5" shows that one).
    grid->addWidget(m_trainer, kTrainerRow, kProcessorColumn);
    // Unlike the other controls, the trainer switch's visibility comes from the application path
    // and version, not from the model's isShown.
    m_trainer->setVisible(trainerOffered(m_values.appPath(), m_values.kolvVer()));

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_browse);

    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addSpacing(unit(120));
    column->addWidget(m_pathLabel);
    column->addLayout(pathRow);
    column->addWidget(m_listAvailable);
    addRuleAndButtons(*column, this, {m_reset}, {m_accept, m_cancel});
    // SetFixedSize holds the dialog at the layout's size hint, so the user cannot resize it and it
    // follows the controls that are shown.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Tab order and accessible names depend on final positions and neighbours, so both run after
    // every widget is placed.
    setTabOrderByScreen(*this);
    nameFromNeighbours(*this);
}

void FormConfig::connectControls()
{
    const Binder bind(this, [this] { refresh(); });
    for (std::size_t i = 0; i < m_check.size(); ++i)
        bind.clicked(m_check[i],
                     [this, i](bool on) { m_values.setCheck(static_cast<CoreCheck>(i), on); });
    for (std::size_t n = 0; n < m_number.size(); ++n) {
        bind.edited(m_number[n], [this, n](const QString& text) {
            m_values.editNumber(kCoreNumbers[n], eightBitBytes(text));
        });
    }
    bind.edited(m_path,
                [this](const QString& text) { m_values.setRomsDirectory(fileNameBytes(text)); });
    bind.clicked(m_listAvailable, [this](bool on) { m_values.setListAvailableGames(on); });
    bind.clicked(m_trainer, [this](bool on) { m_values.setStartTrainer(on); });
    // A cancelled chooser gives no folder, which changes nothing.
    bind.pressed(m_browse, [this] {
        const QString chosen = BrowseFolder(tr("Select the desired folder:"));
        m_values.chooseFolder(fileNameBytes(chosen));
    });
    connect(m_reset, &QPushButton::clicked, this, &FormConfig::onReset);
    connect(m_accept, &QPushButton::clicked, this, &FormConfig::onAccept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FormConfig::refresh()
{
    // Without these blockers, setChecked and the text updates would fire the bound handlers, which
    // write back into the model and refresh again.
    const SignalBlockers checks(m_check);
    const SignalBlockers numbers(m_number);
    const SignalBlockers others{m_path, m_listAvailable, m_trainer};
    for (std::size_t i = 0; i < m_check.size(); ++i)
        m_check[i]->setChecked(m_values.check(static_cast<CoreCheck>(i)));
    for (std::size_t n = 0; n < m_number.size(); ++n)
        showText(m_number[n], eightBitText(m_values.number(kCoreNumbers[n])));
    showText(m_path, fileNameText(m_values.romsDirectory()));
    m_listAvailable->setChecked(m_values.listAvailableGames());
    m_trainer->setChecked(m_values.startTrainer());
}

QString FormConfig::BrowseFolder(const QString& prompt)
{
    // Starts the chooser at the roms folder, or at its nearest parent that exists when the folder
    // itself is gone.
    const QString start = fileNameText(nearestExistingFolder(m_values.romsDirectory()));
    return m_desktop.chooseFolder ? m_desktop.chooseFolder(this, prompt, start)
                                  : systemFolderChooser(this, prompt, start);
}

void FormConfig::onReset()
{
    // The first preset is applied before the menu opens, so the values are already reset whatever
    // the user picks.
    m_values.applyPreset(0);
    refresh();
    // Closing the menu without a choice leaves the first preset in place.
    m_defaults->exec(m_reset->mapToGlobal(QPoint(0, m_reset->height())));
}

void FormConfig::onAccept()
{
    // Nothing here checks the result of the write; accept() closes the dialog in every case.
    m_values.accept(m_context, m_desktop.clock, m_settings, m_desktop.pathForEmulator);
    accept();
}

}  // namespace kolv::ui

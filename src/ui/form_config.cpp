#include "ui/form_config.h"

#include "config/core_settings_file.h"
#include "ui/settings_window.h"
#include "ui/twips.h"

#include <algorithm>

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
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace kolv::ui {
namespace {

// Check1(0) to Check1(12); the geometry caption depends on the version and comes from the model.
constexpr std::array<const char*, kCoreCheckCount> kCheckCaptions = {
    "Use Sound",          "Filter Enable",       "Filter Cutoff:",
    "Surround Lite Enable", "Surround Lite Multiplier:", "Stereo Exciter",
    "Use Fast Memory",    "Use Fast RAM Lookup", "Code Buffer Size:",
    "Use Interpreter",    "",                    "Trop Buffer Size:",
    "Disable Self-Modifer Check"};

// Where each Check1 box stands: the sound column holds 0 to 5, the processor column 6 to 12.
constexpr std::array<int, kCoreCheckCount> kCheckRows = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6};
constexpr int kSoundColumn = 0;
constexpr int kProcessorColumn = 3;  // after the sound numbers and a gap
constexpr int kTrainerRow = 1;       // the row of "Use Fast RAM Lookup", hidden when it shows

// How many characters a user may type into each number box, in kCoreNumbers order.
constexpr std::array<int, kCoreNumbers.size()> kTypingLimits = {5, 4, 4, 4};

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string bytes(const QString& text)
{
    return text.toLatin1().toStdString();
}

void showChecked(QCheckBox* box, bool on)
{
    const QSignalBlocker blocker(box);
    box->setChecked(on);
}

void showText(QLineEdit* edit, const QString& text)
{
    // Replacing equal text would move the cursor while the user types.
    const QSignalBlocker blocker(edit);
    if (edit->text() != text)
        edit->setText(text);
}

QCheckBox* makeCheck(QWidget* parent, const QString& caption, const QString& name)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QString systemFolderChooser(QWidget* owner, const QString& prompt)
{
    // The chooser starts at the desktop, as no folder is given to start from.
    return QFileDialog::getExistingDirectory(
        owner, prompt, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
        QFileDialog::ShowDirsOnly);
}

}  // namespace

FormConfig::FormConfig(const GameContext& context, std::string kolvVer, SettingsStore& settings,
                       const Clock& clock, QWidget* parent)
    : QDialog(parent),
      m_context(context),
      m_settings(settings),
      m_clock(clock),
      m_values(loadCoreSettings(context, std::move(kolvVer), settings)),
      m_chooser(systemFolderChooser)
{
    setUpSettingsWindow(*this, QStringLiteral("formConfig"), QStringLiteral("Kolv Config"));

    buildControls();
    buildMenu();
    placeControls();
    refresh();
    connectControls();
}

void FormConfig::buildControls()
{
    for (std::size_t i = 0; i < m_check.size(); ++i) {
        m_check[i] = makeCheck(this, QLatin1String(kCheckCaptions[i]),
                               QStringLiteral("Check1_%1").arg(i));
    }
    m_check[static_cast<std::size_t>(CoreCheck::Geometry)]->setText(
        latin1(m_values.geometryCaption()));

    for (std::size_t n = 0; n < m_number.size(); ++n) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(static_cast<int>(kCoreNumbers[n])));
        // Room for the typed digits beside the box's own frame and margins.
        const int digits =
            box->fontMetrics().horizontalAdvance(QString(kTypingLimits[n] + 1, QLatin1Char('0')));
        box->setFixedWidth(box->minimumSizeHint().width() + digits);
        box->installEventFilter(this);
        m_number[n] = box;
    }

    m_pathLabel = new QLabel(QStringLiteral("Roms directory:"), this);
    m_pathLabel->setObjectName(QStringLiteral("Label1"));
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("txtPath"));
    m_path->setMinimumWidth(twips(4800));
    m_path->installEventFilter(this);
    m_browse = makeButton(this, QStringLiteral("..."), "Command3");
    m_browse->setFixedWidth(twips(375));

    m_listAvailable = makeCheck(this, QStringLiteral("List Only Available Roms"),
                                QStringLiteral("Check2"));
    m_trainer = makeCheck(this, QStringLiteral("Auto Start Trainer"), QStringLiteral("Check3"));

    m_rule = new QFrame(this);
    m_rule->setObjectName(QStringLiteral("Frame1"));
    m_rule->setFrameShape(QFrame::HLine);
    m_rule->setFrameShadow(QFrame::Sunken);

    m_reset = makeButton(this, QStringLiteral("Reset to Default"), "Command4");
    m_accept = makeButton(this, QStringLiteral("Accept"), "Command1");
    m_accept->setDefault(true);
    m_cancel = makeButton(this, QStringLiteral("Cancel"), "Command2");
}

void FormConfig::buildMenu()
{
    m_defaults = new QMenu(this);
    m_defaults->setObjectName(QStringLiteral("mnuDefaults"));
    for (int preset = 0; preset < kCorePresetCount; ++preset) {
        QAction* entry = m_defaults->addAction(latin1(corePresetCaption(preset)));
        entry->setObjectName(QStringLiteral("mnuDefault_%1").arg(preset));
        connect(entry, &QAction::triggered, this, [this, preset] {
            m_values.applyPreset(preset);
            refresh();
        });
    }
}

void FormConfig::placeControls()
{
    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(kProcessorColumn - 1, twips(240));
    for (std::size_t i = 0; i < m_check.size(); ++i) {
        const auto which = static_cast<CoreCheck>(i);
        const int column = i < static_cast<std::size_t>(CoreCheck::FastMemory) ? kSoundColumn
                                                                               : kProcessorColumn;
        int row = kCheckRows[i];
        // Alone in the processor column, the geometry switch moves up to its first row.
        if (which == CoreCheck::Geometry && !m_values.hasProcessorOptions())
            row = 0;
        grid->addWidget(m_check[i], row, column);
        m_check[i]->setVisible(m_values.isShown(which));
    }
    for (std::size_t n = 0; n < m_number.size(); ++n) {
        const auto mark = static_cast<std::size_t>(markOf(kCoreNumbers[n]));
        const int column = (mark < static_cast<std::size_t>(CoreCheck::FastMemory)
                                ? kSoundColumn
                                : kProcessorColumn)
                           + 1;
        grid->addWidget(m_number[n], kCheckRows[mark], column, Qt::AlignLeft);
        m_number[n]->setVisible(m_values.isShown(kCoreNumbers[n]));
    }
    // The trainer switch shares its place with "Use Fast RAM Lookup", which it is never shown
    // beside (only version "0.5" shows that one).
    grid->addWidget(m_trainer, kTrainerRow, kProcessorColumn);
    m_trainer->setVisible(trainerSwitchOffered(m_values.appPath(), m_values.kolvVer()));

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_browse);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_reset);
    buttons->addStretch();
    buttons->addWidget(m_accept);
    buttons->addWidget(m_cancel);

    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addSpacing(twips(120));
    column->addWidget(m_pathLabel);
    column->addLayout(pathRow);
    column->addWidget(m_listAvailable);
    column->addWidget(m_rule);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder();
}

// Down the sound column, down the processor column, then the roms directory and the buttons;
// each number box follows its mark.
void FormConfig::setTabOrder()
{
    QList<QWidget*> order;
    for (std::size_t i = 0; i < m_check.size(); ++i) {
        order.append(m_check[i]);
        if (static_cast<CoreCheck>(i) == CoreCheck::FastRamLookup)
            order.append(m_trainer);
        const auto number = std::find_if(kCoreNumbers.begin(), kCoreNumbers.end(),
                                          [i](CoreNumber n) { return static_cast<std::size_t>(n) == i; });
        if (number != kCoreNumbers.end())
            order.append(m_number[static_cast<std::size_t>(number - kCoreNumbers.begin())]);
    }
    order.append({m_path, m_browse, m_listAvailable, m_reset, m_accept, m_cancel});
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FormConfig::connectControls()
{
    for (std::size_t i = 0; i < m_check.size(); ++i) {
        connect(m_check[i], &QCheckBox::clicked, this, [this, i](bool on) {
            m_values.setCheck(static_cast<CoreCheck>(i), on);
            refresh();
        });
    }
    for (std::size_t n = 0; n < m_number.size(); ++n) {
        connect(m_number[n], &QLineEdit::textEdited, this, [this, n](const QString& text) {
            m_values.editNumber(kCoreNumbers[n], bytes(text));
            refresh();
        });
    }
    connect(m_path, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_values.setRomsDirectory(bytes(text));
        refresh();
    });
    connect(m_listAvailable, &QCheckBox::clicked, this, [this](bool on) {
        m_values.setListAvailableGames(on);
        refresh();
    });
    connect(m_trainer, &QCheckBox::clicked, this, [this](bool on) {
        m_values.setStartTrainer(on);
        refresh();
    });
    connect(m_browse, &QPushButton::clicked, this, &FormConfig::onBrowse);
    connect(m_reset, &QPushButton::clicked, this, &FormConfig::onReset);
    connect(m_accept, &QPushButton::clicked, this, &FormConfig::onAccept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FormConfig::refresh()
{
    for (std::size_t i = 0; i < m_check.size(); ++i)
        showChecked(m_check[i], m_values.check(static_cast<CoreCheck>(i)));
    for (std::size_t n = 0; n < m_number.size(); ++n)
        showText(m_number[n], latin1(m_values.number(kCoreNumbers[n])));
    showText(m_path, latin1(m_values.romsDirectory()));
    showChecked(m_listAvailable, m_values.listAvailableGames());
    showChecked(m_trainer, m_values.startTrainer());
}

QString FormConfig::BrowseFolder(const QString& prompt)
{
    return m_chooser ? m_chooser(this, prompt) : QString();
}

void FormConfig::onBrowse()
{
    // A folder's name is passed on as the file system spells it.
    const QString chosen = BrowseFolder(QStringLiteral("Select the desired folder:"));
    m_values.chooseFolder(QFile::encodeName(chosen).toStdString());
    refresh();
}

void FormConfig::onReset()
{
    m_values.applyPreset(0);
    refresh();
    // Closing the menu without a choice leaves the first preset in place.
    m_defaults->exec(m_reset->mapToGlobal(QPoint(0, m_reset->height())));
}

void FormConfig::onAccept()
{
    acceptCoreSettings(m_values, m_context, m_settings, m_clock, m_pathForEmulator);
    accept();
}

// Number boxes take typed digits only, up to their limit; they and the path box select their
// whole text when they get the focus, so that typing replaces it.
bool FormConfig::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        edit->selectAll();
        // A click places the cursor after the focus arrives; select again once it has.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::KeyPress && edit != m_path) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Only printable characters are typing; Backspace, Enter and the editing shortcuts
        // pass as usual.
        if (typed.size() == 1 && typed.at(0).isPrint()) {
            const auto n = static_cast<std::size_t>(
                std::find(m_number.begin(), m_number.end(), edit) - m_number.begin());
            const auto kept = edit->text().size() - edit->selectedText().size();
            const char16_t c = typed.at(0).unicode();
            if (c < u'0' || c > u'9' || n >= m_number.size() || kept >= kTypingLimits[n])
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kolv::ui

/*
 * A video settings dialog bound to a GlideSettings model. The constructor builds the check boxes,
 * lists, the frame-rate box and the toggle-key lists, fills and lays them out, loads the settings
 * from the game context, shows them, then sets the tab order, the accessible names and the signal
 * connections, in that order. Each user change calls one model operation, and the Binder is given
 * refresh() as its callback. refresh() rewrites every control from the model with its signals
 * blocked, so that writing a control never calls the model again. Accept saves through the model
 * and closes; Cancel closes without saving.
 */
#include "ui/form_glide.h"

#include "input/toggle_keys.h"
#include "qt_text/qt_text.h"
#include "ui/accessibility.h"
#include "ui/dialog_kit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kolv::ui {
namespace {

// Check1 indices of the boxes that stand for a GlideBox, in GlideBox order.
constexpr int kFirstFeatureBox = 2;
// Check1 indices that are also grid rows: the frame-rate text box stands on row 6 and the
// off-screen list on row 7.
constexpr int kFrameRateBox = 6;
constexpr int kOffScreenBox = 7;

// Indexed like m_check: caption i belongs to Check1_i, which stands on grid row i.
constexpr std::array<const char*, 8> kGlideCheckCaptions = {
    QT_TRANSLATE_NOOP("kolv::ui::FormGlide", "Resolution:"),
    QT_TRANSLATE_NOOP("kolv::ui::FormGlide", "Filtering:"),
    QT_TRANSLATE_NOOP("kolv::ui::FormGlide", "Show FPS"),
    QT_TRANSLATE_NOOP("kolv::ui::FormGlide", "Frame Skipping"),
    QT_TRANSLATE_NOOP("kolv::ui::FormGlide", "Frame Limitation"),
    QT_TRANSLATE_NOOP("kolv::ui::FormGlide", "Frame Rate Detection"),
    QT_TRANSLATE_NOOP("kolv::ui::FormGlide", "Frame Rate Manual:"),
    QT_TRANSLATE_NOOP("kolv::ui::FormGlide", "Off Screen Drawing:")};

// The toggle-key lists hold about a hundred keys; opened, they show as many as 300 pixels hold.
constexpr int kOpenedListHeight = 300;

// The grid row of each feature; the toggle-key lists stand on the rows of the features they
// toggle, in GlideToggle order.
constexpr std::array<int, kGlideToggleCount> kToggleRows = {1, 2, 3, 4, 5};

// Builds a list whose positions follow the order of entries, as the model's positions for that
// setting do.
template <std::size_t N>
QComboBox* makeList(QWidget* parent, const char* name,
                    const std::array<std::string_view, N>& entries)
{
    auto* list = new CaptionedList(parent);
    list->setObjectName(QLatin1String(name));
    // The filtering modes are words a person reads; sizes and mode names are shown as they are.
    for (const std::string_view entry : entries)
        list->addItem(shownText(entry));
    return list;
}

// The simple marks show only on or off; the feature boxes show three states through showState.
void showMark(QCheckBox* check, bool on)
{
    showState(check, on ? TriState::On : TriState::Off);
}

}  // namespace

// The lists must be filled before the model is loaded and refresh() sets their positions;
// connections come last so that setting up fires no model operation.
FormGlide::FormGlide(const GameContext& context, DialogDesktop desktop, QWidget* parent)
    : QDialog(parent), m_context(context), m_desktop(std::move(desktop))
{
    setUpSettingsWindow(*this, QStringLiteral("formGlide"), tr("Glide Video Configuration"));

    buildControls();
    FillToggleKeys();
    placeControls();
    m_settings = GlideSettings::load(m_context);
    refresh();
    // After the file is read: it decides whether the off-screen drawing row is there.
    setTabOrderByScreen(*this);
    nameFromNeighbours(*this);
    connectControls();
}

void FormGlide::buildControls()
{
    // Named Check1_0 to Check1_7 like the control array.
    for (std::size_t i = 0; i < m_check.size(); ++i) {
        m_check[i] = new QCheckBox(tr(kGlideCheckCaptions[i]), this);
        m_check[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    }
    m_resolution = makeList(this, "cmbResolution", kGlideResolutions);
    m_filtering = makeList(this, "cmbFiltering", kGlideFilteringModes);
    m_offScreen = makeList(this, "cmbOffScreenDrawing", kGlideOffScreenModes);

    // Sits on row 6 beside "Frame Rate Manual:"; typing is limited by the model's
    // kFrameRateTyping.
    m_frameRate = new QLineEdit(this);
    m_frameRate->setObjectName(QStringLiteral("Text1_6"));
    makeNumberBox(m_frameRate, GlideSettings::kFrameRateTyping);

    m_toggleLabel = new QLabel(tr("Toggle Keys:"), this);
    m_toggleLabel->setObjectName(QStringLiteral("Label1"));
    // Object names count from 1 (cmbKey_1), like the accessible names.
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        m_keys[i] = new CaptionedList(this);
        m_keys[i]->setObjectName(QStringLiteral("cmbKey_%1").arg(i + 1));
        // One caption for the row: each list heard by its place in it.
        m_keys[i]->setAccessibleName(tr("Toggle Key %1").arg(i + 1));
    }

    m_reset = makeButton(this, "Command3", tr("Reset to Default"));
    m_accept = makeButton(this, "Command1", tr("Accept"));
    m_accept->setDefault(true);
    m_cancel = makeButton(this, "Command2", tr("Cancel"));
}

// Every list gets the same entries in toggleKeys() order, with the key code as each item's data,
// so the model's toggle-key values are positions in this list. Each starts on the first entry
// until refresh() sets it.
void FormGlide::FillToggleKeys()
{
    for (const ToggleKey& key : toggleKeys())
        AddToggleKey(eightBitText(key.name), key.code);
    for (QComboBox* list : m_keys) {
        list->setCurrentIndex(0);
        limitOpenedList(list, kOpenedListHeight);
    }
}

// Adds one entry to every list at once, which keeps all the lists identical.
void FormGlide::AddToggleKey(const QString& name, int code)
{
    for (QComboBox* list : m_keys)
        list->addItem(name, code);
}

// Column 0 holds the eight check boxes on rows 0 to 7, column 1 their lists and the frame-rate
// box, column 2 the "Toggle Keys:" caption and the toggle lists on rows 1 to 5.
void FormGlide::placeControls()
{
    auto* grid = new QGridLayout;
    for (int row = 0; row < static_cast<int>(m_check.size()); ++row)
        grid->addWidget(m_check[static_cast<std::size_t>(row)], row, 0);
    grid->addWidget(m_resolution, 0, 1);
    grid->addWidget(m_filtering, 1, 1);
    grid->addWidget(m_frameRate, kFrameRateBox, 1, Qt::AlignLeft);
    grid->addWidget(m_offScreen, kOffScreenBox, 1);
    grid->addWidget(m_toggleLabel, 0, 2);
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        grid->addWidget(m_keys[i], kToggleRows[i], 2);

    // Made with the dialog as parent, so it becomes the dialog's layout.
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    addRuleAndButtons(*column, this, {m_reset}, {m_accept, m_cancel});
    // Fixed size, following the off-screen drawing row as it appears.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void FormGlide::connectControls()
{
    const Binder bind(this, [this] { refresh(); });
    bind.clicked(m_check[0], [this](bool on) { m_settings.setResolutionMark(on); });
    bind.clicked(m_check[1], [this](bool on) { m_settings.setFilteringMark(on); });
    // Uses the press and not the new check state: clickBox decides the next state, which refresh()
    // then shows.
    for (std::size_t b = 0; b < kGlideBoxCount; ++b) {
        // The box's own next state is not used: the model decides what a click does.
        bind.pressed(m_check[kFirstFeatureBox + b],
                     [this, b] { m_settings.clickBox(static_cast<GlideBox>(b)); });
    }
    bind.clicked(m_check[kFrameRateBox], [this](bool on) { m_settings.setFrameRateMark(on); });
    bind.clicked(m_check[kOffScreenBox], [this](bool on) { m_settings.setOffScreenMark(on); });
    bind.chosen(m_resolution, [this](int position) { m_settings.chooseResolution(position); });
    bind.chosen(m_filtering, [this](int position) { m_settings.chooseFiltering(position); });
    bind.chosen(m_offScreen, [this](int position) { m_settings.chooseOffScreenDrawing(position); });
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        bind.chosen(m_keys[i], [this, i](int position) {
            m_settings.chooseToggleKey(static_cast<GlideToggle>(i), position);
        });
    }
    // The text reaches the model as eight-bit bytes, as frameRate() comes back through
    // eightBitText.
    bind.edited(m_frameRate,
                [this](const QString& text) { m_settings.editFrameRate(eightBitBytes(text)); });
    bind.pressed(m_reset, [this] { m_settings.resetToDefault(); });
    connect(m_accept, &QPushButton::clicked, this, &FormGlide::onAccept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Blocks the signals of every control for the whole function, so setting a position or a mark here
// calls no model operation.
void FormGlide::refresh()
{
    const SignalBlockers checks(m_check);
    const SignalBlockers keys(m_keys);
    const SignalBlockers others{m_resolution, m_filtering, m_offScreen, m_frameRate};

    showMark(m_check[0], m_settings.resolutionMark());
    m_resolution->setCurrentIndex(m_settings.resolution());
    showMark(m_check[1], m_settings.filteringMark());
    m_filtering->setCurrentIndex(m_settings.filtering());
    for (std::size_t b = 0; b < kGlideBoxCount; ++b)
        showState(m_check[kFirstFeatureBox + b], m_settings.box(static_cast<GlideBox>(b)));
    showMark(m_check[kFrameRateBox], m_settings.frameRateMark());
    showText(m_frameRate, eightBitText(m_settings.frameRate()));
    showMark(m_check[kOffScreenBox], m_settings.offScreenMark());
    m_offScreen->setCurrentIndex(m_settings.offScreenDrawing());
    // The off-screen box and its list are shown or hidden together, as the model offers that
    // setting.
    m_check[kOffScreenBox]->setVisible(m_settings.offScreenOffered());
    m_offScreen->setVisible(m_settings.offScreenOffered());
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        m_keys[i]->setCurrentIndex(m_settings.toggleKey(static_cast<GlideToggle>(i)));
}

// Saves first; accept() then closes the dialog with the accepted result.
void FormGlide::onAccept()
{
    m_settings.accept(m_context, m_desktop.clock);
    accept();
}

}  // namespace kolv::ui

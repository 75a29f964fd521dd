#include "ui/form_glide.h"

#include "input/toggle_keys.h"
#include "ui/settings_window.h"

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
constexpr int kFrameRateBox = 6;
constexpr int kOffScreenBox = 7;

constexpr std::array<const char*, 8> kCheckCaptions = {
    "Resolution:",     "Filtering:",           "Show FPS",           "Frame Skipping",
    "Frame Limitation", "Frame Rate Detection", "Frame Rate Manual:", "Off Screen Drawing:"};

// The grid row of each feature; the toggle-key lists stand on the rows of the features they
// toggle, in GlideToggle order.
constexpr std::array<int, kGlideToggleCount> kToggleRows = {1, 2, 3, 4, 5};

// The files' texts are single-byte; their display decodes them as Latin-1.
QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

template <std::size_t N>
QComboBox* makeList(QWidget* parent, const char* name,
                    const std::array<std::string_view, N>& entries)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    for (const std::string_view entry : entries)
        list->addItem(latin1(entry));
    return list;
}

void showBox(QCheckBox* check, BoxState state)
{
    // Only a grey box is three-state, so that the box itself never offers the grey state.
    check->setTristate(state == BoxState::Grey);
    check->setCheckState(state == BoxState::Grey     ? Qt::PartiallyChecked
                         : state == BoxState::Ticked ? Qt::Checked
                                                     : Qt::Unchecked);
}

void showMark(QCheckBox* check, bool on)
{
    check->setTristate(false);
    check->setChecked(on);
}

}  // namespace

FormGlide::FormGlide(const GameContext& context, const Clock& clock, QWidget* parent)
    : QDialog(parent), m_context(context), m_clock(clock)
{
    setUpSettingsWindow(*this, QStringLiteral("formGlide"),
                        QStringLiteral("Glide Video Configuration"));

    buildControls();
    FillToggleKeys();
    placeControls();
    m_settings = loadGlideSettings(m_context);
    refresh();
    connectControls();
}

void FormGlide::buildControls()
{
    for (std::size_t i = 0; i < m_check.size(); ++i) {
        m_check[i] = new QCheckBox(QLatin1String(kCheckCaptions[i]), this);
        m_check[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    }
    m_resolution = makeList(this, "cmbResolution", kGlideResolutions);
    m_filtering = makeList(this, "cmbFiltering", kGlideFilteringModes);
    m_offScreen = makeList(this, "cmbOffScreenDrawing", kGlideOffScreenModes);

    m_frameRate = new QLineEdit(this);
    m_frameRate->setObjectName(QStringLiteral("Text1_6"));
    // Room for five digits beside the box's own frame and margins.
    const int digits = m_frameRate->fontMetrics().horizontalAdvance(QStringLiteral("00000"));
    m_frameRate->setFixedWidth(m_frameRate->minimumSizeHint().width() + digits);
    m_frameRate->installEventFilter(this);

    m_toggleLabel = new QLabel(QStringLiteral("Toggle Keys:"), this);
    m_toggleLabel->setObjectName(QStringLiteral("Label1"));
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        m_keys[i] = new QComboBox(this);
        m_keys[i]->setObjectName(QStringLiteral("cmbKey_%1").arg(i + 1));
    }

    m_reset = new QPushButton(QStringLiteral("Reset to Default"), this);
    m_reset->setObjectName(QStringLiteral("Command3"));
    m_accept = new QPushButton(QStringLiteral("Accept"), this);
    m_accept->setObjectName(QStringLiteral("Command1"));
    m_accept->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("Command2"));
}

void FormGlide::FillToggleKeys()
{
    for (const ToggleKey& key : toggleKeys())
        AddToggleKey(latin1(key.name), key.code);
    for (QComboBox* list : m_keys)
        list->setCurrentIndex(0);
}

void FormGlide::AddToggleKey(const QString& name, int code)
{
    for (QComboBox* list : m_keys)
        list->addItem(name, code);
}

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

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Frame1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_reset);
    buttons->addStretch();
    buttons->addWidget(m_accept);
    buttons->addWidget(m_cancel);

    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(rule);
    column->addLayout(buttons);
    // Fixed size, following the off-screen drawing row as it appears.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void FormGlide::connectControls()
{
    connect(m_check[0], &QCheckBox::clicked, this, [this](bool on) {
        m_settings.setResolutionMark(on);
        refresh();
    });
    connect(m_check[1], &QCheckBox::clicked, this, [this](bool on) {
        m_settings.setFilteringMark(on);
        refresh();
    });
    for (std::size_t b = 0; b < kGlideBoxCount; ++b) {
        // The box's own next state is not used: the model decides what a click does.
        connect(m_check[kFirstFeatureBox + b], &QCheckBox::clicked, this, [this, b] {
            m_settings.clickBox(static_cast<GlideBox>(b));
            refresh();
        });
    }
    connect(m_check[kFrameRateBox], &QCheckBox::clicked, this, [this](bool on) {
        m_settings.setFrameRateMark(on);
        refresh();
    });
    connect(m_check[kOffScreenBox], &QCheckBox::clicked, this, [this](bool on) {
        m_settings.setOffScreenMark(on);
        refresh();
    });
    connect(m_resolution, &QComboBox::activated, this, [this](int position) {
        m_settings.chooseResolution(position);
        refresh();
    });
    connect(m_filtering, &QComboBox::activated, this, [this](int position) {
        m_settings.chooseFiltering(position);
        refresh();
    });
    connect(m_offScreen, &QComboBox::activated, this, [this](int position) {
        m_settings.chooseOffScreenDrawing(position);
        refresh();
    });
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        connect(m_keys[i], &QComboBox::activated, this, [this, i](int position) {
            m_settings.chooseToggleKey(static_cast<GlideToggle>(i), position);
            refresh();
        });
    }
    connect(m_frameRate, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_settings.editFrameRate(text.toLatin1().toStdString());
        refresh();
    });
    connect(m_reset, &QPushButton::clicked, this, [this] {
        m_settings.resetToDefault();
        refresh();
    });
    connect(m_accept, &QPushButton::clicked, this, &FormGlide::onAccept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FormGlide::refresh()
{
    std::array<QSignalBlocker, 8> checkBlockers = {
        QSignalBlocker(m_check[0]), QSignalBlocker(m_check[1]), QSignalBlocker(m_check[2]),
        QSignalBlocker(m_check[3]), QSignalBlocker(m_check[4]), QSignalBlocker(m_check[5]),
        QSignalBlocker(m_check[6]), QSignalBlocker(m_check[7])};
    const QSignalBlocker resolutionBlocker(m_resolution);
    const QSignalBlocker filteringBlocker(m_filtering);
    const QSignalBlocker offScreenBlocker(m_offScreen);
    const QSignalBlocker frameRateBlocker(m_frameRate);

    showMark(m_check[0], m_settings.resolutionMark());
    m_resolution->setCurrentIndex(m_settings.resolution());
    showMark(m_check[1], m_settings.filteringMark());
    m_filtering->setCurrentIndex(m_settings.filtering());
    for (std::size_t b = 0; b < kGlideBoxCount; ++b)
        showBox(m_check[kFirstFeatureBox + b], m_settings.box(static_cast<GlideBox>(b)));
    showMark(m_check[kFrameRateBox], m_settings.frameRateMark());
    // Replacing equal text would move the cursor while the user types.
    const QString frameRate = latin1(m_settings.frameRate());
    if (m_frameRate->text() != frameRate)
        m_frameRate->setText(frameRate);
    showMark(m_check[kOffScreenBox], m_settings.offScreenMark());
    m_offScreen->setCurrentIndex(m_settings.offScreenDrawing());
    m_check[kOffScreenBox]->setVisible(m_settings.offScreenOffered());
    m_offScreen->setVisible(m_settings.offScreenOffered());
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        const QSignalBlocker keyBlocker(m_keys[i]);
        m_keys[i]->setCurrentIndex(m_settings.toggleKey(static_cast<GlideToggle>(i)));
    }
}

void FormGlide::onAccept()
{
    acceptGlideSettings(m_context, m_settings, m_clock);
    accept();
}

// The frame-rate box takes only the typed characters the model takes, and selects its whole
// text when it gets the focus so that typing replaces it.
bool FormGlide::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_frameRate && event->type() == QEvent::FocusIn) {
        m_frameRate->selectAll();
    } else if (watched == m_frameRate && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.size() == 1 && typed.at(0).unicode() >= 0x20 && typed.at(0).unicode() != 0x7F) {
            const auto kept = m_frameRate->text().size() - m_frameRate->selectedText().size();
            if (!GlideSettings::takesFrameRateCharacter(typed.at(0).toLatin1(),
                                                        static_cast<std::size_t>(kept)))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kolv::ui

#include "ui/form_video.h"

#include "config/renderer_settings_file.h"
#include "ui/settings_window.h"
#include "ui/twips.h"

#include <QButtonGroup>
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

#include <algorithm>

namespace kolv::ui {
namespace {

using Settings = RendererSettings;
using Box = Settings::Box;
using State = Settings::State;
using Text = Settings::Text;
using List = Settings::List;

// Check1(0) to Check1(12).
constexpr std::array<const char*, Settings::kBoxCount> kCheckCaptions = {
    "Auto frame rate", "Display FPS",      "Full Screen",     "Dithering",
    "Frame skip",      "Frame limit",      "Window Size:",    "Scan Lines:",
    "Frame Rate:",     "Texture quality:", "Texture Caching", "Texture Filtering",
    "Enable Renderer Keys"};

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* caption)
{
    auto* label = new QLabel(QLatin1String(caption), parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

Qt::CheckState checkState(State state)
{
    switch (state) {
    case State::Off:
        return Qt::Unchecked;
    case State::On:
        return Qt::Checked;
    case State::Grey:
        return Qt::PartiallyChecked;
    }
    return Qt::Unchecked;
}

std::size_t textSlot(Text text)
{
    const auto at = std::find(Settings::kTexts.begin(), Settings::kTexts.end(), text);
    return static_cast<std::size_t>(at - Settings::kTexts.begin());
}

// A key that puts no character into a box: Enter, Escape and Tab (which belong to the dialog),
// Delete, and shortcuts. The filter lets them through.
bool isControlKey(const QString& typed)
{
    if (typed.size() != 1 || typed[0] == QLatin1Char('\b'))
        return false;
    const char16_t code = typed[0].unicode();
    return code < 0x20 || code == 0x7F;
}

}  // namespace

FormVideo::FormVideo(const GameContext& context, const Clock& clock, QWidget* parent)
    : QDialog(parent), m_context(context), m_clock(clock)
{
    setUpSettingsWindow(*this, QStringLiteral("formVideo"), QStringLiteral("Texture Filtering"));

    buildControls();
    placeControls();
    m_settings = loadRendererSettings(m_context);
    refresh();
    connectControls();
}

QCheckBox* FormVideo::check(Box box) const
{
    return m_check[static_cast<std::size_t>(box)];
}

QLineEdit* FormVideo::textBox(Text text) const
{
    return m_text[textSlot(text)];
}

QComboBox* FormVideo::list(List list) const
{
    return m_lists[static_cast<std::size_t>(list)];
}

void FormVideo::buildControls()
{
    for (std::size_t index = 0; index < m_check.size(); ++index) {
        m_check[index] = new QCheckBox(QLatin1String(kCheckCaptions[index]), this);
        m_check[index]->setObjectName(QStringLiteral("Check1_%1").arg(index));
    }

    for (const Text text : Settings::kTexts) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(static_cast<int>(text)));
        // Room for five digits beside the box's own frame and margins.
        box->setFixedWidth(box->minimumSizeHint().width()
                           + box->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
        // Typed characters go through the key filter only; an input method would bypass it.
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->installEventFilter(this);
        m_text[textSlot(text)] = box;
    }

    for (const auto& facts : Settings::lists()) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(latin1(facts.controlName));
        for (const std::string_view entry : facts.entries)
            combo->addItem(latin1(entry));
        m_lists[static_cast<std::size_t>(facts.list)] = combo;
    }
    m_preset = new QComboBox(this);
    m_preset->setObjectName(QStringLiteral("Combo1"));
    for (const auto& preset : Settings::presets())
        m_preset->addItem(latin1(preset.entry));

    // Option buttons drawn as push buttons, in a smaller type than the captions around them.
    m_depthGroup = new QButtonGroup(this);
    QFont small = font();
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * 0.85);
    for (std::size_t index = 0; index < m_depth.size(); ++index) {
        auto* button =
            new QPushButton(index == 0 ? QStringLiteral("16") : QStringLiteral("32"), this);
        button->setObjectName(QStringLiteral("Option1_%1").arg(index));
        button->setCheckable(true);
        button->setAutoDefault(false);  // Enter stays with Accept
        button->setFont(small);
        m_depthGroup->addButton(button);
        m_depth[index] = button;
    }

    m_reset = new QPushButton(QStringLiteral("Reset to Default"), this);
    m_reset->setObjectName(QStringLiteral("Command3"));
    m_accept = new QPushButton(QStringLiteral("Accept"), this);
    m_accept->setObjectName(QStringLiteral("Command1"));
    m_accept->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("Command2"));
}

void FormVideo::placeControls()
{
    // Left column: the frame rate handling, the texture options and the renderer keys.
    auto* left = new QGridLayout;
    const std::pair<Box, QWidget*> leftRows[] = {
        {Box::DisplayFps, nullptr},
        {Box::AutoFrameRate, nullptr},
        {Box::FrameSkip, nullptr},
        {Box::FrameLimit, nullptr},
        {Box::FrameRateMark, textBox(Text::FrameRate)},
        {Box::TextureFilteringMark, list(List::Filtering)},
        {Box::TextureQualityMark, list(List::TextureType)},
        {Box::TextureCachingMark, list(List::Caching)},
        {Box::RendererKeys, nullptr},
    };
    for (int row = 0; const auto& [box, value] : leftRows) {
        left->addWidget(check(box), row, 0, 1, value ? 1 : 2);
        // The lists share the column's width; the number box keeps its own.
        if (value == textBox(Text::FrameRate))
            left->addWidget(value, row, 1, Qt::AlignLeft);
        else if (value)
            left->addWidget(value, row, 1);
        ++row;
    }

    // Right column: the window, the colour depth and the picture options.
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(makeLabel(this, "Label1_2", "Width"));
    sizes->addWidget(textBox(Text::Width));
    sizes->addSpacing(twips(120));
    sizes->addWidget(makeLabel(this, "Label1_3", "Height"));
    sizes->addWidget(textBox(Text::Height));
    sizes->addStretch();

    auto* depths = new QHBoxLayout;
    depths->setSpacing(0);
    for (QPushButton* button : m_depth)
        depths->addWidget(button);
    depths->addStretch();

    auto* right = new QGridLayout;
    right->addWidget(check(Box::FullScreen), 0, 0, 1, 2);
    right->addWidget(check(Box::WindowSizeMark), 1, 0, 1, 2);
    right->addLayout(sizes, 2, 0, 1, 2);
    right->addWidget(makeLabel(this, "Label2", "Preset:"), 3, 0);
    right->addWidget(m_preset, 3, 1);
    right->addWidget(check(Box::Dithering), 4, 0, 1, 2);
    right->addWidget(makeLabel(this, "Label3", "Desktop Color Depth:"), 5, 0);
    right->addLayout(depths, 5, 1);
    right->addWidget(makeLabel(this, "Label4", "Turn Display:"), 6, 0);
    right->addWidget(list(List::TurnDisplay), 6, 1);
    right->addWidget(makeLabel(this, "Label5", "Blending:"), 7, 0);
    right->addWidget(list(List::Blending), 7, 1);
    right->addWidget(check(Box::ScanLinesMark), 8, 0);
    right->addWidget(list(List::ScanLines), 8, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(twips(240));
    columns->addLayout(right);

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Frame1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_reset);
    buttons->addStretch();
    buttons->addWidget(m_accept);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(rule);
    layout->addLayout(buttons);
    // The window takes the size its controls need and keeps it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FormVideo::connectControls()
{
    const auto changed = [this] { refresh(); };
    for (std::size_t index = 0; index < m_check.size(); ++index) {
        connect(m_check[index], &QCheckBox::clicked, this, [this, index, changed] {
            m_settings.clickBox(static_cast<Box>(index));
            changed();
        });
    }
    for (const Text text : Settings::kTexts) {
        connect(textBox(text), &QLineEdit::textEdited, this,
                [this, text, changed](const QString& value) {
                    m_settings.editText(text, value.toLatin1().toStdString());
                    changed();
                });
    }
    for (const auto& facts : Settings::lists()) {
        connect(list(facts.list), &QComboBox::activated, this,
                [this, which = facts.list, changed](int index) {
                    m_settings.chooseEntry(which, index);
                    changed();
                });
    }
    connect(m_preset, &QComboBox::activated, this, [this, changed](int index) {
        m_settings.choosePreset(index);
        changed();
    });
    for (std::size_t index = 0; index < m_depth.size(); ++index) {
        connect(m_depth[index], &QPushButton::clicked, this, [this, index, changed] {
            m_settings.setDepth(index == 0 ? Settings::Depth::Bits16 : Settings::Depth::Bits32);
            changed();
        });
    }
    connect(m_reset, &QPushButton::clicked, this, [this, changed] {
        m_settings.resetToDefault();
        changed();
    });
    connect(m_accept, &QPushButton::clicked, this, &FormVideo::accept);
    connect(m_cancel, &QPushButton::clicked, this, &FormVideo::reject);
}

void FormVideo::refresh()
{
    for (std::size_t index = 0; index < m_check.size(); ++index) {
        QCheckBox* box = m_check[index];
        const QSignalBlocker blocker(box);
        const State state = m_settings.box(static_cast<Box>(index));
        // Only a file brings the grey state; once the box leaves it a click ticks or clears.
        box->setTristate(state == State::Grey);
        box->setCheckState(checkState(state));
    }
    for (const Text text : Settings::kTexts) {
        QLineEdit* box = textBox(text);
        const QString value = latin1(m_settings.text(text));
        // Setting the same text again would move the cursor of a box being typed into.
        if (box->text() != value) {
            const QSignalBlocker blocker(box);
            box->setText(value);
        }
    }
    for (const auto& facts : Settings::lists()) {
        QComboBox* combo = list(facts.list);
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(m_settings.position(facts.list));
    }
    {
        const QSignalBlocker blocker(m_preset);
        m_preset->setCurrentIndex(m_settings.preset());
    }
    QPushButton* depth = m_depth[m_settings.depth() == Settings::Depth::Bits16 ? 0 : 1];
    const QSignalBlocker blocker(depth);
    depth->setChecked(true);
}

bool FormVideo::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != nullptr && std::find(m_text.begin(), m_text.end(), box) != m_text.end()) {
        if (event->type() == QEvent::FocusIn)
            // After the focus change, so that the click that brought the focus keeps it.
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        else if (event->type() == QEvent::KeyPress)
            return filterNumberBoxKey(box, event);
    }
    return QDialog::eventFilter(watched, event);
}

bool FormVideo::filterNumberBoxKey(QLineEdit* box, QEvent* event) const
{
    const QString typed = static_cast<const QKeyEvent*>(event)->text();
    if (typed.isEmpty() || isControlKey(typed))
        return false;
    for (const char32_t character : typed.toUcs4()) {
        if (!Settings::numberBoxKeeps(character))
            return true;
    }
    if (typed == QLatin1String("\b"))
        return false;
    const qsizetype length = box->text().size() - box->selectedText().size() + typed.size();
    return length > static_cast<qsizetype>(Settings::kTypingLimit);
}

void FormVideo::accept()
{
    // Nothing is reported: a file that cannot be written leaves the dialog to close all the same.
    acceptRendererSettings(m_settings, m_context, m_clock);
    QDialog::accept();
}

}  // namespace kolv::ui

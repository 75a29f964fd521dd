/*
 * Builds the renderer dialog's controls, lays them out in two columns, loads RendererSettings,
 * fills the controls from it and only then connects them, so the first fill calls no model
 * operation. Each connection goes through a Binder made with refresh(), and each handler only
 * calls one model operation. Controls are looked up by enum: checks by Box value, lists by List
 * value, and text boxes by their position in kTexts. Accept writes through the model and closes.
 * Cancel rejects without touching the model.
 */
#include "ui/form_video.h"

#include "config/renderer_settings.h"
#include "qt_text/qt_text.h"
#include "ui/accessibility.h"
#include "ui/button_faces.h"
#include "ui/dialog_kit.h"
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
using Box = RendererBox;
using Text = RendererText;
using List = RendererList;

// Check1(0) to Check1(12).
constexpr std::array<const char*, Settings::kBoxCount> kVideoCheckCaptions = {
    QT_TRANSLATE_NOOP("kolv::ui::FormVideo", "Auto frame rate"),
    QT_TRANSLATE_NOOP("kolv::ui::FormVideo", "Display FPS"),
    QT_TRANSLATE_NOOP("kolv::ui::FormVideo", "Full Screen"),
    QT_TRANSLATE_NOOP("kolv::ui::FormVideo", "Dithering"),
    QT_TRANSLATE_NOOP("kolv::ui::FormVideo", "Frame skip"),
    QT_TRANSLATE_NOOP("kolv::ui::FormVideo", "Frame limit"),
    QT_TRANSLATE_NOOP("kolv::ui::FormVideo", "Window Size:"),
    QT_TRANSLATE_NOOP("kolv::ui::FormVideo", "Scan Lines:"),
    QT_TRANSLATE_NOOP("kolv::ui::FormVideo", "Frame Rate:"),
    QT_TRANSLATE_NOOP("kolv::ui::FormVideo", "Texture quality:"),
    QT_TRANSLATE_NOOP("kolv::ui::FormVideo", "Texture Caching"),
    QT_TRANSLATE_NOOP("kolv::ui::FormVideo", "Texture Filtering"),
    QT_TRANSLATE_NOOP("kolv::ui::FormVideo", "Enable Renderer Keys")};

// The parent takes ownership, so the label is deleted with the dialog.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Text values are not used as indexes, so m_text is indexed by position in kTexts. A text missing
// from kTexts gives kTexts.size(), one past the end of m_text.
std::size_t textSlot(Text text)
{
    const auto at = std::find(Settings::kTexts.begin(), Settings::kTexts.end(), text);
    return static_cast<std::size_t>(at - Settings::kTexts.begin());
}

}  // namespace

FormVideo::FormVideo(const GameContext& context, DialogDesktop desktop, QWidget* parent)
    : QDialog(parent), m_context(context), m_desktop(std::move(desktop))
{
    setUpSettingsWindow(*this, QStringLiteral("formVideo"), tr("Texture Filtering"));

    buildControls();
    placeControls();
    // Loaded only after the controls exist, because refresh() writes into every one of them.
    m_settings = RendererSettings::load(m_context);
    refresh();
    // Runs after placeControls, because the tab order follows where the controls sit on screen.
    setTabOrderByScreen(*this);
    nameFromNeighbours(*this);
    // Connected last, so neither the load nor the first refresh reaches a handler.
    connectControls();
}

QCheckBox* FormVideo::check(Box box) const
{
    // Indexed by the Box value, so Box order must match the order of kVideoCheckCaptions and
    // m_check.
    return m_check[static_cast<std::size_t>(box)];
}

QLineEdit* FormVideo::textBox(Text text) const
{
    return m_text[textSlot(text)];
}

QComboBox* FormVideo::list(List list) const
{
    // Indexed by the List value, so each List value must stay below kListCount.
    return m_lists[static_cast<std::size_t>(list)];
}

void FormVideo::buildControls()
{
    for (std::size_t index = 0; index < m_check.size(); ++index) {
        // Caption index equals the Box value, so Check1_4 is the box for Box value 4.
        m_check[index] = new QCheckBox(tr(kVideoCheckCaptions[index]), this);
        m_check[index]->setObjectName(QStringLiteral("Check1_%1").arg(index));
    }

    for (const Text text : Settings::kTexts) {
        auto* box = new QLineEdit(this);
        // The object name carries the enum value, while the slot in m_text is the position in
        // kTexts; the two can differ.
        box->setObjectName(QStringLiteral("Text1_%1").arg(static_cast<int>(text)));
        makeNumberBox(box, Settings::kNumberBoxTyping);
        m_text[textSlot(text)] = box;
    }

    for (const auto& facts : Settings::lists()) {
        auto* combo = new CaptionedList(this);
        combo->setObjectName(eightBitText(facts.controlName));
        // Entries are added in list order, so a row index here is the position that chooseEntry
        // and position() use.
        for (const std::string_view entry : facts.entries)
            combo->addItem(eightBitText(entry));
        m_lists[static_cast<std::size_t>(facts.list)] = combo;
    }
    m_preset = new CaptionedList(this);
    m_preset->setObjectName(QStringLiteral("Combo1"));
    // Rows follow presets() order, so the combo index is the number choosePreset receives.
    for (const auto& preset : Settings::presets())
        m_preset->addItem(eightBitText(preset.entry));

    // Option buttons drawn as push buttons, in a smaller type than the captions around them.
    m_depthGroup = new QButtonGroup(this);
    QFont small = font();
    // pointSizeF() is -1 when the font was set in pixels, and that size is left alone. A 9 pt font
    // becomes 7.65 pt.
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * 0.85);
    for (std::size_t index = 0; index < m_depth.size(); ++index) {
        // Index 0 is the 16-bit button and index 1 the 32-bit one; connectControls and refresh
        // rely on the same order.
        auto* button =
            new QPushButton(index == 0 ? QStringLiteral("16") : QStringLiteral("32"), this);
        button->setObjectName(QStringLiteral("Option1_%1").arg(index));
        button->setCheckable(true);
        // One of two, like an option button, for a screen reader.
        button->setAutoExclusive(true);
        button->setAutoDefault(false);  // Enter stays with Accept
        button->setFont(small);
        showPressedWhenOn(button);
        m_depthGroup->addButton(button);
        m_depth[index] = button;
    }

    m_reset = makeButton(this, "Command3", tr("Reset to Default"));
    m_accept = makeButton(this, "Command1", tr("Accept"));
    m_accept->setDefault(true);
    m_cancel = makeButton(this, "Command2", tr("Cancel"));
}

void FormVideo::placeControls()
{
    // Measures in twips, grown with the font in use.
    const Twips unit(font());
    // Left column: the frame rate handling, the texture options and the renderer keys.
    auto* left = new QGridLayout;
    // A row with a widget puts the check in column 0 and the widget in column 1. A row without one
    // lets the check span both columns.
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
    sizes->addWidget(makeLabel(this, "Label1_2", tr("Width")));
    sizes->addWidget(textBox(Text::Width));
    sizes->addSpacing(unit(120));
    sizes->addWidget(makeLabel(this, "Label1_3", tr("Height")));
    sizes->addWidget(textBox(Text::Height));
    sizes->addStretch();

    auto* depths = new QHBoxLayout;
    // No gap, so the two depth buttons sit against each other as one pair.
    depths->setSpacing(0);
    for (QPushButton* button : m_depth)
        depths->addWidget(button);
    depths->addStretch();

    auto* right = new QGridLayout;
    right->addWidget(check(Box::FullScreen), 0, 0, 1, 2);
    right->addWidget(check(Box::WindowSizeMark), 1, 0, 1, 2);
    right->addLayout(sizes, 2, 0, 1, 2);
    right->addWidget(makeLabel(this, "Label2", tr("Preset:")), 3, 0);
    right->addWidget(m_preset, 3, 1);
    right->addWidget(check(Box::Dithering), 4, 0, 1, 2);
    right->addWidget(makeLabel(this, "Label3", tr("Desktop Color Depth:")), 5, 0);
    right->addLayout(depths, 5, 1);
    right->addWidget(makeLabel(this, "Label4", tr("Turn Display:")), 6, 0);
    right->addWidget(list(List::TurnDisplay), 6, 1);
    right->addWidget(makeLabel(this, "Label5", tr("Blending:")), 7, 0);
    right->addWidget(list(List::Blending), 7, 1);
    // Unlike the other right-column rows, this caption is a check box, and the list beside it
    // holds its setting.
    right->addWidget(check(Box::ScanLinesMark), 8, 0);
    right->addWidget(list(List::ScanLines), 8, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(unit(240));
    columns->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    addRuleAndButtons(*layout, this, {m_reset}, {m_accept, m_cancel});
    // The window takes the size its controls need and keeps it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FormVideo::connectControls()
{
    const Binder bind(this, [this] { refresh(); });
    // The position in m_check is the Box value, just as in buildControls.
    for (std::size_t index = 0; index < m_check.size(); ++index)
        bind.pressed(m_check[index],
                     [this, index] { m_settings.clickBox(static_cast<Box>(index)); });
    for (const Text text : Settings::kTexts) {
        bind.edited(textBox(text), [this, text](const QString& value) {
            // The typed text goes to the model as eight-bit bytes, the form that refresh converts
            // back with eightBitText.
            m_settings.editText(text, eightBitBytes(value));
        });
    }
    for (const auto& facts : Settings::lists()) {
        // The List value is copied into the lambda, so the handler does not keep a reference to
        // the loop's element.
        bind.chosen(list(facts.list), [this, which = facts.list](int index) {
            m_settings.chooseEntry(which, index);
        });
    }
    bind.chosen(m_preset, [this](int index) { m_settings.choosePreset(index); });
    for (std::size_t index = 0; index < m_depth.size(); ++index) {
        bind.pressed(m_depth[index], [this, index] {
            // Index 0 maps to Bits16 and every other index to Bits32, matching the captions "16"
            // and "32".
            m_settings.setDepth(index == 0 ? RendererDepth::Bits16 : RendererDepth::Bits32);
        });
    }
    bind.pressed(m_reset, [this] { m_settings.resetToDefault(); });
    // Not bound through Binder: these close the dialog, so no refresh follows them.
    connect(m_accept, &QPushButton::clicked, this, &FormVideo::accept);
    connect(m_cancel, &QPushButton::clicked, this, &FormVideo::reject);
}

void FormVideo::refresh()
{
    // Blocked while refilling: setChecked, setText and setCurrentIndex would otherwise emit
    // signals that call model operations again in the middle of the fill.
    const SignalBlockers checks(m_check);
    const SignalBlockers texts(m_text);
    const SignalBlockers lists(m_lists);
    const SignalBlockers others{m_preset, m_depth[0], m_depth[1]};
    for (std::size_t index = 0; index < m_check.size(); ++index)
        showState(m_check[index], m_settings.box(static_cast<Box>(index)));
    for (const Text text : Settings::kTexts)
        showText(textBox(text), eightBitText(m_settings.text(text)));
    for (const auto& facts : Settings::lists())
        list(facts.list)->setCurrentIndex(m_settings.position(facts.list));
    m_preset->setCurrentIndex(m_settings.preset());
    // Only the button for the model's depth is checked. Auto-exclusivity unchecks the other one
    // while its signals are blocked.
    m_depth[m_settings.depth() == RendererDepth::Bits16 ? 0 : 1]->setChecked(true);
}

void FormVideo::accept()
{
    // Nothing is reported: a file that cannot be written leaves the dialog to close all the same.
    m_settings.accept(m_context, m_desktop.clock);
    // Closes with Accepted only after the model has written its files.
    QDialog::accept();
}

}  // namespace kolv::ui

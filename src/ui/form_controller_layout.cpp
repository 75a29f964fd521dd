// The controls of the controller dialog and where they stand, in twips of its fixed
// 6630 x 3750 client area, which grow with the font in use.

#include "input/layouts.h"
#include "input/press_walk.h"
#include "qt_text/qt_text.h"
#include "ui/accessibility.h"
#include "ui/button_faces.h"
#include "ui/clickable_label.h"
#include "ui/control_caption.h"
#include "ui/eliding_combo.h"
#include "ui/form_controller.h"
#include "ui/own_colours.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kolv::ui {
namespace {

// The dialog's fixed client area in twips, the unit every place below is given in; m_unit turns
// each into pixels that grow with the font. The width also sets the credits line, the combos page
// and the right edge of btnCombos; the height sets the credits line's height.
constexpr int kClientWidth = 6630;
constexpr int kClientHeight = 3750;
// The height of every key list, and also of the player buttons, btnCombos, the combo page's lists
// and Add, so that a row of them lines up.
constexpr int kSelectorHeight = 300;
constexpr int kLabelHeight = 195;

// Background colours by group: the four top selectors, the direction cross, the thirteen button
// selectors (also the combo key list and txtCombos), the auto-fire toggles, btnCombos, the "?"
// button and the two per-player combo boxes.
const QColor kTopRowColour(234, 247, 244);
const QColor kCrossColour(255, 255, 192);
const QColor kButtonKeyColour(192, 192, 255);
const QColor kToggleColour(128, 255, 128);
const QColor kCombosButtonColour(192, 255, 192);
const QColor kHelpColour(255, 255, 128);
const QColor kComboKeysColour(255, 255, 192);

// Captions beside the auto-fire boxes of btn1 to btn13.
constexpr std::array<const char*, ControllerSettings::kButtonCount> kButtonCaptions = {
    QT_TRANSLATE_NOOP("kolv::ui::FormController", "weak punch"),
    QT_TRANSLATE_NOOP("kolv::ui::FormController", "middle punch"),
    QT_TRANSLATE_NOOP("kolv::ui::FormController", "fierce punch"),
    QT_TRANSLATE_NOOP("kolv::ui::FormController", "weak kick"),
    QT_TRANSLATE_NOOP("kolv::ui::FormController", "middle kick"),
    QT_TRANSLATE_NOOP("kolv::ui::FormController", "fierce kick"),
    QT_TRANSLATE_NOOP("kolv::ui::FormController", "button 7"),
    QT_TRANSLATE_NOOP("kolv::ui::FormController", "button 8"),
    QT_TRANSLATE_NOOP("kolv::ui::FormController", "Left punch"),
    QT_TRANSLATE_NOOP("kolv::ui::FormController", "Right Punch"),
    QT_TRANSLATE_NOOP("kolv::ui::FormController", "kick"),
    QT_TRANSLATE_NOOP("kolv::ui::FormController", "block"),
    ""};

// The controller configurator's author and home page.
constexpr const char* kCreditsText = "Kolv Controller Configurator (c) 2003 Pellmar";
constexpr const char* kCreditsAddress = "https://pellmar.example.org/";

// Names a control of a former control array by its index with an underscore, so
// arrayName("Check1", 12) gives "Check1_12" and cmbKey(3) is found as "cmbKey_3".
QString arrayName(const char* name, int index)
{
    return QLatin1String(name) + QLatin1Char('_') + QString::number(index);
}

// The smaller type of the captions and key lists.
QFont arial(const Twips& unit, qreal points)
{
    return unit.font(QStringLiteral("Arial"), points);
}

// Creates a label already placed in pixels; the Qt parent owns it, so callers may drop the
// pointer, as the captions do.
QLabel* label(QWidget* parent, const QString& name, const QString& caption, QRect place)
{
    auto* result = new QLabel(caption, parent);
    result->setObjectName(name);
    result->setGeometry(place);
    return result;
}

// Every button of the dialog is made here, so none of them takes Enter from btnOK by getting the
// focus.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, QRect place)
{
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(name);
    result->setGeometry(place);
    // Enter belongs to "Accept" alone, whichever button has the focus.
    result->setAutoDefault(false);
    return result;
}

// Each list holds every entry of keyList() in its order, so a list position is an index into
// keyList(); setCurrentIndex and the model both use these positions. A control with an empty file
// key gets no tool tip here.
QComboBox* selector(QWidget* parent, int index, QRect place, const QColor& background,
                    const Twips& unit)
{
    auto* box = new ElidingComboBox(parent);
    box->setObjectName(arrayName("cmbKey", index));
    box->setGeometry(place);
    box->setFont(arial(unit, 6.75));
    for (const KeyEntry& entry : keyList())
        box->addItem(eightBitText(entry.name));
    box->setMaxVisibleItems(20);
    setOwnColours(box, background);
    // Heard by the control's name, never by the key it holds.
    box->setAccessibleName(shownCaption(index));
    const std::string_view fileKey = controlFileKey(index);
    if (!fileKey.empty())
        box->setOwnToolTip(eightBitText(fileKey));
    return box;
}

// Creates a combo text box with the group's colours; the page owns it through its parent.
QPlainTextEdit* textBox(QWidget* parent, const char* name, QRect place, const QColor& background)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    // Combo texts hold no tabs: Tab moves on, as in every other control.
    box->setTabChangesFocus(true);
    setOwnColours(box, background);
    return box;
}

}  // namespace

// m_unit must be taken from the font before any builder runs, since each computes its rectangles
// with it. The combos page is built last, so among these siblings it stacks above the key controls
// when it is shown.
void FormController::buildMainPage()
{
    setWindowTitle(tr("Pellmar's Kolv Controller Configurator"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    m_unit = Twips(font());
    setFixedSize(m_unit.size(kClientWidth, kClientHeight));
    setModal(true);
    buildKeyRows();
    buildButtonRows();
    buildBottom();
    buildCombosPage();
}

// The four top selectors stand 1095 twips apart: the fourth starts at 60 + 3 × 1095 = 3345 and
// ends at 4395, short of the player buttons at 4500 and 5540, which end at 6540.
void FormController::buildKeyRows()
{
    for (int i = 0; i < 4; ++i) {
        const int left = 60 + i * 1095;
        label(this, arrayName("lblKey", i), shownCaption(i),
              m_unit.rect(left, 30, 1050, kLabelHeight));
        m_keys[static_cast<std::size_t>(i)] =
            selector(this, i, m_unit.rect(left, 225, 1050, kSelectorHeight), kTopRowColour, m_unit);
    }
    // The group ids are the player indices 0 and 1.
    m_playerGroup = new QButtonGroup(this);
    const std::array<QString, 2> playerCaptions = {tr("Player&1"), tr("Player &2")};
    for (int i = 0; i < 2; ++i) {
        auto* option =
            button(this, arrayName("optPlayer", i), playerCaptions[static_cast<std::size_t>(i)],
                   m_unit.rect(4500 + i * 1040, 30, 1000, kSelectorHeight));
        option->setCheckable(true);
        // Heard as "Player 1": the first caption runs the word and the number together.
        option->setAccessibleName(tr("Player %1").arg(i + 1));
        // One of two choices, like an option button, for the keyboard and a screen reader.
        option->setAutoExclusive(true);
        showPressedWhenOn(option);
        m_playerGroup->addButton(option, i);
        m_players[static_cast<std::size_t>(i)] = option;
    }
    // Spans the whole cross, 4500 to 6540, as its one caption.
    label(this, arrayName("lblKey", 4), tr("Direction / Arrows"),
          m_unit.rect(4500, 360, 2040, kLabelHeight))
        ->setAlignment(Qt::AlignHCenter);
    // The direction cross: up on top, left and right beside each other, down below.
    const std::array<std::pair<int, QRect>, 4> cross = {{
        {kUpSelector, m_unit.rect(5020, 555, 1000, kSelectorHeight)},
        {kLeftSelector, m_unit.rect(4500, 855, 1000, kSelectorHeight)},
        {kRightSelector, m_unit.rect(5540, 855, 1000, kSelectorHeight)},
        {kDownSelector, m_unit.rect(5020, 1155, 1000, kSelectorHeight)},
    }};
    // The cross selectors get their colour and a "Direction" accessible name on top of the one
    // selector() gave them.
    for (const auto& [index, place] : cross) {
        QComboBox* key = selector(this, index, place, kCrossColour, m_unit);
        // "Up" alone would read like the key it holds.
        key->setAccessibleName(tr("Direction %1").arg(key->accessibleName()));
        m_keys[static_cast<std::size_t>(index)] = key;
    }
}

// Each of the thirteen buttons gets an auto-fire toggle, a caption to its right and a key list
// below both, all placed from one left and top.
void FormController::buildButtonRows()
{
    // btn1 to btn3 beside the cross, btn4 to btn8 and btn9 to btn13 across the dialog.
    constexpr std::array<int, 3> kRowTops = {600, 1470, 2040};
    // Maps a 0-based button to its left and row top: button 5 (btn6) is row 1, column 2, width
    // 1140, so left = 60 + 2 × 1190 = 2440 and top 1470; button 2 ends at 2960 + 1400 = 4360,
    // before the cross.
    const auto place = [&](int button) {
        const int row = button < 3 ? 0 : (button < 8 ? 1 : 2);
        const int column = button < 3 ? button : (button < 8 ? button - 3 : button - 8);
        const int width = row == 0 ? 1400 : 1140;
        return std::pair{60 + column * (width + 50), kRowTops[static_cast<std::size_t>(row)]};
    };
    for (int b = 0; b < ControllerSettings::kButtonCount; ++b) {
        const auto [left, top] = place(b);
        // Must agree with the width inside place(), which chooses it by the same rule.
        const int width = b < 3 ? 1400 : 1140;
        // A 180-twip toggle at the row's left; the caption starts 210 twips further on and takes
        // the rest of the width.
        auto* toggle =
            button(this, arrayName("Check1", b), QString(), m_unit.rect(left, top + 15, 180, 180));
        toggle->setCheckable(true);
        toggle->setFont(arial(m_unit, 6));
        setOwnColours(toggle, kToggleColour);
        toggle->setAccessibleName(tr("Auto Fire %1").arg(shownCaption(buttonSelector(b + 1))));
        toggle->setAccessibleDescription(tr(kButtonCaptions[static_cast<std::size_t>(b)]));
        showPressedWhenOn(toggle);
        m_autoFire[static_cast<std::size_t>(b)] = toggle;
        auto* caption =
            label(this, arrayName("lblAuto", b), tr(kButtonCaptions[static_cast<std::size_t>(b)]),
                  m_unit.rect(left + 210, top, width - 210, kLabelHeight + 15));
        caption->setFont(arial(m_unit, 6.75));
        // Events of the caption pass through this dialog's eventFilter.
        caption->installEventFilter(this);
        m_autoCaptions[static_cast<std::size_t>(b)] = caption;
        // buttonSelector takes the 1-based button number; the list is stored at that selector's
        // place in m_keys, not at b.
        const int index = buttonSelector(b + 1);
        m_keys[static_cast<std::size_t>(index)] =
            selector(this, index, m_unit.rect(left, top + 210, width, kSelectorHeight),
                     kButtonKeyColour, m_unit);
    }
    // btn11 is row 2, column 2: left 2440, row top 2040, so the line under its key list starts at
    // 2040 + 210 + 300 + 15 = 2565.
    const auto [btn11Left, rowTop] = place(10);
    const int underRow = rowTop + 210 + kSelectorHeight + 15;
    m_soulEdge = button(this, QStringLiteral("btnSoulEdge"), tr("Soul Edge"),
                        m_unit.rect(btn11Left, underRow, 1140, 270));
    m_soulEdge->setFont(arial(m_unit, 6.75));
    // btn12 starts at 3630; the caption spans btn12 and btn13, 2 × 1140 + 50 = 2330 twips.
    const int btn12Left = place(11).first;
    auto* tekken = label(this, arrayName("lblKey", 7), tr("Right kick - (Tekken) - Left kick"),
                         m_unit.rect(btn12Left, underRow, 2 * 1140 + 50, kLabelHeight));
    tekken->setAlignment(Qt::AlignHCenter);
    tekken->setFont(arial(m_unit, 6.75));
    // btn13 ends at 4820 + 1140 = 5960, so btnCombos starts at 6000 and is 6630 − 5960 − 100 = 570
    // wide, leaving a 60-twip margin, on the height of the last row's key lists.
    const int btn13Right = place(12).first + 1140;
    m_combos = button(this, QStringLiteral("btnCombos"), tr("&Combos"),
                      m_unit.rect(btn13Right + 40, rowTop + 210, kClientWidth - btn13Right - 100,
                                  kSelectorHeight));
    setOwnColours(m_combos, kCombosButtonColour);
    m_combos->setFont(arial(m_unit, 6.75));
}

void FormController::buildBottom()
{
    // Each pair holds the address of the member the new box is stored into, so one loop fills all
    // three.
    const std::array<std::pair<QCheckBox**, QString>, 3> checks = {
        {{&m_kaillera, tr("Use Kaillera")},
         {&m_autoFireAll, tr("Auto Fire All")},
         {&m_directX, tr("Use DirectX")}}};
    const std::array<const char*, 3> names = {"chkKaillera", "chkAutoFire", "chkDirectX"};
    for (std::size_t i = 0; i < checks.size(); ++i) {
        auto* box = new QCheckBox(checks[i].second, this);
        box->setObjectName(QLatin1String(names[i]));
        box->setGeometry(m_unit.rect(60 + static_cast<int>(i) * 1400, 2890, 1350, 255));
        *checks[i].first = box;
    }
    // Accept is the only default button, so Enter accepts.
    m_accept =
        button(this, QStringLiteral("btnOK"), tr("Accept"), m_unit.rect(4560, 2860, 970, 300));
    m_accept->setDefault(true);
    m_close =
        button(this, QStringLiteral("btnClose"), tr("Close"), m_unit.rect(5600, 2860, 970, 300));

    label(this, QStringLiteral("Label5"), tr("Layouts:"), m_unit.rect(60, 3225, 700, kLabelHeight));
    // A button's place follows its slot in kLayoutVisualOrder, but its name and its m_layouts
    // entry follow the layout number, so m_layouts stays indexed by layout. Every layout number
    // must be below 5, the size of m_layouts; slot 4 starts at 5400.
    for (int slot = 0; slot < kLayoutCount; ++slot) {
        const int layout = kLayoutVisualOrder[static_cast<std::size_t>(slot)];
        auto* preset = button(this, arrayName("btnDefault", layout),
                              shownText(kLayoutCaptions[static_cast<std::size_t>(layout)]),
                              m_unit.rect(800 + slot * 1150, 3180, 1100, 285));
        setOwnColours(preset, Qt::white);
        m_layouts[static_cast<std::size_t>(layout)] = preset;
    }

    // Fills the last 270 twips across the whole width, underlined in blue on white; the tool tip
    // shows kCreditsAddress.
    m_credits = new ClickableLabel(QLatin1String(kCreditsText), this);
    m_credits->setObjectName(arrayName("lblCredits", 0));
    m_credits->setGeometry(m_unit.rect(0, 3480, kClientWidth, kClientHeight - 3480));
    m_credits->setAlignment(Qt::AlignCenter);
    m_credits->setToolTip(QLatin1String(kCreditsAddress));
    QFont underlined = m_credits->font();
    underlined.setUnderline(true);
    m_credits->setFont(underlined);
    setOwnColours(m_credits, Qt::white, Qt::blue);
}

// The page is 2850 twips high and the controls below start at 2860, so those stay visible. It
// fills its own background so the key controls under it do not show through.
void FormController::buildCombosPage()
{
    // Laid over the key area; the check boxes, Accept and Close, the layout buttons and the
    // credits line stay visible below it.
    m_combosPage = new QFrame(this);
    m_combosPage->setObjectName(QStringLiteral("frmCombos"));
    m_combosPage->setFrameShape(QFrame::NoFrame);
    m_combosPage->setGeometry(m_unit.rect(0, 0, kClientWidth, 2850));
    m_combosPage->setAutoFillBackground(true);
    QWidget* page = m_combosPage;

    label(page, QStringLiteral("Label4"), tr("Defined Combos:"),
          m_unit.rect(60, 30, 2900, kLabelHeight));
    m_definitions = textBox(page, "txtCombos", m_unit.rect(60, 225, 3000, 2550), kButtonKeyColour);
    m_definitions->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_definitions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_definitions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_help = button(page, QStringLiteral("btnComboHlp"), QStringLiteral("?"),
                    m_unit.rect(3100, 225, 300, 300));
    setOwnColours(m_help, kHelpColour);

    label(page, QStringLiteral("Label3"), tr("Player ComboID  Assign to Button"),
          m_unit.rect(3480, 30, 3090, kLabelHeight))
        ->setFont(arial(m_unit, 6.75));
    // The player list's positions 0 and 1 show players 1 and 2.
    m_comboPlayer = new CaptionedList(page);
    m_comboPlayer->setObjectName(QStringLiteral("cmbPlayer"));
    m_comboPlayer->setGeometry(m_unit.rect(3480, 225, 520, kSelectorHeight));
    m_comboPlayer->addItems({QStringLiteral("1"), QStringLiteral("2")});
    m_comboId = new CaptionedList(page);
    m_comboId->setObjectName(QStringLiteral("cmbCID"));
    m_comboId->setGeometry(m_unit.rect(4040, 225, 600, kSelectorHeight));
    // One caption stands over the three lists: each is named for its part of it.
    m_comboPlayer->setAccessibleName(tr("Player"));
    m_comboId->setAccessibleName(tr("ComboID"));
    // Combo ids 1 to kComboCount are added in order, so a position is the id minus one.
    for (int id = 1; id <= kComboCount; ++id)
        m_comboId->addItem(QString::number(id));
    // The combo page's key list is one of m_keys, made by the same selector(), so it holds the
    // same keyList() positions as the main page lists.
    m_keys[kComboKeySelector] =
        selector(page, kComboKeySelector, m_unit.rect(4680, 225, 1150, kSelectorHeight),
                 kButtonKeyColour, m_unit);
    m_keys[kComboKeySelector]->setAccessibleName(tr("Assign to Button"));
    m_add = button(page, QStringLiteral("btnAdd"), tr("&Add"),
                   m_unit.rect(5870, 225, 700, kSelectorHeight));

    const std::array<QString, 2> captions = {tr("Player 1: Combos"), tr("Player 2: Combos")};
    const std::array<const char*, 2> names = {"txtCombo_0", "txtCombo_1"};
    // Player 1's box starts at 3480 and player 2's at 5040; 1530 wide, the second ends at 6570.
    for (int p = 0; p < 2; ++p) {
        const int left = 3480 + p * 1560;
        label(page, p == 0 ? QStringLiteral("Label1") : QStringLiteral("Label2"),
              captions[static_cast<std::size_t>(p)], m_unit.rect(left, 600, 1500, kLabelHeight));
        auto* keys = textBox(page, names[static_cast<std::size_t>(p)],
                             m_unit.rect(left, 795, 1530, 1605), kComboKeysColour);
        keys->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_comboKeys[static_cast<std::size_t>(p)] = keys;
    }
    m_back =
        button(page, QStringLiteral("btnBack"), tr("<< &Back"), m_unit.rect(3480, 2475, 1100, 300));
    // The dialog opens on the key page.
    m_combosPage->hide();
}

}  // namespace kolv::ui

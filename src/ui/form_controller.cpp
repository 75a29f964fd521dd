#include "ui/form_controller.h"

#include "input/combos.h"
#include "input/key_list.h"
#include "platform/desktop_services.h"
#include "qt_text/qt_text.h"
#include "ui/accessibility.h"
#include "ui/clickable_label.h"
#include "ui/dialog_kit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace kolv::ui {
namespace {

// The files hold CR LF line ends; the text boxes hold LF.
QString boxText(const std::string& text)
{
    return eightBitText(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string heldText(const QPlainTextEdit* box)
{
    return eightBitBytes(box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

// A byte offset of CR LF text as a position in the same text shown with LF line ends.
int shownPosition(const std::string& text, std::size_t offset)
{
    int position = 0;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            ++position;
    }
    return position;
}

// The combos' help in the language in use, line by line: its syntax lines stay as they are.
QString shownComboHelp()
{
    QStringList lines;
    for (const char* line : kComboHelpLines)
        lines << shownText(line);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

FormController::FormController(const GameContext& context, const QIcon& icon, DialogDesktop desktop,
                               QWidget* parent)
    : QDialog(parent), m_context(context), m_desktop(std::move(desktop))
{
    setWindowIcon(icon);
    buildMainPage();
    buildPressControls();
    for (QPushButton* box : m_autoFire)
        box->setToolTip(tr("Auto Fire"));
    m_settings = ControllerSettings::load(m_context);
    refresh();
    orderTabs();
    nameFromNeighbours(*this);
    connectControls();
    connectCombosPage();
    connectPress();
}

void FormController::orderTabs()
{
    QList<QWidget*> order = setTabOrderByScreen(*this);
    // The top row is the four keys and the player buttons beside them, and the direction cross
    // belongs to it, though it reaches down beside the rows of buttons: Tab goes round it
    // right after the top row, up, left, right, down, and only then to the buttons.
    QList<QWidget*> topRowEnd{m_players[0], m_players[1]};
    for (const int index : {kUpSelector, kLeftSelector, kRightSelector, kDownSelector})
        topRowEnd.append(m_keys[static_cast<std::size_t>(index)]);
    for (QWidget* control : topRowEnd)
        order.removeOne(control);
    const qsizetype afterStart = order.indexOf(m_keys[kStartSelector]) + 1;
    for (qsizetype i = 0; i < topRowEnd.size(); ++i)
        order.insert(afterStart + i, topRowEnd[i]);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The dialog opens on the first key to set, Coin 1.
    m_keys[kCoinSelector]->setFocus();
}

void FormController::accept()
{
    // A file that cannot be written closes the dialog all the same, without a message.
    m_settings.accept(m_context, m_desktop.clock, m_desktop.pathForEmulator);
    QDialog::accept();
}

void FormController::connectControls()
{
    const Binder bind(this, [this] { refresh(); });
    for (int selector = 0; selector < kSelectorCount; ++selector) {
        bind.selected(m_keys[static_cast<std::size_t>(selector)],
                      [this, selector](int index) { m_settings.selectKey(selector, index); });
    }
    for (int b = 0; b < ControllerSettings::kButtonCount; ++b) {
        bind.toggled(m_autoFire[static_cast<std::size_t>(b)],
                     [this, b](bool on) { m_settings.setAutoFire(b, on); });
    }
    for (int p = 0; p < ControllerSettings::kPlayerCount; ++p)
        bind.pressed(m_players[static_cast<std::size_t>(p)],
                     [this, p] { m_settings.showPlayer(p); });
    bind.clicked(m_autoFireAll, [this](bool on) { m_settings.setAutoFireAll(on); });
    bind.toggled(m_directX, [this](bool on) { m_settings.setDirectX(on); });
    // The grey state is only ever read from the file; a click turns it on or off.
    bind.pressed(m_kaillera, [this] {
        m_settings.setKaillera(m_kaillera->checkState() == Qt::Unchecked ? 0 : 1);
    });
    bind.pressed(m_soulEdge, [this] { m_settings.soulEdge(); });
    connect(m_soulEdge, &QPushButton::clicked, this,
            [this] { m_keys[buttonSelector(12)]->setFocus(); });
    for (int layout = 0; layout < static_cast<int>(m_layouts.size()); ++layout) {
        bind.pressed(m_layouts[static_cast<std::size_t>(layout)],
                     [this, layout] { m_settings.applyLayout(layout); });
    }
    connect(m_accept, &QPushButton::clicked, this, &FormController::accept);
    connect(m_close, &QPushButton::clicked, this, &FormController::reject);
    connect(m_credits, &ClickableLabel::clicked, this, [this] {
        const std::string text = eightBitBytes(m_credits->toolTip());
        if (m_desktop.openAddress)
            m_desktop.openAddress(text);
        else
            openAddress(text);  // a failure is ignored
    });
}

void FormController::connectCombosPage()
{
    connect(m_combos, &QPushButton::clicked, this, [this] { showCombos(true); });
    connect(m_back, &QPushButton::clicked, this, [this] { showCombos(false); });
    connect(m_help, &QPushButton::clicked, this,
            [this] { showMessage(shownText(kComboHelpTitle), shownComboHelp()); });
    connect(m_add, &QPushButton::clicked, this, &FormController::addCombo);
    connect(m_definitions, &QPlainTextEdit::textChanged, this,
            [this] { m_settings.setComboDefinitions(heldText(m_definitions)); });
    for (int p = 0; p < 2; ++p) {
        QPlainTextEdit* box = m_comboKeys[static_cast<std::size_t>(p)];
        connect(box, &QPlainTextEdit::textChanged, this,
                [this, box, p] { m_settings.setComboKeys(p, heldText(box)); });
    }
}

void FormController::showCombos(bool shown)
{
    // While the combos page shows, Enter makes new lines in its text boxes.
    m_accept->setDefault(!shown);
    m_combosPage->setVisible(shown);
    if (shown)
        m_combosPage->raise();
}

void FormController::addCombo()
{
    const int player = m_comboPlayer->currentIndex();
    const ComboAddOutcome outcome =
        m_settings.addCombo(player, eightBitBytes(m_comboId->currentText()));
    if (!outcome.added) {
        showMessage(eightBitText(kMissingKeyTitle),
                    shownText(kMissingComboKey).arg(m_comboId->currentText()));
        return;
    }
    refreshTexts();
    QPlainTextEdit* box = m_comboKeys[static_cast<std::size_t>(player)];
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(shownPosition(outcome.text, outcome.caret));
    box->setTextCursor(cursor);
}

void FormController::showMessage(const QString& title, const QString& text)
{
    if (m_desktop.showMessage) {
        m_desktop.showMessage(title, text);
        return;
    }
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool FormController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease
        || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QDialog::eventFilter(watched, event);
    for (int b = 0; b < ControllerSettings::kButtonCount; ++b) {
        if (watched == m_autoCaptions[static_cast<std::size_t>(b)]) {
            m_settings.toggleAutoFire(b);
            refresh();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FormController::refresh()
{
    const SignalBlockers keys(m_keys);
    const SignalBlockers autoFire(m_autoFire);
    const SignalBlockers players(m_players);
    const SignalBlockers others{m_autoFireAll, m_directX, m_kaillera};
    for (int selector = 0; selector < kSelectorCount; ++selector) {
        m_keys[static_cast<std::size_t>(selector)]->setCurrentIndex(
            m_settings.selections()[static_cast<std::size_t>(selector)]);
    }
    m_keys[kTestSelector]->setEnabled(m_settings.testAndServiceEnabled());
    m_keys[kServiceSelector]->setEnabled(m_settings.testAndServiceEnabled());
    for (int b = 0; b < ControllerSettings::kButtonCount; ++b)
        m_autoFire[static_cast<std::size_t>(b)]->setChecked(m_settings.autoFireChecked(b));
    m_autoFireAll->setChecked(m_settings.autoFireAllChecked());
    m_directX->setChecked(m_settings.directXChecked());
    m_directX->setVisible(m_settings.directXVisible());
    showState(m_kaillera, static_cast<TriState>(m_settings.kailleraChoice()));
    m_kaillera->setEnabled(m_settings.kailleraEnabled());
    for (int p = 0; p < ControllerSettings::kPlayerCount; ++p)
        m_players[static_cast<std::size_t>(p)]->setChecked(m_settings.CurrentPlayer() == p);
    paintSelectors();
    refreshTexts();
}

void FormController::refreshTexts()
{
    // Only a text that differs is set again, so that typing keeps its place in the box.
    const auto fill = [](QPlainTextEdit* box, const std::string& text) {
        if (heldText(box) == text)
            return;
        const QSignalBlocker blocker(box);
        box->setPlainText(boxText(text));
    };
    fill(m_definitions, m_settings.comboDefinitions());
    for (int p = 0; p < 2; ++p)
        fill(m_comboKeys[static_cast<std::size_t>(p)], m_settings.comboKeys(p));
}

}  // namespace kolv::ui

#include "ui/form_controller.h"

#include "input/combos.h"
#include "platform/desktop_services.h"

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
#include <QSignalBlocker>
#include <QTextCursor>

namespace kolv::ui {
namespace {

// The files hold CR LF line ends; the text boxes hold LF.
QString shownText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string heldText(const QPlainTextEdit* box)
{
    const QByteArray bytes =
        box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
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

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::CheckState kailleraState(int choice)
{
    return choice == 1 ? Qt::Checked : (choice == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

}  // namespace

FormController::FormController(const GameContext& context, const QIcon& icon, QWidget* parent,
                               FormControllerHooks hooks)
    : QDialog(parent), m_context(context), m_hooks(std::move(hooks))
{
    setWindowIcon(icon);
    buildMainPage();
    for (QPushButton* box : m_autoFire)
        box->setToolTip(QStringLiteral("Auto Fire"));
    m_settings.readFrom(m_context);
    refresh();
    connectControls();
    connectCombosPage();
}

void FormController::accept()
{
    // A file that cannot be written closes the dialog all the same, without a message.
    m_settings.accept(m_context, m_hooks.clock ? *m_hooks.clock : m_systemClock,
                      m_hooks.pathForEmulator);
    QDialog::accept();
}

void FormController::connectControls()
{
    for (int selector = 0; selector < kSelectorCount; ++selector) {
        connect(m_keys[static_cast<std::size_t>(selector)], &QComboBox::currentIndexChanged, this,
                [this, selector](int index) { changeKey(selector, index); });
    }
    for (int b = 0; b < ControllerSettings::kButtonCount; ++b) {
        connect(m_autoFire[static_cast<std::size_t>(b)], &QPushButton::toggled, this, [this, b](bool on) {
            m_settings.setAutoFire(b, on);
            refresh();
        });
    }
    connect(m_playerGroup, &QButtonGroup::idClicked, this, [this](int player) {
        m_settings.showPlayer(player);
        refresh();
    });
    connect(m_autoFireAll, &QCheckBox::clicked, this, [this](bool on) {
        m_settings.setAutoFireAll(on);
        refresh();
    });
    connect(m_directX, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.setDirectX(on);
        refresh();
    });
    connect(m_kaillera, &QCheckBox::clicked, this, [this] {
        // The grey state is only ever read from the file; a click turns it on or off.
        m_settings.setKaillera(m_kaillera->checkState() == Qt::Unchecked ? 0 : 1);
        refresh();
    });
    connect(m_soulEdge, &QPushButton::clicked, this, [this] {
        m_settings.soulEdge();
        refresh();
        m_keys[19]->setFocus();
    });
    for (int layout = 0; layout < static_cast<int>(m_layouts.size()); ++layout) {
        connect(m_layouts[static_cast<std::size_t>(layout)], &QPushButton::clicked, this, [this, layout] {
            m_settings.applyLayout(layout);
            refresh();
        });
    }
    connect(m_accept, &QPushButton::clicked, this, &FormController::accept);
    connect(m_close, &QPushButton::clicked, this, &FormController::reject);
}

void FormController::connectCombosPage()
{
    connect(m_combos, &QPushButton::clicked, this, [this] { showCombos(true); });
    connect(m_back, &QPushButton::clicked, this, [this] { showCombos(false); });
    connect(m_help, &QPushButton::clicked, this, [this] {
        showMessage(latin1(kComboHelpTitle), QString::fromLatin1(comboHelpText().c_str()));
    });
    connect(m_add, &QPushButton::clicked, this, &FormController::addCombo);
    connect(m_definitions, &QPlainTextEdit::textChanged, this,
            [this] { m_settings.setComboDefinitions(heldText(m_definitions)); });
    for (int p = 0; p < 2; ++p) {
        QPlainTextEdit* box = m_comboKeys[static_cast<std::size_t>(p)];
        connect(box, &QPlainTextEdit::textChanged, this,
                [this, box, p] { m_settings.setComboKeys(p, heldText(box)); });
    }
}

void FormController::changeKey(int selector, int index)
{
    m_settings.selectKey(selector, index);
    refresh();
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
    const QByteArray id = m_comboId->currentText().toLatin1();
    const ComboAddOutcome outcome = m_settings.addCombo(player, std::string_view(id.constData(),
                                                                                 static_cast<std::size_t>(id.size())));
    if (!outcome.added) {
        showMessage(latin1(kMissingKeyTitle), latin1(outcome.message));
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
    if (m_hooks.showMessage) {
        m_hooks.showMessage(title, text);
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
    if (watched == m_credits) {
        const QByteArray address = m_credits->toolTip().toLatin1();
        const std::string text(address.constData(), static_cast<std::size_t>(address.size()));
        if (m_hooks.openAddress)
            m_hooks.openAddress(text);
        else
            openAddress(text);  // a failure is ignored
        return true;
    }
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
    for (int selector = 0; selector < kSelectorCount; ++selector) {
        QComboBox* box = m_keys[static_cast<std::size_t>(selector)];
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(m_settings.selections()[static_cast<std::size_t>(selector)]);
    }
    m_keys[kTestSelector]->setEnabled(m_settings.testAndServiceEnabled());
    m_keys[kServiceSelector]->setEnabled(m_settings.testAndServiceEnabled());
    for (int b = 0; b < ControllerSettings::kButtonCount; ++b) {
        QPushButton* box = m_autoFire[static_cast<std::size_t>(b)];
        const QSignalBlocker blocker(box);
        box->setChecked(m_settings.autoFireChecked(b));
    }
    {
        const QSignalBlocker blocker(m_autoFireAll);
        m_autoFireAll->setChecked(m_settings.autoFireAllChecked());
    }
    {
        const QSignalBlocker blocker(m_directX);
        m_directX->setChecked(m_settings.directXChecked());
        m_directX->setVisible(m_settings.directXVisible());
    }
    {
        const QSignalBlocker blocker(m_kaillera);
        m_kaillera->setTristate(m_settings.kailleraChoice() == 2);
        m_kaillera->setCheckState(kailleraState(m_settings.kailleraChoice()));
        m_kaillera->setEnabled(m_settings.kailleraEnabled());
    }
    for (int p = 0; p < 2; ++p) {
        QPushButton* option = m_players[static_cast<std::size_t>(p)];
        const QSignalBlocker blocker(option);
        option->setChecked(m_settings.CurrentPlayer() == p);
    }
    refreshTexts();
}

void FormController::refreshTexts()
{
    // Only a text that differs is set again, so that typing keeps its place in the box.
    const auto fill = [](QPlainTextEdit* box, const std::string& text) {
        if (heldText(box) == text)
            return;
        const QSignalBlocker blocker(box);
        box->setPlainText(shownText(text));
    };
    fill(m_definitions, m_settings.comboDefinitions());
    for (int p = 0; p < 2; ++p)
        fill(m_comboKeys[static_cast<std::size_t>(p)], m_settings.comboKeys(p));
}

}  // namespace kolv::ui

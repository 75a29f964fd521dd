// Choosing keys by pressing them in the controller dialog: "&Press Keys..." walks through the
// shown player's controls, each selector's context menu presses for that one control or
// empties it, and keys that two controls used at once share are marked.

#include "input/key_conflicts.h"
#include "input/press_walk.h"
#include "qt_text/qt_text.h"
#include "ui/clickable_label.h"
#include "ui/control_caption.h"
#include "ui/eliding_combo.h"
#include "ui/form_controller.h"
#include "ui/own_colours.h"
#include "ui/press_capture.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace kolv::ui {
namespace {

// The selector waiting for a press, and a key shared with a control used at once: dark enough
// against every group's colour (3:1) to be told apart at a glance, light text on them reading
// at 4.5:1 even where the style shades the face lighter.
const QColor kWaitingColour(104, 52, 0);
const QColor kConflictColour(128, 0, 0);
const QColor kPromptColour(255, 255, 192);

void paintSelector(QComboBox* box, const QColor& background)
{
    // Every refresh paints every selector: a palette set again unchanged would only make the
    // style draw the box anew. The text takes the colour chosen for the background.
    if (box->palette().color(QPalette::Button) == background)
        return;
    setOwnColours(box, background);
}

}  // namespace

void FormController::buildPressControls()
{
    for (int s = 0; s < kSelectorCount; ++s)
        m_selectorColours[static_cast<std::size_t>(s)] =
            m_keys[static_cast<std::size_t>(s)]->palette().color(QPalette::Button);
    // Under the first row of buttons, where nothing stands. "Stop" shows beside it, not in its
    // place: a double click on "Stop" would otherwise start a new walk.
    m_pressKeys = new QPushButton(tr("&Press Keys..."), this);
    m_pressKeys->setObjectName(QStringLiteral("btnPressKeys"));
    m_pressKeys->setGeometry(m_unit.rect(60, 1150, 1400, 285));
    m_pressKeys->setAutoDefault(false);
    m_stopPress = new QPushButton(tr("Stop"), this);
    m_stopPress->setObjectName(QStringLiteral("btnStopPress"));
    m_stopPress->setGeometry(m_unit.rect(1510, 1150, 900, 285));
    m_stopPress->setAutoDefault(false);
    m_stopPress->hide();
    // In the place of the credits line, the one line as wide as the dialog.
    m_pressLine = new QLabel(this);
    m_pressLine->setObjectName(QStringLiteral("lblPress"));
    m_pressLine->setGeometry(m_credits->geometry());
    m_pressLine->setAlignment(Qt::AlignCenter);
    setOwnColours(m_pressLine, kPromptColour);
    m_pressLine->hide();
}

void FormController::connectPress()
{
    PressCapture::Handlers handlers;
    handlers.choose = [this](int selector, int position) {
        // As a choice from the list: the same change handling.
        m_keys[static_cast<std::size_t>(selector)]->setCurrentIndex(position);
    };
    handlers.mark = [this](int selector) {
        m_marked = selector;
        paintSelectors();
        if (selector >= 0)
            m_keys[static_cast<std::size_t>(selector)]->setFocus();
    };
    handlers.prompt = [this](const QString& line) { m_pressLine->setText(line); };
    m_press = new PressCapture(std::move(handlers), m_desktop.countdownSecond, this);

    connect(m_pressKeys, &QPushButton::clicked, this,
            [this] { startPress(pressWalkOrder(m_settings.CurrentPlayer())); });
    // The click itself has ended the capture.
    connect(m_stopPress, &QPushButton::clicked, this, [this] { m_press->stop(); });
    // Keys go back to the program when the dialog closes in the middle of a capture.
    connect(this, &QDialog::finished, m_press, &PressCapture::stop);
    connect(m_press, &PressCapture::ended, this, [this] {
        m_pressLine->hide();
        m_credits->show();
        m_stopPress->hide();
        m_pressKeys->setEnabled(true);
    });
    for (int s = 0; s < kSelectorCount; ++s) {
        QComboBox* box = m_keys[static_cast<std::size_t>(s)];
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, s, box](const QPoint& at) { showSelectorMenu(s, box->mapToGlobal(at)); });
    }
}

void FormController::startPress(std::vector<int> selectors)
{
    const bool walk = selectors.size() > 1;
    m_pressKeys->setEnabled(false);
    m_stopPress->show();
    m_credits->hide();
    m_pressLine->show();
    if (walk) {
        // Once the walk ends, Enter accepts.
        connect(
            m_press, &PressCapture::ended, m_accept, [this] { m_accept->setFocus(); },
            Qt::SingleShotConnection);
    }
    m_press->start(std::move(selectors));
}

void FormController::showSelectorMenu(int selector, const QPoint& place)
{
    QComboBox* box = m_keys[static_cast<std::size_t>(selector)];
    if (!box->isEnabled())
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuSelector"));
    const QAction* press = menu.addAction(tr("&Press to Assign..."));
    const QAction* none = menu.addAction(tr("&None"));
    const QAction* chosen = menu.exec(place);
    if (chosen == press)
        startPress({selector});
    else if (chosen == none)
        box->setCurrentIndex(kTrailingNull);
}

void FormController::paintSelectors()
{
    const int player = m_settings.CurrentPlayer();
    const auto conflicts = keyConflicts(m_settings.KeyAssignments(), player);
    for (int s = 0; s < kSelectorCount; ++s) {
        auto* box = static_cast<ElidingComboBox*>(m_keys[static_cast<std::size_t>(s)]);
        const auto conflict = s < kControlCount ? conflicts[static_cast<std::size_t>(s)]
                                                : std::optional<PlayerControl>();
        QString tip = eightBitText(controlFileKey(s));
        if (s == m_marked) {
            paintSelector(box, kWaitingColour);
        } else if (conflict) {
            paintSelector(box, kConflictColour);
        } else {
            paintSelector(box, m_selectorColours[static_cast<std::size_t>(s)]);
        }
        if (conflict) {
            const QString caption = shownCaption(conflict->selector);
            const QString also = conflictNamesPlayer(*conflict, player)
                                     ? shownText(kAlsoUsedByPlayer)
                                           .arg(caption, QString::number(conflict->player + 1))
                                     : shownText(kAlsoUsedBy).arg(caption);
            tip = tip.isEmpty() ? also : tip + QLatin1Char('\n') + also;
        }
        box->setOwnToolTip(tip);
    }
}

}  // namespace kolv::ui

#include "ui/press_capture.h"

#include "input/key_capture.h"
#include "input/pad_capture.h"
#include "input/press_walk.h"
#include "platform/pad_reader.h"
#include "qt_text/qt_text.h"
#include "ui/control_caption.h"

#include <QApplication>
#include <QKeyEvent>

namespace kolv::ui {
namespace {

// How often the pads are read while a capture runs: well within a short press.
constexpr std::chrono::milliseconds kPadPollInterval(10);

}  // namespace

PressCapture::PressCapture(Handlers handlers, std::chrono::milliseconds second, QObject* parent)
    : QObject(parent), m_handlers(std::move(handlers))
{
    m_countdown.setInterval(second);
    connect(&m_countdown, &QTimer::timeout, this, &PressCapture::tick);
    m_padPoll.setInterval(kPadPollInterval);
    connect(&m_padPoll, &QTimer::timeout, this, &PressCapture::pollPads);
}

PressCapture::~PressCapture()
{
    qApp->removeEventFilter(this);
}

void PressCapture::start(std::vector<int> selectors)
{
    stop();
    if (m_endingWithClick) {
        m_endingWithClick = false;
        qApp->removeEventFilter(this);
    }
    if (selectors.empty())
        return;
    m_selectors = std::move(selectors);
    m_step = 0;
    // Before any widget sees them: keys, shortcuts and clicks of the whole program.
    qApp->installEventFilter(this);
    startPads();
    showStep();
}

void PressCapture::startPads()
{
    // Without SDL or without pads only the keyboard answers.
    m_pads = std::make_unique<PadReader>();
    if (!m_pads->available()) {
        m_pads.reset();
        return;
    }
    m_padCapture = std::make_unique<PadCapture>(m_pads->read());
    m_padPoll.start();
}

void PressCapture::pollPads()
{
    if (!running() || !m_pads)
        return;
    if (const auto position = m_padCapture->update(m_pads->read()))
        pressed(*position);
}

void PressCapture::stop()
{
    if (!running())
        return;
    finish();
    qApp->removeEventFilter(this);
    Q_EMIT ended();
}

void PressCapture::finish()
{
    m_step = m_selectors.size();
    m_countdown.stop();
    m_padPoll.stop();
    m_padCapture.reset();
    m_pads.reset();
    m_handlers.mark(-1);
    m_handlers.prompt({});
}

void PressCapture::endAfterClick()
{
    // The click goes on to its control; the capture ends once the button is up again, so
    // that whatever follows the end (the focus moving) does not cancel that click.
    finish();
    m_endingWithClick = true;
}

int PressCapture::selector() const
{
    return m_selectors[m_step];
}

void PressCapture::showStep()
{
    m_secondsLeft = kPressSeconds;
    m_noEntry = false;
    m_handlers.mark(selector());
    m_handlers.prompt(prompt());
    m_countdown.start();
}

void PressCapture::nextStep()
{
    if (m_step + 1 >= m_selectors.size()) {
        stop();
        return;
    }
    ++m_step;
    showStep();
}

void PressCapture::tick()
{
    if (--m_secondsLeft <= 0) {
        nextStep();  // no press: the control keeps its entry
        return;
    }
    m_handlers.prompt(prompt());
}

QString PressCapture::prompt() const
{
    return m_noEntry ? shownText(kNoEntryPrompt).arg(m_secondsLeft)
                     : shownText(kPressPrompt)
                           .arg(shownCaption(selector()), QString::number(m_secondsLeft));
}

void PressCapture::pressed(int position)
{
    m_handlers.choose(selector(), position);
    nextStep();
}

bool PressCapture::eventFilter(QObject* watched, QEvent* event)
{
    if (m_endingWithClick) {
        if (event->type() == QEvent::MouseButtonRelease) {
            m_endingWithClick = false;
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { Q_EMIT ended(); });
        }
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken before any shortcut or mnemonic can claim the key.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            const auto position =
                pressedKeyPosition({key->nativeVirtualKey(), key->nativeScanCode()});
            if (position) {
                pressed(*position);
            } else {
                m_noEntry = true;
                m_handlers.prompt(prompt());
            }
        }
        return true;
    }
    case QEvent::KeyRelease:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        endAfterClick();
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

}  // namespace kolv::ui

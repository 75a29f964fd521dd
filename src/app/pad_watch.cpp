#include "app/pad_watch.h"

#include "platform/pad_reader.h"

#include <QApplication>
#include <QWindow>

namespace kolv::app {
namespace {

using std::chrono::milliseconds;

// While nothing is held: often enough for a press to answer at once.
constexpr milliseconds kReadInterval(50);
// While something is held: often enough for the repeat's 40 ms steps to come one by one.
constexpr milliseconds kHeldReadInterval(20);
// With no pad attached: how often to look whether one has been plugged in.
constexpr milliseconds kLookInterval(1000);
// While the emulator may run: how often to ask whether it still does (under Wine that is a
// question to the batch runner, so it is not asked at every read).
constexpr milliseconds kEmulatorAskInterval(1000);

bool windowOfOursActive()
{
    return QApplication::activeWindow() != nullptr;
}

}  // namespace

PadWatch::PadWatch(bool enabled, milliseconds stopHold, std::shared_ptr<const SteadyClock> clock,
                   Hooks hooks, QObject* parent)
    : QObject(parent),
      m_enabled(enabled),
      m_stopGesture(stopHold.count() > 0),
      m_clock(std::move(clock)),
      m_hooks(std::move(hooks)),
      m_navigation(stopHold)
{
    setObjectName(QStringLiteral("padWatch"));
    connect(&m_timer, &QTimer::timeout, this, &PadWatch::poll);
    if (!m_enabled)
        return;
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &PadWatch::onFocusWindowChanged);
    // SDL is loaded at the first read, once the window is up, not while it is being built.
    if (windowOfOursActive())
        readEvery(milliseconds(0));
}

PadWatch::~PadWatch() = default;

bool PadWatch::loaded() const
{
    return m_reader != nullptr;
}

std::optional<milliseconds> PadWatch::nextRead() const
{
    if (!m_timer.isActive())
        return std::nullopt;
    return m_timer.intervalAsDuration();
}

void PadWatch::emulatorStarted()
{
    if (!m_enabled || m_unavailable)
        return;
    m_emulatorMayRun = true;
    m_emulatorAsked = m_clock->elapsed();
    if (!m_timer.isActive())
        readEvery(milliseconds(0));
}

void PadWatch::onFocusWindowChanged(QWindow* window)
{
    if (window == nullptr || m_unavailable)
        return;
    // Back from the game, or a window of ours opened over it: whether the game still runs
    // decides what the pads may do.
    if (m_emulatorMayRun)
        askEmulator();
    if (!m_timer.isActive())
        readEvery(milliseconds(0));
}

void PadWatch::askEmulator()
{
    m_emulatorMayRun = m_hooks.emulatorRunning();
    m_emulatorAsked = m_clock->elapsed();
}

void PadWatch::readEvery(milliseconds interval)
{
    if (!m_timer.isActive() || m_timer.intervalAsDuration() != interval)
        m_timer.start(interval);
}

void PadWatch::poll()
{
    if (!m_enabled || m_unavailable)
        return;
    if (!m_reader) {
        m_reader = std::make_unique<PadReader>();
        if (!m_reader->available()) {
            m_reader.reset();
            m_unavailable = true;
            m_timer.stop();
            return;
        }
    }
    const milliseconds now = m_clock->elapsed();
    if (m_emulatorMayRun && now - m_emulatorAsked >= kEmulatorAskInterval)
        askEmulator();
    const bool active = windowOfOursActive();
    if (!active && !(m_emulatorMayRun && m_stopGesture)) {
        // Another program has the focus and there is no emulator to stop: nothing to read for.
        m_timer.stop();
        m_navigation.pause();
        return;
    }
    const std::vector<PadState> pads = m_reader->read();
    const std::vector<PadAction> actions = m_navigation.update(now, pads);
    readEvery(pads.empty()             ? kLookInterval
              : m_navigation.holding() ? kHeldReadInterval
                                       : kReadInterval);
    for (const PadAction action : actions) {
        if (action == PadAction::StopEmulator) {
            QTimer::singleShot(0, this, [this] {
                m_hooks.stop();
                askEmulator();
            });
        } else if (active && !m_emulatorMayRun) {
            QTimer::singleShot(0, this, [this, action] { deliver(action); });
        }
    }
}

void PadWatch::deliver(PadAction action)
{
    // The game may have started since the read, or the window lost the focus.
    if (!m_emulatorMayRun && windowOfOursActive())
        m_hooks.act(action);
}

}  // namespace kolv::app

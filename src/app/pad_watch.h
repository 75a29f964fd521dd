#pragma once
// The gamepads while the program runs. They are read often while one of its windows is active
// (the pads drive the windows) or while the emulator it started runs (Back and Start held stop
// it, whichever window has the focus); while no pad is attached they are only looked for now and
// then; otherwise they are not read at all. With the pads turned off SDL is never loaded.
// The timing rules are PadNavigation's; this only reads, keeps time and hands on.

#include "common/clock.h"
#include "input/pad_navigation.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QWindow;

namespace kolv {
class PadReader;
}

namespace kolv::app {

class PadWatch final : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // A pad asked for this while a window of ours is active and no emulator runs. Called
        // from the event loop, never from inside a read: it may open a modal window.
        std::function<void(PadAction action)> act;
        // Back and Start were held for the stop time.
        std::function<void()> stop;
        // Whether the emulator that KolvFE started still runs.
        std::function<bool()> emulatorRunning;
    };

    // enabled: "[Pad] Enabled"; stopHold: "[Pad] StopHold" (0: no stop gesture).
    PadWatch(bool enabled, std::chrono::milliseconds stopHold,
             std::shared_ptr<const SteadyClock> clock, Hooks hooks, QObject* parent = nullptr);
    ~PadWatch() override;

    // Play started the emulator: from now on the pads are read for the stop gesture while it
    // runs, even while its window has the focus.
    void emulatorStarted();

    // Reads the pads once, as the timer does; tests call it after stepping their clock.
    void poll();

    // Whether SDL is loaded (it is from the first read on, while the pads are on).
    bool loaded() const;
    // How long until the next read; nothing while the pads are not read.
    std::optional<std::chrono::milliseconds> nextRead() const;

private:
    void onFocusWindowChanged(QWindow* window);
    void askEmulator();
    void readEvery(std::chrono::milliseconds interval);
    void deliver(PadAction action);

    bool m_enabled;
    bool m_stopGesture;          // Back and Start stop the emulator ("[Pad] StopHold" is not 0)
    bool m_unavailable = false;  // SDL could not be loaded: the keyboard alone answers
    std::shared_ptr<const SteadyClock> m_clock;
    Hooks m_hooks;
    PadNavigation m_navigation;
    std::unique_ptr<PadReader> m_reader;
    QTimer m_timer;
    bool m_emulatorMayRun = false;
    std::chrono::milliseconds m_emulatorAsked{0};
};

}  // namespace kolv::app

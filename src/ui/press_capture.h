#pragma once
// Choosing a selector's entry by pressing the key or gamepad input itself: one selector at a
// time, or a walk through a list of them. While it runs, every key belongs to it (Escape, Tab
// and Enter are entries too); a mouse click anywhere or a control left without a press for
// the countdown ends or moves it on.

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace kolv {
class PadCapture;
class PadReader;
}  // namespace kolv

namespace kolv::ui {

class PressCapture final : public QObject {
    Q_OBJECT

public:
    struct Handlers {
        // A press chose this entry (a list position) for the selector.
        std::function<void(int selector, int position)> choose;
        // The selector waiting for a press; -1 when the capture has ended.
        std::function<void(int selector)> mark;
        // The line that says what to press.
        std::function<void(const QString& line)> prompt;
    };

    // second: how long one second of the countdown lasts (tests shorten it).
    PressCapture(Handlers handlers, std::chrono::milliseconds second, QObject* parent = nullptr);
    ~PressCapture() override;

    // Waits for a press for each selector in turn.
    void start(std::vector<int> selectors);
    // Ends at once; the selector waiting keeps its entry. A mouse click anywhere ends it too.
    void stop();
    bool running() const { return m_step < m_selectors.size(); }

Q_SIGNALS:
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish();
    void endAfterClick();
    void showStep();
    void nextStep();
    void tick();
    void startPads();
    void pollPads();
    void pressed(int position);
    int selector() const;
    // What the walk tells the player now.
    QString prompt() const;

    Handlers m_handlers;
    QTimer m_countdown;
    QTimer m_padPoll;
    std::unique_ptr<PadReader> m_pads;  // SDL, only while a capture runs
    std::unique_ptr<PadCapture> m_padCapture;
    std::vector<int> m_selectors;
    std::size_t m_step = 0;
    int m_secondsLeft = 0;
    bool m_noEntry = false;          // the last key had no entry
    bool m_endingWithClick = false;  // ended by a mouse press: ended() follows its release
};

}  // namespace kolv::ui

#pragma once
// While it exists, the application takes no user input: keys, mouse, wheel, touch and
// shortcuts are swallowed before any widget sees them, while painting and timers go on. The
// wait after a launch uses it, so the window keeps drawing but cannot be used.

#include <QObject>

namespace kolv::ui {

class InputBlocker final : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application; removed again when destroyed.
    InputBlocker();
    ~InputBlocker() override;

    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

    static bool isUserInput(int eventType);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kolv::ui

#pragma once
// A check box drawn as a toggle button (chkLog, chkGameSetting, chkClose). Like a check box it
// holds 0 (off), 1 (on) or 2 (grey); grey can only come from the settings store, shows as a
// raised button with a dimmed caption, and a click turns it on.

#include <QColor>
#include <QPushButton>

namespace kolv::ui {

class SwitchButton final : public QPushButton {
    Q_OBJECT
public:
    explicit SwitchButton(const QString& caption, QWidget* parent = nullptr);

    int state() const;
    bool isOn() const { return state() == 1; }
    // Any state but 0, 1 and 2 is refused and leaves the switch as it was. Emits stateChanged
    // when the state changes.
    void setState(int state);

Q_SIGNALS:
    void stateChanged(int state);

private:
    void setGrey(bool grey);

    bool m_grey = false;
    QColor m_caption;  // the caption's colour while not grey
};

}  // namespace kolv::ui

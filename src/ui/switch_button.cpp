/*
 * The button's checked state gives off and on, and a separate grey flag gives the third state,
 * shown by swapping the caption colour for the disabled one. Every change reaches stateChanged,
 * either through the toggled handler or directly from setState where toggled would not fire.
 */
#include "ui/switch_button.h"

namespace kolv::ui {

SwitchButton::SwitchButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setCheckable(true);
    // A user's click leaves grey; toggled also fires when code changes a plain on/off state.
    connect(this, &QAbstractButton::toggled, this, [this] {
        setGrey(false);
        Q_EMIT stateChanged(state());
    });
}

int SwitchButton::state() const
{
    if (m_grey)
        return 2;
    return isChecked() ? 1 : 0;
}

void SwitchButton::setState(int state)
{
    if (state < 0 || state > 2 || state == this->state())
        return;
    if (state == 2) {
        {
            // Blocked so that the toggled handler cannot clear grey and emit 0 before grey is set.
            const QSignalBlocker blocker(this);
            setChecked(false);
        }
        setGrey(true);
        Q_EMIT stateChanged(2);
        return;
    }
    // Grey is always unchecked, so asking for 0 while grey changes no checked state and toggled
    // never fires; for 1, setChecked(true) toggles and the handler clears grey.
    if (m_grey && isChecked() == (state == 1)) {
        setGrey(false);
        Q_EMIT stateChanged(state);
        return;
    }
    setChecked(state == 1);
}

void SwitchButton::setGrey(bool grey)
{
    if (m_grey == grey)
        return;
    m_grey = grey;
    QPalette palette = this->palette();
    if (grey) {
        // Kept so that leaving grey restores the caption's own colour.
        m_caption = palette.color(QPalette::ButtonText);
        palette.setColor(QPalette::ButtonText,
                         palette.color(QPalette::Disabled, QPalette::ButtonText));
    } else {
        palette.setColor(QPalette::ButtonText, m_caption);
    }
    setPalette(palette);
}

}  // namespace kolv::ui

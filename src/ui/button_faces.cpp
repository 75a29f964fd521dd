#include "ui/button_faces.h"

#include <QAbstractButton>
#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace kolv::ui {
namespace {

// The face is aimed well past the 3:1 that tells states apart, as the style shades it.
constexpr double kPressedContrast = 4.5;

// Paints a checked button with the pressed face. The palette is made once and only lent to the
// style while painting, so the button's own palette never changes and the style's drawing
// caches, which are keyed by palette, stay as they are.
class PressedFace : public QObject {
public:
    explicit PressedFace(QAbstractButton* button) : QObject(button), m_pressed(button->palette())
    {
        const QColor face =
            pressedFace(m_pressed.color(QPalette::Button), m_pressed.color(QPalette::Highlight));
        const QColor text = contrastRatio(face, Qt::white) >= contrastRatio(face, Qt::black)
                                ? QColor(Qt::white)
                                : QColor(Qt::black);
        for (const auto role : {QPalette::Button, QPalette::Window, QPalette::Light,
                                QPalette::Midlight, QPalette::Base})
            m_pressed.setColor(role, face);
        m_pressed.setColor(QPalette::ButtonText, text);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a paint event is looked at: others come also while the button is destroyed.
        if (event->type() != QEvent::Paint)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button == nullptr || !button->isChecked())
            return false;
        QStyleOptionButton option;
        option.initFrom(button);
        option.palette = m_pressed;
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        option.state |= QStyle::State_On | QStyle::State_Sunken;
        QStylePainter painter(button);
        painter.drawControl(QStyle::CE_PushButton, option);
        return true;
    }

private:
    QPalette m_pressed;
};

double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
           + 0.0722 * linear(colour.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor pressedFace(const QColor& released, const QColor& highlight)
{
    const bool darkFace = luminance(released) < 0.2;
    QColor face = highlight;
    for (int step = 0; step < 20 && contrastRatio(face, released) < kPressedContrast; ++step)
        face = darkFace ? face.lighter(115) : face.darker(115);
    return contrastRatio(face, released) >= kPressedContrast
               ? face
               : (darkFace ? QColor(Qt::white) : QColor(Qt::black));
}

void showPressedWhenOn(QAbstractButton* button)
{

    button->installEventFilter(new PressedFace(button));
}

}  // namespace kolv::ui

#include "ui/button_faces.h"

#include "common/colour_contrast.h"
#include "ui/own_colours.h"

#include <QAbstractButton>
#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

namespace kolv::ui {
namespace {

// The face is aimed well past the 3:1 that tells states apart, as the style shades it.
constexpr double kPressedContrast = 4.5;

// Paints a checked button with the pressed face. The panel is drawn here rather than by the
// style: styles keep their drawn panels in a pixmap cache keyed by the palette, so a palette of
// our own per button would leave new entries behind for every dialog opened. The caption is
// still the style's, which draws it without a cache.
class PressedFace : public QObject {
public:
    explicit PressedFace(QAbstractButton* button) : QObject(button), m_pressed(button->palette())
    {
        const QColor face =
            pressedFace(m_pressed.color(QPalette::Button), m_pressed.color(QPalette::Highlight));
        const QColor text = textColourFor(face);
        for (const auto role : {QPalette::Button, QPalette::Window, QPalette::Base})
            m_pressed.setColor(role, face);
        // The sunken edge: shadow above and to the left, light below and to the right.
        m_pressed.setColor(QPalette::Shadow, face.darker(250));
        m_pressed.setColor(QPalette::Dark, face.darker(160));
        m_pressed.setColor(QPalette::Midlight, face.lighter(120));
        m_pressed.setColor(QPalette::Light, face.lighter(150));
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
        paintPressed(*button);
        return true;
    }

private:
    void paintPressed(QAbstractButton& button) const
    {
        QStylePainter painter(&button);
        const QBrush face = m_pressed.brush(QPalette::Button);
        qDrawWinPanel(&painter, button.rect(), m_pressed, true, &face);

        QStyleOptionButton option;
        option.initFrom(&button);
        option.palette = m_pressed;
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        option.state |= QStyle::State_On | QStyle::State_Sunken;
        option.rect =
            button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        painter.drawControl(QStyle::CE_PushButtonLabel, option);
        if (button.hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(&button);
            focus.palette = m_pressed;
            focus.rect =
                button.style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, &button);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    QPalette m_pressed;
};

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    return kolv::contrastRatio({a.red(), a.green(), a.blue()}, {b.red(), b.green(), b.blue()});
}

QColor pressedFace(const QColor& released, const QColor& highlight)
{
    // A face that black text would read on by less than 5:1 counts as dark.
    const bool darkFace = contrastRatio(released, Qt::black) < 5.0;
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

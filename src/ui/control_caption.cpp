/*
 * Looks up the selector's caption, shows its pattern as text, and fills in the number only when it
 * is above zero.
 */
#include "ui/control_caption.h"

#include "input/press_walk.h"
#include "qt_text/qt_text.h"

namespace kolv::ui {

QString shownCaption(int selector)
{
    const ControlCaption caption = controlCaptionOf(selector);
    const QString text = shownText(caption.pattern);
    return caption.number > 0 ? text.arg(caption.number) : text;
}

}  // namespace kolv::ui

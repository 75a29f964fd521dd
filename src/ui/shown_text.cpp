/*
 * Looks up core texts in the translation catalogue under one shared context, and builds control
 * captions from a translated pattern.
 */
#include "ui/shown_text.h"

#include "common/shown_text.h"
#include "input/press_walk.h"

#include <QCoreApplication>

#include <string>

namespace kolv::ui {

QString shownText(std::string_view english)
{
    return QCoreApplication::translate(kTextContext, std::string(english).c_str());
}

QString shownCaption(int selector)
{
    const ControlCaption caption = controlCaptionOf(selector);
    const QString text = shownText(caption.pattern);
    // A number of zero or less leaves the pattern unfilled.
    return caption.number > 0 ? text.arg(caption.number) : text;
}

}  // namespace kolv::ui

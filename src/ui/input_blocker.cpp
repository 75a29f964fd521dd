/*
 * Installs an application-wide event filter that swallows every event whose type is in a fixed
 * list of keyboard, mouse, wheel, touch, tablet, input-method and drop events. This lasts from
 * construction to destruction, and all other event types pass through unchanged.
 */
#include "ui/input_blocker.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <array>

namespace kolv::ui {
namespace {

// Types missing from this list, such as paint, timer and resize, are always passed on.
constexpr std::array kInputEvents = {
    QEvent::KeyPress,
    QEvent::KeyRelease,
    QEvent::ShortcutOverride,
    QEvent::Shortcut,
    QEvent::MouseButtonPress,
    QEvent::MouseButtonRelease,
    QEvent::MouseButtonDblClick,
    QEvent::MouseMove,
    QEvent::Wheel,
    QEvent::ContextMenu,
    QEvent::TouchBegin,
    QEvent::TouchUpdate,
    QEvent::TouchEnd,
    QEvent::TouchCancel,
    QEvent::TabletPress,
    QEvent::TabletRelease,
    QEvent::TabletMove,
    QEvent::NonClientAreaMouseButtonPress,
    QEvent::NonClientAreaMouseButtonRelease,
    QEvent::NonClientAreaMouseButtonDblClick,
    QEvent::InputMethod,
    QEvent::DragEnter,
    QEvent::Drop,
};

}  // namespace

InputBlocker::InputBlocker()
{
    // A filter on the application sees events for every object before they are delivered. An
    // application instance must exist when this runs.
    QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker()
{
    // Checked because the application may already be destroyed when this object goes.
    if (auto* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool InputBlocker::isUserInput(int eventType)
{
    return std::find(kInputEvents.begin(), kInputEvents.end(), eventType) != kInputEvents.end();
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends delivery, so no widget receives the event.
    if (isUserInput(event->type()))
        return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace kolv::ui

#include "ui/clickable_label.h"

#include <QMouseEvent>

namespace kolv::ui {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

}  // namespace kolv::ui

#include "app/screenshot_view.h"

#include "platform/picture_file.h"

#include <QMouseEvent>
#include <QPainter>

namespace kolv::app {

ScreenshotView::ScreenshotView(QWidget* parent) : QWidget(parent)
{
}

bool ScreenshotView::load(const std::string& path)
{
    // Stretched to the area anyway: decoding at the area's size loses nothing that shows.
    QImage picture = readPicture(path, size() * devicePixelRatioF());
    if (picture.isNull())
        return false;
    m_picture = std::move(picture);
    update();
    return true;
}

void ScreenshotView::clear()
{
    m_picture = QImage();
    update();
}

void ScreenshotView::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_picture);
}

void ScreenshotView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace kolv::app

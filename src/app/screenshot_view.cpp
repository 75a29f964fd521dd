#include "app/screenshot_view.h"

#include "qt_text/qt_text.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace kolv::app {

ScreenshotView::ScreenshotView(QWidget* parent) : QWidget(parent) {}

bool ScreenshotView::load(const std::string& path)
{
    QImageReader reader(fileNameText(path));
    // The content decides: a screenshot named .jpg may well be a GIF or a BMP.
    reader.setDecideFormatFromContent(true);
    // Stretched to the area anyway: decoding at the area's size loses nothing that shows.
    const QSize area = size() * devicePixelRatioF();
    const QSize full = reader.size();
    if (full.isValid() && !area.isEmpty()
        && (full.width() > 2 * area.width() || full.height() > 2 * area.height()))
        reader.setScaledSize(area);
    QImage picture = reader.read();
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

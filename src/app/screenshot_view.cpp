/*
 * Shows one screenshot stretched over the whole area. A request hands candidate paths to a
 * PictureLoader; its loaded signal brings the picture back to onLoaded, which stores it, repaints
 * and emits settled with the milliseconds spent. showFirstOf lets a failed decode empty the area,
 * while showNext keeps the current picture when its path fails. A left-button release inside the
 * area emits clicked.
 */
#include "app/screenshot_view.h"

#include "platform/picture_loader.h"

#include <QMouseEvent>
#include <QPainter>

namespace kolv::app {

ScreenshotView::ScreenshotView(QWidget* parent)
    : PictureArea(parent), m_loader(new PictureLoader(this))
{
    connect(m_loader, &PictureLoader::loaded, this, &ScreenshotView::onLoaded);
}

void ScreenshotView::setLog(RunLog log)
{
    m_loader->setLog(std::move(log));
}

void ScreenshotView::showFirstOf(std::vector<std::string> candidates)
{
    request(std::move(candidates), false);
}

void ScreenshotView::showNext(const std::string& path)
{
    request({path}, true);
}

bool ScreenshotView::decoding() const
{
    return m_loader->busy();
}

void ScreenshotView::request(std::vector<std::string> candidates, bool keepOnFailure)
{
    // Stored per request and read in onLoaded, so the latest request decides whether a failure
    // clears the picture.
    m_keepOnFailure = keepOnFailure;
    // With nothing to decode, any pending decode is cancelled and the view settles at once with a
    // null picture and 0 ms, so settled is still emitted.
    if (candidates.empty()) {
        m_loader->cancel();
        onLoaded({}, 0);
        return;
    }
    // Stretched to the area anyway: decoding at the area's size loses nothing that shows.
    m_loader->request(std::move(candidates), size() * devicePixelRatioF());
}

void ScreenshotView::onLoaded(const QImage& picture, qint64 spentMs)
{
    // A null picture replaces the shown one only when the request did not ask to keep it.
    if (!picture.isNull() || !m_keepOnFailure)
        m_picture = picture;
    update();
    Q_EMIT settled(spentMs);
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
    // The release must fall inside the area, so a press dragged out before release is not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace kolv::app

/*
 * Draws each demo screenshot in memory and turns it into JPEG bytes. drawScreenshot paints a
 * diagonal gradient whose two hues come from hueOf, a set of rings whose number grows with the
 * index, the game name and, when there are several pictures, "index / count". jpegBytes then
 * encodes the finished image through an in-memory buffer.
 */
#include "demo_pictures.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>

namespace kolv::demo {
namespace {

constexpr int kJpegQuality = 85;

// A colour of the name's own, the same in every run.
int hueOf(const QString& name, int index)
{
    // The hash multiplies by 31 and adds each UTF-16 code unit, wrapping as unsigned. Adding index
    // times 47 makes each picture of one game a different colour, and % 360 keeps the result a
    // valid hue. For example, name "A" (65) with index 1 gives 65 + 47 = 112.
    unsigned hash = 0;
    for (const QChar c : name)
        hash = hash * 31u + c.unicode();
    return static_cast<int>((hash + static_cast<unsigned>(index) * 47u) % 360u);
}

}  // namespace

QImage drawScreenshot(const QString& name, int index, int count)
{
    QImage picture(kShotWidth, kShotHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, kShotWidth, kShotHeight);
    sky.setColorAt(0, QColor::fromHsv(hueOf(name, index), 180, 220));
    sky.setColorAt(1, QColor::fromHsv((hueOf(name, index) + 120) % 360, 200, 80));
    painter.fillRect(picture.rect(), sky);

    painter.setPen(QPen(QColor(255, 255, 255, 90), 3));
    for (int ring = 1; ring <= index + 2; ++ring)
        painter.drawEllipse(QPoint(kShotWidth * 3 / 4, kShotHeight / 3), ring * 14, ring * 14);

    QFont font = painter.font();
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect().adjusted(12, 12, -12, -12), Qt::AlignLeft | Qt::AlignBottom,
                     name);
    if (count > 1) {
        font.setPixelSize(18);
        painter.setFont(font);
        painter.drawText(picture.rect().adjusted(12, 12, -12, -12), Qt::AlignRight | Qt::AlignTop,
                         QStringLiteral("%1 / %2").arg(index).arg(count));
    }
    return picture;
}

QByteArray jpegBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "JPG", kJpegQuality))
        return {};
    return bytes;
}

}  // namespace kolv::demo

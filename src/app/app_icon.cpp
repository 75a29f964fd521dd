/*
 * Draws the same tile at 16, 32, 48 and 64 pixels and adds each one to a single QIcon, so the
 * toolkit can choose the size that best fits where the icon is shown.
 */
#include "app/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace kolv::app {
namespace {

// A dark blue tile with a white "K", drawn once per size.
QPixmap tile(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x00, 0x00, 0xC0));
    painter.setPen(Qt::NoPen);
    // The corner radius is a sixth of the side, so the 48-pixel tile gets corners of 8 pixels.
    painter.drawRoundedRect(QRectF(0, 0, side, side), side / 6.0, side / 6.0);
    QFont font;
    font.setBold(true);
    // Integer division: a side of 48 gives a 36-pixel letter, and 16 gives 12.
    font.setPixelSize(side * 3 / 4);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QStringLiteral("K"));
    return pixmap;
}

}  // namespace

QIcon appIcon()
{
    QIcon icon;
    for (const int side : {16, 32, 48, 64})
        icon.addPixmap(tile(side));
    return icon;
}

}  // namespace kolv::app

#include "ui/twips.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace kolv::ui {
namespace {

// The font the fixed windows were drawn with, at 96 dpi.
constexpr qreal kDrawnPoints = 8.25;
constexpr qreal kDrawnCharacterWidth = 5;
constexpr qreal kDrawnHeight = 13;
constexpr qreal kTwipsPerPixel = 15;

int rounded(qreal pixels)
{
    return static_cast<int>(std::lround(pixels));
}

}  // namespace

Twips::Twips(const QFont& inUse)
{
    const QFontMetricsF metrics(inUse);
    // Wider or taller: the text needs the room of whichever grew more.
    m_scale = std::max(metrics.averageCharWidth() / kDrawnCharacterWidth,
                       metrics.height() / kDrawnHeight);
    m_pointScale = QFontInfo(inUse).pointSizeF() / kDrawnPoints;
}

int Twips::operator()(int measure) const
{
    return rounded(measure * m_scale / kTwipsPerPixel);
}

QRect Twips::rect(int left, int top, int width, int height) const
{
    const int x = (*this)(left);
    const int y = (*this)(top);
    return {x, y, (*this)(left + width) - x, (*this)(top + height) - y};
}

QSize Twips::size(int width, int height) const
{
    return {(*this)(width), (*this)(height)};
}

QFont Twips::font(const QString& family, qreal drawnPoints) const
{
    return font(QFont(family), drawnPoints);
}

QFont Twips::font(const QFont& base, qreal drawnPoints) const
{
    QFont result = base;
    result.setPointSizeF(drawnPoints * m_pointScale);
    return result;
}

}  // namespace kolv::ui

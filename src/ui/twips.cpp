#include "ui/twips.h"

#include <QCoreApplication>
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

// The height of a line in the language in use: letters the font lacks (Japanese in a Latin
// font) come from a font whose lines may be taller than its own.
qreal lineHeight(const QFontMetricsF& metrics)
{
    //: A few letters of the language's own script, the tallest it has: the fixed windows grow
    //: to give a line of them its height.
    const QString letters = QCoreApplication::translate("kolv::ui::Twips", "Ag");
    return std::max(metrics.height(), metrics.boundingRect(letters).height());
}

}  // namespace

Twips::Twips(const QFont& inUse)
{
    const QFontMetricsF metrics(inUse);
    // Wider or taller: the text needs the room of whichever grew more.
    m_scale = std::max(metrics.averageCharWidth() / kDrawnCharacterWidth,
                       lineHeight(metrics) / kDrawnHeight);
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

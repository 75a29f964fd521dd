#pragma once
// The fixed windows are measured in twips (1/1440 inch, 15 to a pixel at 96 dpi) for the small
// dialog font they were drawn with: 8.25 points at 96 dpi, 13 pixels high with characters 5
// pixels wide on average. Laid out with any other font, the whole window grows or shrinks with
// it: Twips turns a measure into Qt's device-independent pixels (which Qt scales with the
// screen) times the ratio of the font in use to the drawn one, so that the text keeps the room
// it was drawn with and the window keeps its proportions.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace kolv::ui {

// A measure in pixels of the drawn font, rounded to the nearest, halves away from zero.
constexpr int twips(int measure)
{
    return measure >= 0 ? (measure + 7) / 15 : -((-measure + 7) / 15);
}

static_assert(twips(4950) == 330);
static_assert(twips(-30) == -2);

class Twips {
public:
    // The drawn font itself: one twip is a fifteenth of a pixel.
    Twips() = default;
    // For a window whose dialog font is the font in use.
    explicit Twips(const QFont& inUse);

    // How much larger than the drawn font the font in use is.
    qreal scale() const { return m_scale; }

    int operator()(int measure) const;
    // The edges are rounded, not the sizes, so that controls that meet still meet.
    QRect rect(int left, int top, int width, int height) const;
    QSize size(int width, int height) const;
    // A font the window names for its text (a family at a size in points, as drawn), at the
    // size that keeps its proportion to the font in use.
    QFont font(const QString& family, qreal drawnPoints) const;
    QFont font(const QFont& base, qreal drawnPoints) const;

private:
    qreal m_scale = 1.0;
    qreal m_pointScale = 1.0;
};

}  // namespace kolv::ui

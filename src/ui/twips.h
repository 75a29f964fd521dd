#pragma once
// The fixed windows are measured in twips (1/1440 inch, 15 to a pixel at 96 dpi).
// Qt's device-independent pixels are 96-dpi pixels that Qt scales with the screen, so a twip
// measure becomes logical pixels by dividing by 15.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace kolv::ui {

constexpr int twips(int measure)
{
    // Rounded to the nearest pixel, halves away from zero, for negative places too.
    return measure >= 0 ? (measure + 7) / 15 : -((-measure + 7) / 15);
}

static_assert(twips(4950) == 330);
static_assert(twips(-30) == -2);

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

inline QSize twipsSize(int width, int height)
{
    return {twips(width), twips(height)};
}

}  // namespace kolv::ui

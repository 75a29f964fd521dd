/*
 * Turns the time the last picture took to decode into the next slideshow interval, keeping in
 * m_slowedFrom the interval that the slowing replaced.
 */
#include "app/slide_pacing.h"

#include <algorithm>
#include <limits>

namespace kolv::app {

int SlidePacing::intervalAfterTick(int currentInterval, qint64 spentMs)
{
    const int stored = m_slowedFrom > 0 ? m_slowedFrom : currentInterval;
    // Example: 300 ms spent with 1000 stored gives 1200, so 1200 is returned and 1000 is kept; the
    // clamp keeps the later cast to int in range.
    const qint64 paced = std::min<qint64>(spentMs * kShareOfTime, std::numeric_limits<int>::max());
    if (paced <= stored) {
        m_slowedFrom = 0;
        return stored;
    }
    m_slowedFrom = stored;
    return static_cast<int>(paced);
}

int SlidePacing::intervalForNewTurn(int currentInterval)
{
    const int stored = m_slowedFrom > 0 ? m_slowedFrom : currentInterval;
    m_slowedFrom = 0;
    return stored;
}

}  // namespace kolv::app

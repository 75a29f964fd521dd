#pragma once
// Keeps a slideshow from decoding faster than it shows: when a picture takes long to decode
// (a huge one with a short interval), the next one comes no sooner than a few times that long,
// so the decoding takes a small share of the processor; the stored interval comes back as soon
// as the pictures decode quickly again, and with each new turn.

#include <QtGlobal>

namespace kolv::app {

class SlidePacing {
public:
    // The interval for the next tick, after a tick at currentInterval spent spentMs decoding.
    int intervalAfterTick(int currentInterval, qint64 spentMs);
    // The interval a new turn starts with: the one before any slowing.
    int intervalForNewTurn(int currentInterval);

private:
    static constexpr qint64 kShareOfTime = 4;  // decoding gets at most a quarter of the time
    int m_slowedFrom = 0;                      // the interval before slowing; 0 while not slowed
};

}  // namespace kolv::app

#include "bezel/bezel_geometry.h"

#include <algorithm>
#include <cmath>

namespace kolv {
namespace {

// The frame is this much shorter than the chosen height, so the emulator's lowest rows are
// cut off by the frame's bottom edge.
constexpr int kFrameShortfall = 8;

// The logical pixel nearest to a device pixel edge; halves go up on both sides of zero, so that
// a rectangle keeps its logical size wherever it lies.
int nearestLogical(int device, double scale)
{
    return static_cast<int>(std::floor(device / scale + 0.5));
}

PixelRect logicalRect(const PixelRect& device, double scale)
{
    const int left = nearestLogical(device.left, scale);
    const int top = nearestLogical(device.top, scale);
    return {left, top, nearestLogical(device.left + device.width, scale) - left,
            nearestLogical(device.top + device.height, scale) - top};
}

}  // namespace

BezelGeometry bezelGeometry(DeviceSize window, double scale, BezelSize chosen, FrameExtents extents)
{
    const int frameHeight = chosen.height - kFrameShortfall;
    // C++ division drops the fraction toward zero, as the placement needs for negative
    // differences too.
    const PixelRect frame{(window.width - chosen.width) / 2, (window.height - frameHeight) / 2,
                          std::max(static_cast<int>(chosen.width), 0), std::max(frameHeight, 0)};
    const PixelRect caught{1 - extents.left, -extents.top,
                           chosen.width + extents.left + extents.right,
                           chosen.height + extents.top};
    return {frame, scale > 0 ? logicalRect(frame, scale) : frame, caught};
}

}  // namespace kolv

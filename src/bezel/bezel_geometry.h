#pragma once
// Where the background window puts its frame and the caught emulator window, in the device
// pixels of the window system. The chosen size is the game's resolution, so it is counted in
// device pixels at every scale; only the toolkit's widgets are placed in logical pixels.

#include "bezel/bezel_layout.h"

namespace kolv {

// A window's inner size in device pixels.
struct DeviceSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const DeviceSize&, const DeviceSize&) = default;
};

// What the caught window itself draws around its picture, in device pixels: its borders at
// either side and, above the picture, its upper border and title bar. Nothing is needed for the
// border below: the frame is shorter than the picture and cuts the window's lowest rows off.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    friend bool operator==(const FrameExtents&, const FrameExtents&) = default;
};

struct BezelGeometry {
    // The frame in the window, in device pixels; no area before a size is chosen.
    PixelRect frame;
    // The frame in the toolkit's logical pixels: each edge at the nearest logical pixel, which at
    // a fractional scale may miss the device rectangle by a pixel.
    PixelRect logicalFrame;
    // The caught window inside the frame, in device pixels.
    PixelRect caughtWindow;
    friend bool operator==(const BezelGeometry&, const BezelGeometry&) = default;
};

// The frame is centred in the window, as wide as the chosen size and 8 pixels shorter, each
// half-difference rounded toward zero. The caught window goes one pixel right of the frame's left
// edge less its left border, with its border and title above the frame's top edge, and as large
// as the chosen size plus its borders and title. scale is device pixels per logical pixel.
BezelGeometry bezelGeometry(DeviceSize window, double scale, BezelSize chosen,
                            FrameExtents extents);

}  // namespace kolv

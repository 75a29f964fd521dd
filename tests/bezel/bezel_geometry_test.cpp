/*
 * Checks how bezelGeometry places the bezel frame and the caught emulator window, given a window
 * size in device pixels, a display scale, a chosen bezel size and the window's own frame extents.
 * In device pixels the frame is centred by halving the leftover space and cutting any half toward
 * zero. The logical frame divides the device edges by the scale and rounds them. The caught window
 * stays in device pixels whatever the scale.
 */
#include "bezel/bezel_geometry.h"
#include "bezel_sizes.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kolv {

// Lets gtest print a failing rectangle as "left,top widthxheight" instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const PixelRect& rect)
{
    return out << rect.left << ',' << rect.top << ' ' << rect.width << 'x' << rect.height;
}

namespace {

using test::k1024;
using test::k640;
using test::k800;

struct GeometryCase {
    const char* name;
    DeviceSize window;
    double scale;
    BezelSize chosen;
    FrameExtents extents;
    PixelRect frame;
    PixelRect logicalFrame;
    PixelRect caughtWindow;
};

TEST(BezelGeometry, FrameAndCaughtWindowInDevicePixels)
{
    // For 1280x994 and 640x480 the frame's left is (1280-640)/2 = 320 and its top (994-472)/2 =
    // 261, the frame being 8 pixels shorter than the chosen size. Extents grow the caught window
    // outward: {4, 4, 23} turns {1, 0, 640, 480} into {1-4, 0-23, 640+4+4, 480+23}. An odd
    // leftover such as -25 halves to -12.
    const GeometryCase cases[] = {
        {"the usual window",
         {1280, 994},
         1,
         k640,
         {},
         {320, 261, 640, 472},
         {320, 261, 640, 472},
         {1, 0, 640, 480}},
        {"a window with a frame and title of its own",
         {1280, 994},
         1,
         k640,
         {4, 4, 23},
         {320, 261, 640, 472},
         {320, 261, 640, 472},
         {-3, -23, 648, 503}},
        {"uneven borders",
         {1280, 994},
         1,
         k1024,
         {3, 5, 20},
         {128, 117, 1024, 760},
         {128, 117, 1024, 760},
         {-2, -20, 1032, 788}},
        {"800x600",
         {1280, 994},
         1,
         k800,
         {},
         {240, 201, 800, 592},
         {240, 201, 800, 592},
         {1, 0, 800, 600}},
        {"odd differences drop their half",
         {1281, 995},
         1,
         k640,
         {},
         {320, 261, 640, 472},
         {320, 261, 640, 472},
         {1, 0, 640, 480}},
        {"a window smaller than the size",
         {1000, 700},
         1,
         k1024,
         {},
         {-12, -30, 1024, 760},
         {-12, -30, 1024, 760},
         {1, 0, 1024, 768}},
        {"negative odd halves are cut toward zero",
         {999, 699},
         1,
         k1024,
         {},
         {-12, -30, 1024, 760},
         {-12, -30, 1024, 760},
         {1, 0, 1024, 768}},
        {"no size chosen yet: no frame to see",
         {1280, 994},
         1,
         {},
         {},
         {640, 501, 0, 0},
         {640, 501, 0, 0},
         {1, 0, 0, 0}},
        // At scale 2 the chosen size is still the game's resolution on the server.
        {"scale 2 on a 1280x1024 screen",
         {1280, 1024},
         2,
         k640,
         {},
         {320, 276, 640, 472},
         {160, 138, 320, 236},
         {1, 0, 640, 480}},
        {"scale 2 under a window manager's title",
         {1280, 1005},
         2,
         k800,
         {},
         {240, 206, 800, 592},
         {120, 103, 400, 296},
         {1, 0, 800, 600}},
        {"scale 2, a device half goes up",
         {646, 480},
         2,
         k640,
         {},
         {3, 4, 640, 472},
         {2, 2, 320, 236},
         {1, 0, 640, 480}},
        {"scale 2, a negative device half goes up too",
         {634, 472},
         2,
         k640,
         {},
         {-3, 0, 640, 472},
         {-1, 0, 320, 236},
         {1, 0, 640, 480}},
        {"scale 1.25: the logical frame is as near as logical pixels reach",
         {1280, 1024},
         1.25,
         k1024,
         {},
         {128, 132, 1024, 760},
         {102, 106, 820, 608},
         {1, 0, 1024, 768}},
        {"scale 1.5 with borders",
         {1280, 1005},
         1.5,
         k640,
         {2, 2, 6},
         {320, 266, 640, 472},
         {213, 177, 427, 315},
         {-1, -6, 644, 486}},
        {"scale 1.5 in a small window",
         {1000, 700},
         1.5,
         k1024,
         {},
         {-12, -30, 1024, 760},
         {-8, -20, 683, 507},
         {1, 0, 1024, 768}},
    };
    for (const auto& c : cases) {
        const BezelGeometry geometry = bezelGeometry(c.window, c.scale, c.chosen, c.extents);
        EXPECT_EQ(geometry.frame, c.frame) << c.name;
        // The logical frame rounds each edge, not the size. At scale 1.25 the left edge 128/1.25 =
        // 102.4 gives 102 and the right edge (128+1024)/1.25 = 921.6 gives 922, so the width is
        // 820, not 819. Halves go up: 1.5 gives 2 and -1.5 gives -1.
        EXPECT_EQ(geometry.logicalFrame, c.logicalFrame) << c.name;
        EXPECT_EQ(geometry.caughtWindow, c.caughtWindow) << c.name;
    }
}

}  // namespace
}  // namespace kolv

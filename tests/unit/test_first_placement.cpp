// Where a window first appears: the same rule on every desktop, in layout
// pixels, with the frame's widths converted from the screen's own pixels.

#include <gtest/gtest.h>

#include "platform/placement.h"

namespace {

using plat::FirstPlacement;
using plat::Point;

// A 1024 x 768 screen with a 32-pixel panel at the top, and a window whose
// client area is 400 x 300 in a frame 4 px wide with a 20 px title bar.
FirstPlacement window() {
    FirstPlacement p;
    p.workArea = {0, 32, 1024, 736};
    p.frame = {4, 24, 4, 4};
    p.clientWidth = 400;
    p.clientHeight = 300;
    return p;
}

TEST(FirstPlacement, Cases) {
    const struct {
        const char* name;
        FirstPlacement asked;
        Point frame;
        Point client;
    } cases[] = {
        // The corner counts from the work area's: (287, 73) below the panel.
        {"requested corner",
         [] { auto p = window(); p.requested = Point{287, 73}; return p; }(), {287, 105}, {291, 129}},
        // Centred on the work area: outer 408 x 328; (1024 - 408) / 2 = 308,
        // 32 + (736 - 328) / 2 = 236.
        {"main window", [] { auto p = window(); p.isMain = true; return p; }(), {308, 236}, {312, 260}},
        // Centred over an owner at (100, 100), 600 x 500: 100 + 96, 100 + 86.
        {"over its owner",
         [] { auto p = window(); p.owner = plat::Rect{100, 100, 600, 500}; return p; }(), {196, 186}, {200, 210}},
        // An owner near the corner would put it above and left of the work
        // area: it stops at the work area's edges.
        {"kept on the work area",
         [] { auto p = window(); p.owner = plat::Rect{-50, 0, 200, 100}; return p; }(), {0, 32}, {4, 56}},
        // At twice the scale the frame's 8 and 48 device pixels are 4 and 24
        // layout pixels: the same place as at scale 1.
        {"screen scale 2",
         [] {
             auto p = window();
             p.frame = {8, 48, 8, 8};
             p.scale = 2.0;
             p.isMain = true;
             return p;
         }(),
         {308, 236}, {312, 260}},
        // At 1.5 the 6 and 36 device pixels are again 4 and 24 layout pixels.
        {"screen scale 1.5",
         [] {
             auto p = window();
             p.frame = {6, 36, 6, 6};
             p.scale = 1.5;
             p.requested = Point{10, 10};
             return p;
         }(),
         {10, 42}, {14, 66}},
    };
    for (const auto& c : cases) {
        const auto placed = plat::firstPlacement(c.asked);
        ASSERT_TRUE(placed.has_value()) << c.name;
        EXPECT_EQ(placed->frame, c.frame) << c.name;
        EXPECT_EQ(placed->client, c.client) << c.name;
    }
}

TEST(FirstPlacement, AWindowThatAsksForNothingIsLeftToTheDesktop) {
    EXPECT_FALSE(plat::firstPlacement(window()).has_value());
}

}  // namespace

#pragma once

// Where a window first appears, the same on every desktop. Every position
// and size here is in layout pixels (96 dpi) on the desktop's coordinates,
// except the frame's widths, which the desktop reports in device pixels.

#include <optional>

#include "platform/types.h"

namespace plat {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// The widths of a window's frame around its client area, in device pixels.
struct FrameWidths {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct FirstPlacement {
    Rect workArea;              // the screen less the desktop's panels
    FrameWidths frame;          // device pixels
    double scale = 1.0;         // device pixels per layout pixel
    int clientWidth = 0;
    int clientHeight = 0;
    std::optional<Rect> owner;  // the outer frame of the window to centre over
    std::optional<Point> requested;  // the outer frame's corner, from the work area's
    bool isMain = false;        // centred on the work area when nothing else is asked
};

struct Placement {
    Point frame;   // the outer frame's top left corner
    Point client;  // the client area's top left corner
};

// A requested corner, counted from the work area's; otherwise centred over
// the owner, or (the main window) on the work area; never above or left of
// the work area. Nothing for a window that asks for none of these: the
// desktop places it.
std::optional<Placement> firstPlacement(const FirstPlacement& p);

}  // namespace plat

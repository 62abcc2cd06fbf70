/*
 * Computes a window's first position in layout pixels: frame widths are converted, a corner is
 * chosen, then clamped to the work area.
 */
#include "platform/placement.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

int toLayout(int devicePixels, double scale) {
    // A scale of zero or less counts as 1; at 1.5, 45 device pixels give 30.
    return static_cast<int>(std::lround(devicePixels / (scale > 0 ? scale : 1.0)));
}

}  // namespace

std::optional<Placement> firstPlacement(const FirstPlacement& p) {
    const FrameWidths f{toLayout(p.frame.left, p.scale), toLayout(p.frame.top, p.scale),
                        toLayout(p.frame.right, p.scale), toLayout(p.frame.bottom, p.scale)};
    const int outerWidth = p.clientWidth + f.left + f.right;
    const int outerHeight = p.clientHeight + f.top + f.bottom;
    const Rect& work = p.workArea;
    Point corner;
    if (p.requested) {
        corner = {work.left + p.requested->x, work.top + p.requested->y};
    } else if (p.owner || p.isMain) {
        const Rect& area = p.owner ? *p.owner : work;
        corner = {area.left + (area.width - outerWidth) / 2, area.top + (area.height - outerHeight) / 2};
    } else {
        return std::nullopt;
    }
    // Centring 500 over an owner at 50, 300 wide, gives -50, raised here to work.left; right and
    // bottom may still overrun.
    corner.x = std::max(corner.x, work.left);
    corner.y = std::max(corner.y, work.top);
    return Placement{corner, {corner.x + f.left, corner.y + f.top}};
}

}  // namespace plat

#pragma once

// Where a group box draws: the band of its frame and its title. Its inside
// holds only what lies beneath it and the controls on it, so a repaint that
// touches neither the band nor the title (a result written inside a group,
// the usual repaint after a keystroke) has nothing for the group to draw,
// and the group spares laying its title out twice, to place and to draw it.

#include <QRegion>
#include <optional>

class QGroupBox;
class QStyleOptionGroupBox;

namespace plat::qt {

class GroupInk {
public:
    // Whether a repaint of region draws any pixel of the group's frame or
    // title; option is the group's own style option, as it paints with it.
    bool touches(const QRegion& region, const QGroupBox& box, const QStyleOptionGroupBox& option);
    // To be called when the group's size, font or style changes.
    void forget() { ink_.reset(); }

private:
    std::optional<QRegion> ink_;
};

}  // namespace plat::qt

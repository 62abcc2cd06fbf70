#include "platform/qt/group_ink.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace plat::qt {

namespace {

// Pixels kept on each side of the frame's line and around the title: the
// etched line is two pixels wide, and a glyph may reach a little past the
// title's box; more is only a few pixels more of repaint.
constexpr int kFrameMargin = 4;
constexpr int kTitleMargin = 3;

QRegion inkOf(const QGroupBox& box, const QStyleOptionGroupBox& option) {
    const QStyle* style = box.style();
    const QRect frame = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box);
    QRegion ink = QRegion(frame.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin)) -
                  QRegion(frame.adjusted(kFrameMargin, kFrameMargin, -kFrameMargin, -kFrameMargin));
    if (!option.text.isEmpty()) {
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
        ink += title.adjusted(-kTitleMargin, -kTitleMargin, kTitleMargin, kTitleMargin);
    }
    if (option.subControls & QStyle::SC_GroupBoxCheckBox)
        ink += style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, &box);
    return ink;
}

}  // namespace

bool GroupInk::touches(const QRegion& region, const QGroupBox& box, const QStyleOptionGroupBox& option) {
    if (!ink_) ink_ = inkOf(box, option);
    return region.intersects(*ink_);
}

}  // namespace plat::qt

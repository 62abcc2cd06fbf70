// The colours of a lowered bevel, the same on every desktop.

#include <gtest/gtest.h>

#include "platform/bevel.h"

namespace {

using plat::Colour;

// Rec. 601 luma of each colour, worked by hand: (299 R + 587 G + 114 B) / 1000.
TEST(Bevel, LumaIsRec601) {
    EXPECT_EQ((Colour{255, 255, 255}.luma()), 255);
    EXPECT_EQ((Colour{0, 0, 0}.luma()), 0);
    EXPECT_EQ((Colour{255, 0, 0}.luma()), 76);    // 299 * 255 / 1000 = 76.2
    EXPECT_EQ((Colour{255, 255, 192}.luma()), 247);  // (886 * 255 + 114 * 192) / 1000 = 247.8
}

TEST(Bevel, TheLightEdgeGivesWayToAMidToneWhereItWouldNotShow) {
    const Colour white{255, 255, 255};
    const Colour shadow{160, 160, 160};
    const struct {
        const char* face;
        Colour colour;
        Colour bottomRight;
    } cases[] = {
        // Luma 208, 47 levels below white: the white edge shows.
        {"button face", {212, 208, 200}, white},
        // Luma 216, 39 levels below white: just too close; halfway, (255 + 160) / 2.
        {"just too pale", {216, 216, 216}, {207, 207, 207}},
        {"cream", {255, 255, 192}, {207, 207, 207}},
        {"white", white, {207, 207, 207}},
        // A dark face: white shows on it.
        {"navy", {0, 0, 128}, white},
    };
    for (const auto& c : cases) {
        const plat::BevelEdges edges = plat::loweredBevel(c.colour, white, shadow);
        EXPECT_EQ(edges.topLeft, shadow) << c.face;
        EXPECT_EQ(edges.bottomRight, c.bottomRight) << c.face;
    }
}

}  // namespace

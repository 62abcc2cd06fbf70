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

TEST(Bevel, TheLightEdgeGivesWayToADarkerToneWhereItWouldNotShow) {
    // White and a shadow of 160: each eighth of the way is 95 * k / 8 levels
    // darker, rounded towards white: 244, 232, 220, 208, 196, 184, 172.
    const Colour white{255, 255, 255};
    const Colour shadow{160, 160, 160};
    const struct {
        const char* face;
        Colour colour;
        Colour bottomRight;
    } cases[] = {
        // Luma 208, 47 levels below white: the white edge shows.
        {"Windows button face", {212, 208, 200}, white},
        // Luma 239: 208 is 31 levels off, 196 the first 40 or more (43).
        {"Linux button face", {239, 239, 239}, {196, 196, 196}},
        // Luma 247 (see above): 208 is 39 off, 196 is 51.
        {"cream", {255, 255, 192}, {196, 196, 196}},
        // Luma 255: 220 is 35 off, 208 is 47.
        {"white", white, {208, 208, 208}},
        // Luma 216: 184 is 32 off, 172 is 44.
        {"light grey", {216, 216, 216}, {172, 172, 172}},
        // Luma 14: white shows on it.
        {"navy", {0, 0, 128}, white},
    };
    for (const auto& c : cases) {
        const plat::BevelEdges edges = plat::loweredBevel(c.colour, white, shadow);
        EXPECT_EQ(edges.topLeft, shadow) << c.face;
        EXPECT_EQ(edges.bottomRight, c.bottomRight) << c.face;
    }
    // A desktop whose light and dark lie within 40 levels of the face: no
    // tone between them shows, and the edge is the dark colour itself.
    const Colour grey{190, 190, 190};
    EXPECT_EQ(plat::loweredBevel(grey, {200, 200, 200}, {180, 180, 180}).bottomRight, (Colour{180, 180, 180}));
}

}  // namespace

#pragma once

// The colours of a panel's lowered bevel, the same on every desktop.

#include "platform/types.h"

namespace plat {

// Grey levels between an edge and the face it is drawn on for the eye to
// see it at once.
inline constexpr int kVisibleContrast = 40;

struct BevelEdges {
    Colour topLeft;      // the shadow
    Colour bottomRight;  // the highlight
};

// The lowered bevel on a panel of colour face, from the desktop's light and
// dark edge colours: dark at the top and left, light at the bottom and right.
// Where the light edge would hardly differ from the face (white on a
// near-white or cream face) it takes the first tone on the way from light to
// dark, in eighths, that is kVisibleContrast levels off the face (the dark
// colour itself if none is), so that the box reads closed on every side.
BevelEdges loweredBevel(Colour face, Colour light, Colour dark);

}  // namespace plat

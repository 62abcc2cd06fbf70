/*
 * Picks a panel's two edge colours by stepping the highlight towards the dark one until its luma
 * stands out.
 */
#include "platform/bevel.h"

#include <cstdlib>

namespace plat {

namespace {

constexpr int kSteps = 8;

// Colour a moved step eighths of the way towards b.
std::uint8_t towards(std::uint8_t a, std::uint8_t b, int step) {
    // The int difference may be negative: from 255 to 128, step 1 adds -127 / 8 = -15, giving 240.
    return static_cast<std::uint8_t>(a + (b - a) * step / kSteps);
}

bool visibleOn(Colour edge, Colour face) { return std::abs(edge.luma() - face.luma()) >= kVisibleContrast; }

}  // namespace

BevelEdges loweredBevel(Colour face, Colour light, Colour dark) {
    // Step 0 is light itself, kept when it contrasts enough; dark is never reached here, hence the
    // final return.
    for (int step = 0; step < kSteps; ++step) {
        const Colour tone{towards(light.red, dark.red, step), towards(light.green, dark.green, step),
                          towards(light.blue, dark.blue, step)};
        if (visibleOn(tone, face)) return {dark, tone};
    }
    return {dark, dark};
}

}  // namespace plat

#include "platform/bevel.h"

#include <cstdlib>

namespace plat {

namespace {

std::uint8_t halfway(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a + b) / 2); }

}  // namespace

BevelEdges loweredBevel(Colour face, Colour light, Colour dark) {
    if (std::abs(light.luma() - face.luma()) >= kVisibleContrast) return {dark, light};
    return {dark, {halfway(light.red, dark.red), halfway(light.green, dark.green), halfway(light.blue, dark.blue)}};
}

}  // namespace plat

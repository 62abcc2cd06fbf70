/*
 * Converts an SWR to a power reflection coefficient and back: 3 gives 0.25, which gives 3 again.
 */
#include "engine/swr.h"

namespace engine {

using model::Extended;

Extended coeficienteDeSwr(float s)
{
    const Extended q = model::divide(Extended(s) - 1, Extended(s) + 1);
    return q * q;
}

float swrDeCoeficiente(float c)
{
    // At 1 the divisor 1 - g would be 0.
    if (c >= 1) return kSwrInfinita;
    const Extended g = model::raiz(c);
    return model::paraSingle(model::divide(1 + g, 1 - g));
}

}  // namespace engine

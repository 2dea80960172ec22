/*
 * Holds one process-wide gamma value, starting at the neutral 1 and clamped whenever it is set.
 */
#include "engine/render/display_gamma.h"

#include <algorithm>

namespace hf {

namespace {
float gamma_now = 1;
}  // namespace

float display_gamma() { return gamma_now; }
void set_display_gamma(float gamma) { gamma_now = std::clamp(gamma, min_display_gamma, max_display_gamma); }

}  // namespace hf

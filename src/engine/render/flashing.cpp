/*
 * Keeps one process-wide flag, off at start, which flashing_scale reads afresh on each call.
 */
#include "engine/render/flashing.h"

namespace hf {

namespace {
bool reduced_now = false;
}  // namespace

bool flashing_reduced() { return reduced_now; }
void set_flashing_reduced(bool reduced) { reduced_now = reduced; }
float flashing_scale() { return reduced_now ? reduced_flashing_scale : 1.f; }

}  // namespace hf

/*
 * Starts the darkening once and never clears it here.
 */
#include "flow/lw1.h"

#include "world/fade_in_out.h"

namespace game {

void LW1::on_start() { FadeInOut::darken(0.5f); }

HF_COMPONENT(LW1, "LW1")

}  // namespace game

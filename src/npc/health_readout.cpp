/*
 * Rounds health up and clamps it at zero, so 0.2 still shows 1 and -5 shows 0.
 */
#include "npc/health_readout.h"

#include <algorithm>
#include <cmath>

namespace game {

void HealthReadout::on_frame() {
  if (!health || !label) return;
  int now = static_cast<int>(std::ceil(std::max(health->health, 0.0f)));
  if (now == shown_) return;
  shown_ = now;
  label->text = std::to_string(now);
}

HF_COMPONENT(HealthReadout, "HealthReadout")

}  // namespace game

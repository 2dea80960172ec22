/*
 * Picap wakes NextLevel in the same call that starts the darkening.
 */
#include "flow/level_l10_ok.h"

#include "flow/object_refs.h"
#include "world/fade_in_out.h"

namespace game {

void LevelL10OK::Picap() {
  FadeInOut::darken(0.5f);
  set_active(NextLevel, true);
}

HF_COMPONENT(LevelL10OK, "LevelL10OK")

}  // namespace game

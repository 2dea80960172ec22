#include "scares/scrimer_anim.h"

#include "scares/play_clip.h"

namespace game {

namespace {
// The self-destruct timer belongs to the world's effects; it is found by its scene name.
void start_timer(hf::GameObject* on) {
  if (!on) return;
  for (const auto& c : on->components())
    if (c->type_name() == "Sparks01") c->set_enabled(true);
}
}  // namespace

void ScrimerAnim::on_start() {
  if (AudioS) AudioS->set_active(true);
  play_clip(RUT.get(), RUTAnim);
  play_clip(Monstr.get(), MonstrAnim);
  start_timer(RUT.get());
  start_timer(AudioS.get());
}

HF_COMPONENT(ScrimerAnim, "ScrimerAnim")

}  // namespace game

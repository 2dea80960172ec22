/*
 * Detects a blow by comparing the handler's health with the value kept from the frame before, so
 * nothing has to report the hit. A drop in health starts the flash and kick timers, the sound and
 * the blur; death starts the fall. The late frame then poses the camera from the timers, and
 * on_gui draws the flash and runs its timer down.
 */
#include "monsters/player_hit_feedback.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/gui/gui.h"

namespace game {

void PlayerHitFeedback::on_enable() {
  handler = hf::Ref<hf::PlayerDamageHandler>(get_component<hf::PlayerDamageHandler>());
  // Starts from the present health, so being enabled does not itself count as a blow.
  lastHealth = handler ? handler->health : 0;
}

void PlayerHitFeedback::on_frame() {
  if (!handler) return;
  if (handler->health < lastHealth) hit();
  lastHealth = handler->health;
  // Entered once, so fallAt keeps the moment of death and the fall is not restarted each frame.
  if (handler->dead() && !fallStarted) {
    fallStarted = true;
    fallAt = hf::now();
  }
}

void PlayerHitFeedback::hit() {
  flashLeft = flashTime;
  kickLeft = kickTime;
  if (hurtSound) hurtSound->play();
  // A blow during a running blur neither restarts nor lengthens it.
  if (blur && !blur->enabled()) start_sequence("blur", blur_pulse());
}

hf::Sequence PlayerHitFeedback::blur_pulse() {
  blur->set_enabled(true);
  co_await hf::wait(blurTime);
  // Checked again because the blur may have been destroyed during the wait.
  if (blur) blur->set_enabled(false);
}

// After the look has turned the view for this frame, so the kick and the fall sit on top.
void PlayerHitFeedback::on_late_frame() {
  if (!view) return;
  auto dt = static_cast<float>(hf::delta_time());
  kickLeft = std::max(0.0f, kickLeft - dt);
  float kick = kickTime > 0 ? kickDegrees * kickLeft / kickTime : 0;
  float fall = fallStarted && fallTime > 0 ? hf::clamp01(static_cast<float>(hf::now() - fallAt) / fallTime) : 0;
  // The camera is left to others while there is nothing to show, once it is put back.
  if (kick == 0 && !fallStarted && !posed) return;
  // When the kick runs out, posed is still true from the frame before, so the rest pose gets
  // written once before the early return takes over.
  posed = kick > 0 || fallStarted;
  // Fast at first, slowing to the floor: halfway, 0.5 becomes 0.75, a drop of 1.05 out of 1.4.
  float eased = 1 - (1 - fall) * (1 - fall);
  view->set_local_position({0, -fallDrop * eased, 0});
  view->set_local_rotation(hf::euler(-kick - 20 * eased, 0, 75 * eased));
}

void PlayerHitFeedback::on_gui() {
  if (flashLeft <= 0 || !flashTexture.asset) return;
  hf::Color tint = hf::gui::color();
  tint.a = 0.7f * flashLeft / flashTime;  // the view still shows through the red
  hf::gui::set_color(tint);
  hf::gui::draw_texture(
      {0, 0, static_cast<float>(hf::gui::screen_width()), static_cast<float>(hf::gui::screen_height())},
      flashTexture.asset);
  tint.a = 1;
  hf::gui::set_color(tint);
  flashLeft -= static_cast<float>(hf::delta_time());
}

void PlayerHitFeedback::describe(hf::Describe<PlayerHitFeedback>& d) {
  d.field("flashTexture", &PlayerHitFeedback::flashTexture);
  d.field("flashTime", &PlayerHitFeedback::flashTime).above(0);
  d.field("blur", &PlayerHitFeedback::blur);
  d.field("blurTime", &PlayerHitFeedback::blurTime).min(0);
  d.field("hurtSound", &PlayerHitFeedback::hurtSound);
  d.field("view", &PlayerHitFeedback::view);
  d.field("kickDegrees", &PlayerHitFeedback::kickDegrees);
  d.field("kickTime", &PlayerHitFeedback::kickTime).min(0);
  d.field("fallDrop", &PlayerHitFeedback::fallDrop);
  d.field("fallTime", &PlayerHitFeedback::fallTime).min(0);
}

}  // namespace game

HF_COMPONENT(game::PlayerHitFeedback, "PlayerHitFeedback")

#pragma once
// What the player feels of a blow: the edges of the view flash red, the view blurs for a
// moment and kicks up, and a grunt of pain. When the blow kills, the view drops to the floor
// and rolls aside while the death exit darkens the screen. It sits beside the player's
// damage handler and watches its health.
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/fps/player_damage_handler.h"
#include "engine/render/blur.h"
#include "engine/render/texture.h"

namespace game {

class PlayerHitFeedback final : public hf::Component {
 public:
  hf::AssetRef<hf::Texture> flashTexture;
  float flashTime = 0.5f;
  hf::Ref<hf::Blur> blur;
  float blurTime = 0.35f;
  hf::Ref<hf::AudioSource> hurtSound;
  hf::Ref<hf::Transform> view;  // the camera that kicks and falls
  float kickDegrees = 7;
  float kickTime = 0.25f;
  float fallDrop = 1.4f;
  float fallTime = 0.6f;

  bool flashing() const { return flashLeft > 0; }
  bool fallen() const { return fallStarted; }

  void on_enable() override;
  void on_frame() override;
  void on_late_frame() override;
  void on_gui() override;

  static void describe(hf::Describe<PlayerHitFeedback>& d);

 private:
  void hit();
  hf::Sequence blur_pulse();
  hf::Ref<hf::PlayerDamageHandler> handler;
  float lastHealth = 0;
  float flashLeft = 0;
  float kickLeft = 0;
  bool fallStarted = false;
  bool posed = false;  // the camera is off its rest pose
  double fallAt = 0;
};

}  // namespace game

#pragma once
// A shot of the NPC kit. It hurts the one target it was fired at by message ("SubtractHealth"
// by default), hits kit characters with "GotHit", passes through triggers and other shots, and
// on anything else plays its impact sound once, lays one decal and makes one impact effect,
// then goes. While its sound plays or its effect still burns it waits, unseen and untouchable.
// It goes `destructionTime` after it starts whatever it hits.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/render/texture.h"

namespace hf {
class AudioSource;
}

namespace game {

struct Projectile : hf::Component {
  float ImpactFxDestructionTime = 2;
  float damage = 0;
  std::string damageMethodName;
  float decalsDestructionTime = 10;
  float destructionTime = 2.5f;
  hf::Ref<hf::GameObject> playerTarget;
  hf::AssetRef<hf::Texture> projectileDecal;
  hf::AssetRef<hf::Prefab> projectileImpactFx;
  hf::AssetRef<hf::AudioClip> projectileImpactSfx;

  void on_start() override;
  void on_frame() override;
  void on_collision(const hf::Collision& hit) override;

  static void describe(hf::Describe<Projectile>& d);

  bool decal_laid() const { return decalSwitch; }
  bool finished() const { return destroySwitch; }
  hf::GameObject* impact_effect() const { return impact.get(); }

 private:
  void lay_decal(hf::Vec3 at, hf::Vec3 normal);
  void let_effect_burn_out();
  hf::GameObject& decal_folder();

  bool decalSwitch = false;
  bool destroySwitch = false;
  hf::Ref<hf::GameObject> impact;
  bool impactFxSwitch = false;
  bool playSwitch = false;
  bool impact_timed_ = false;
  hf::AudioSource* sound_ = nullptr;
  hf::Ref<hf::GameObject> decals_;
};

}  // namespace game

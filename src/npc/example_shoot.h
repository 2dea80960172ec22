#pragma once
// The arena's gun: a click fires `bulletPrefab` along this object's forward axis, weightless,
// never touching the one who fires it, carrying `damageAmount` and the impact decal, effect and
// sound. Its shots have no player target, so they hurt kit characters and nothing else. A
// fallen player (health 0) no longer shoots.
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/render/texture.h"

namespace game {

struct ExampleShoot : hf::Component {
  hf::AssetRef<hf::Prefab> bulletPrefab;
  float bulletSpeed = 15;
  float damageAmount = 10;
  float decalsDestructionTime = 10;
  float impactFxDestructionTime = 3;
  hf::AssetRef<hf::Prefab> projecitleImpactFx;
  hf::AssetRef<hf::Texture> projectileDecal;
  hf::AssetRef<hf::AudioClip> projectileImpactSfx;

  void on_start() override;
  void on_frame() override;
  static void describe(hf::Describe<ExampleShoot>& d);

  // The shot fired now, as a click would.
  hf::GameObject* fire();

 private:
  hf::Ref<hf::GameObject> player;
  float playerHealth = 0;
};

}  // namespace game

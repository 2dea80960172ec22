#pragma once
// Spawns short-lived effects (a flash, smoke) on request: `CreateEffect`, sent by name, copies
// each record's `effect` where its `createAt` is (or at the main camera) and removes the copy
// after its `removeAfter`; then the Zmeffect object itself goes after its own `removeAfter`.
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"

namespace game {

struct Zmeffects {
  hf::Ref<hf::Transform> effect;
  hf::Ref<hf::Transform> createAt;
  float removeAfter = 2;
  static void describe(hf::Describe<Zmeffects>& d) {
    d.field("effect", &Zmeffects::effect);
    d.field("createAt", &Zmeffects::createAt);
    d.field("removeAfter", &Zmeffects::removeAfter);
  }
};

struct Zmeffect : hf::Component {
  hf::Ref<hf::Transform> thisTransform;
  float removeAfter = 2;
  std::vector<Zmeffects> effects;

  void on_start() override { thisTransform = &transform(); }
  void CreateEffect();

  static void describe(hf::Describe<Zmeffect>& d) {
    d.field("removeAfter", &Zmeffect::removeAfter);
    d.field("effects", &Zmeffect::effects);
    d.op("CreateEffect", &Zmeffect::CreateEffect);
  }
};

}  // namespace game

#pragma once
// A veil that burns away what touches it. When a collider enters its trigger volume (with
// `checkForTag`, only one tagged `objectTag`), the veil hides, stops catching, clears the
// visitor's tag so it never sets it off again, and burns the visitor away with the dissolve
// shader; when the burn is through (power below -0.1) the visitor stops colliding and the
// veil's object goes. Without `checkForTag` anything that enters is burnt, the player too.
#include <string>

#include "engine/core/assets.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "world/dissolve.h"

namespace game {

struct DissolveOnContact : hf::Component {
  const hf::Shader* dissolveShader = nullptr;
  hf::AssetRef<hf::Texture> dissolvePattern;
  hf::Color dissolveEmissionColor = hf::Color::white();
  float dissolveSpeed = 0.1f;
  bool checkForTag = false;
  std::string objectTag;

  void on_trigger_enter(hf::Collider& other) override;
  void on_frame() override;
  bool collided() const { return collided_; }
  static void describe(hf::Describe<DissolveOnContact>& d) {
    d.field("dissolveShader", &DissolveOnContact::dissolveShader);
    d.field("dissolvePattern", &DissolveOnContact::dissolvePattern);
    d.field("dissolveEmissionColor", &DissolveOnContact::dissolveEmissionColor);
    d.field("dissolveSpeed", &DissolveOnContact::dissolveSpeed);
    d.field("checkForTag", &DissolveOnContact::checkForTag);
    d.field("objectTag", &DissolveOnContact::objectTag);
  }

 private:
  hf::Ref<hf::GameObject> collidedObject;
  Dissolve burn;
  bool collided_ = false;
};

}  // namespace game

#pragma once
// Throws an object once while the player stands in the volume: its sound plays, a force and a
// torque act on it for one physics step, and the trigger goes.
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

enum class EventDoorState { awakeTrigger = 0, inTrigger = 1 };

struct ForceOBJ : hf::Component {
  hf::AssetRef<hf::AudioClip> OBJAction;
  hf::Ref<hf::Transform> OBJPref;
  float x = 0, y = 0, z = 0;
  float x1 = 0, y1 = 0, z1 = 0;
  void on_trigger_stay(hf::Collider& other) override;
  static void describe(hf::Describe<ForceOBJ>& d) {
    d.field("OBJAction", &ForceOBJ::OBJAction);
    d.field("OBJPref", &ForceOBJ::OBJPref);
    d.field("x", &ForceOBJ::x);
    d.field("y", &ForceOBJ::y);
    d.field("z", &ForceOBJ::z);
    d.field("x1", &ForceOBJ::x1);
    d.field("y1", &ForceOBJ::y1);
    d.field("z1", &ForceOBJ::z1);
  }

 private:
  EventDoorState state = EventDoorState::awakeTrigger;
};

}  // namespace game

#pragma once
// One end of a one-way, single-use teleport pair. The player walking in is moved to the other
// end, which is told not to send them back; the sound plays and both ends go.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct Teleport1 : hf::Component {
  bool teleported = false;
  hf::Ref<Teleport1> target;
  hf::AssetRef<hf::AudioClip> TeleportSaund;
  hf::Ref<hf::AudioSource> SaundTeleport;
  void on_trigger_enter(hf::Collider& other) override;
  static void describe(hf::Describe<Teleport1>& d) {
    d.field("teleported", &Teleport1::teleported);
    d.field("target", &Teleport1::target);
    d.field("TeleportSaund", &Teleport1::TeleportSaund);
    d.field("SaundTeleport", &Teleport1::SaundTeleport);
  }
};

}  // namespace game

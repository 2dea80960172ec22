#pragma once
// Ruro on the roof, who stares and seizes: every frame it turns to face the player, and while
// the player is farther than 5 m the distant film noise runs on `PlayerCamera2`. The first frame
// the player is nearer than 5 m, Ruro shows (`RuroRender`, `RuroRender1`) and the seizure
// runs once: the player is frozen, the close-up `HorrorCamera` with its own film noise takes
// over, Ruro jumps to `target` with `deadSound`; 4 s later the screen darkens, 2 s later Ruro
// is hidden, the game is saved and the player let go; 1 s later the player and the HUD are
// removed and "Load5" loads.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace game {

struct SL : hf::Component {
  hf::Ref<hf::Transform> player, playerTarget;
  hf::AssetRef<hf::AudioClip> deadSound;
  hf::Ref<hf::AudioSource> audioEnter;
  hf::Ref<hf::Transform> target;       // where Ruro jumps to
  hf::Ref<hf::Transform> myTransform;  // set on creation to its own
  hf::Ref<hf::GameObject> PlayerCamera, PlayerCamera2;  // carrying the film grain
  bool dclosed = true;                 // the seizure has not happened
  hf::Ref<hf::Camera> Camera1;
  hf::Ref<hf::GameObject> HorrorCamera, Freez, UnFreez, RuroRender, RuroRender1, Player, Hud, Save;

  static constexpr float reach = 5;  // metres

  void on_create() override;
  void on_frame() override;

  static void describe(hf::Describe<SL>& d) {
    d.field("player", &SL::player);
    d.field("playerTarget", &SL::playerTarget);
    d.field("deadSound", &SL::deadSound);
    d.field("audioEnter", &SL::audioEnter);
    d.field("target", &SL::target);
    d.field("myTransform", &SL::myTransform);
    d.field("PlayerCamera", &SL::PlayerCamera);
    d.field("PlayerCamera2", &SL::PlayerCamera2);
    d.field("dclosed", &SL::dclosed);
    d.field("Camera1", &SL::Camera1);
    d.field("HorrorCamera", &SL::HorrorCamera);
    d.field("Freez", &SL::Freez);
    d.field("UnFreez", &SL::UnFreez);
    d.field("RuroRender", &SL::RuroRender);
    d.field("RuroRender1", &SL::RuroRender1);
    d.field("Player", &SL::Player);
    d.field("Hud", &SL::Hud);
    d.field("Save", &SL::Save);
  }

 private:
  hf::Sequence Teleport();
  hf::Sequence Out();
  void show_ruro(bool on);
};

}  // namespace game

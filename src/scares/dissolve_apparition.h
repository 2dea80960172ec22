#pragma once
// Apparitions that burn away: ghosts that dissolve when the player comes near, clicks them or
// when they are started. One class, the members a table in dissolve_apparition.cpp of how a
// burn starts, whether it has a lifetime and what happens when that runs out.
//
// The burn gives the apparition's surfaces (its renderers and those below it) the dissolve
// shader with `dissolvePattern` at a random offset and a glowing `dissolveEmissionColor` edge,
// then lowers "_DissolvePower" from 0.65 at `dissolveSpeed`; it stops where it is once the power
// is below 0.2. The members with a lifetime count `LifeTime` seconds while the burn runs, then
// take their end step: with the default speed that comes at a power of about 0.25, while a
// speed above about 0.113 stops the burn first and the apparition stays, burnt.
//
//   DS, DS1        SS starts it (DS1 also stops `zvuk1` colliding), SSS takes that back
//   DSAvto(1)      starts at once, `zvuk` on
//   DSTrigger, DVTriggerNOT, DVTriggerProsto   the player's first entry into the trigger
//                  volume plays `flashLightClip` on `source` and starts it (DSTrigger plays
//                  `flashLightClipp` on `sourcee` from its start and stops it then)
//   DVTest         each release of the mouse button over it (or the use key looking at it)
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "world/dissolve.h"

namespace game {

struct ApparitionMember;

struct DissolveApparition : hf::Component {
  hf::AssetRef<hf::AudioClip> flashLightClip, flashLightClipp;
  hf::Ref<hf::AudioSource> source, sourcee;
  const hf::Shader* dissolveShader = nullptr;
  hf::AssetRef<hf::Texture> dissolvePattern;
  hf::Color dissolveEmissionColor = hf::Color::white();
  float dissolveSpeed = 0.1f;
  float LifeTime = 5.1f;
  hf::Ref<hf::GameObject> zvuk, zvuk1;

  void SS();
  void SSS();

  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(hf::Collider& other) override;
  void on_pointer_enter() override { mouseOver = true; }
  void on_pointer_exit() override { mouseOver = false; }
  void on_pointer_up() override;

  // Its own state, for the inspector and the tests.
  bool dissolving() const { return dissolve; }
  float slice() const { return burn.slice; }
  float respawn_time() const { return RespawnTime; }
  bool entered() const { return triggerEnter; }

  static void describe(hf::Describe<DissolveApparition>& d) {
    d.field("flashLightClip", &DissolveApparition::flashLightClip);
    d.field("flashLightClipp", &DissolveApparition::flashLightClipp);
    d.field("source", &DissolveApparition::source);
    d.field("sourcee", &DissolveApparition::sourcee);
    d.field("dissolveShader", &DissolveApparition::dissolveShader);
    d.field("dissolvePattern", &DissolveApparition::dissolvePattern);
    d.field("dissolveEmissionColor", &DissolveApparition::dissolveEmissionColor);
    d.field("dissolveSpeed", &DissolveApparition::dissolveSpeed);
    d.field("LifeTime", &DissolveApparition::LifeTime);
    d.field("zvuk", &DissolveApparition::zvuk);
    d.field("zvuk1", &DissolveApparition::zvuk1);
    d.op("SS", &DissolveApparition::SS);
    d.op("SSS", &DissolveApparition::SSS);
  }

 private:
  void set_up();
  void end_step();

  const ApparitionMember* member = nullptr;
  Dissolve burn;
  float RespawnTime = 0;
  bool dissolve = false;
  bool starts = false;        // the start condition holds (SS, the start, the trigger)
  bool set_up_done = false;   // the burn has been set up for that start
  bool released = false;      // a release over it this frame (DVTest)
  bool triggerEnter = false;
  bool mouseOver = false;
};

}  // namespace game

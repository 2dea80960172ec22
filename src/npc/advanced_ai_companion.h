#pragma once
// A follower of the player that never fights: it stays where it is until the follow key (F)
// is pressed within `commandRange` of the player, then walks after the player and idles
// within `arrivalDistance`; the stay key (G) makes it stand again. Enemies that see it fight
// it ("GotHit"); a hit stops it until the hit clip ends, and at 0 health it dies with the
// kit's death (clip, ragdoll or fading corpse). Its clips are single clips; its model is its
// first child. `FollowCommand` and `StayCommand` do what the keys do, for on-screen buttons.
#include "engine/core/registry.h"
#include "npc/groups.h"
#include "npc/kit_character.h"

namespace game {

struct AdvancedAiCompanion final : KitCharacter {
  animparam animationParameters;
  animsgroup animations;
  gener generalParameters;
  navigM navigationMovement;
  soundsgroup sounds;
  soundvalo soundsVolume;

  float health() const override { return generalParameters.botHealth; }
  bool fought_by_enemies() const override { return true; }
  bool following() const { return !followSwitch; }
  bool dead() const { return isDead; }
  bool hit_reaction() const { return isHit; }

  void GotHit(float h);
  // The keys' commands, with the same range test.
  void FollowCommand();
  void StayCommand();

  void on_start() override;
  void on_frame() override;
  static void describe(hf::Describe<AdvancedAiCompanion>& d);

 private:
  bool within_command_range() const;
  void GoIdle();
  void GoFollow();
  void GoDeath();

  bool followSwitch = true;  // true: it stays; false: it follows
  hf::Ref<hf::GameObject> hitfx;
  bool isDead = false;
  bool isHit = false;
  bool corpse_going_ = false;
};

}  // namespace game

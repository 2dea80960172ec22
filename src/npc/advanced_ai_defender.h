#pragma once
// An ally of the player: it stays where it is until told to follow (F, or the follow button,
// while the player is inside its command sphere), follows and idles near the player, and
// attacks every enemy that comes into its view unobstructed, in melee or with shots; while it
// fights it takes no commands. Struck by an enemy's melee it turns smoothly to the striker's
// reported place ("GetEnemyPosition"); hit by a shot, it turns about at once. It dies with the
// kit's death. `FollowCommand` and `StayCommand` do what the keys do, for on-screen buttons.
#include "engine/core/field_codec.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "npc/groups.h"
#include "npc/kit_character.h"

namespace hf {
class Collider;
}

namespace game {

enum class DefenderAttack { Melee = 0, Ranged = 1 };

struct AdvancedAiDefender final : KitCharacter {
  using attackM = DefenderAttack;

  animpar animationParameters;
  animigroup animations;
  attackM attackMode = attackM::Melee;
  geni generalParameters;
  lay layers;
  meattack meleeAttack;
  naviig navigationMovement;
  raattack rangedAttack;
  soundigroup sounds;
  soundparoma soundsVolume;

  float health() const override { return generalParameters.botHealth; }
  bool fought_by_enemies() const override { return true; }
  bool following() const { return followSwitch; }
  bool attacking() const { return isAttacking; }
  hf::GameObject* attacked() const { return enemy.get(); }
  bool turning() const { return rotateUpdate; }

  void GotHit(float h);
  void GetEnemyPosition(hf::Vec3 at) { enemyPos = at; }
  // The keys' commands, with the same tests: the player inside the command sphere, and no fight.
  void FollowCommand();
  void StayCommand();

  void on_start() override;
  void on_frame() override;
  void on_trigger_stay(hf::Collider& other) override;
  static void describe(hf::Describe<AdvancedAiDefender>& d);

 private:
  bool commandable() const;
  bool hit_clip_plays() const { return body.playing(animations.gotHitAnim, chosenHit); }
  void scan_for_enemies();
  void stop_attacking();
  void attack();
  void follow();
  void turn(float dt);
  void GoMelee();
  void GoRanged();
  void GoChase();
  void GoFollow();
  void GoIdle();
  void GoDeath();
  void fire();
  void destroy_bare_muzzle_effect();
  hf::Sequence MeleeDelay();
  hf::Sequence RangedDelay();
  hf::Sequence Reload();

  bool canCommand = true;
  int chosenChase = -1, chosenDeath = 0, chosenFollow = -1, chosenHit = -1, chosenIdle = -1, chosenMelee = -1;
  float dist = 0;
  hf::Ref<hf::GameObject> enemy;
  hf::Vec3 enemyPos{0, 0, 0};
  bool followSwitch = false;
  hf::Ref<hf::GameObject> fx;
  hf::Ref<hf::GameObject> hitfx;
  bool isAttacking = false;
  bool isDead = false;
  bool isHit = false;
  bool meleeAttacksSwitch = true;
  bool rangedAttacksSwitch = true;
  int reloadCount = 0;
  bool rotateUpdate = false;
  bool corpse_going_ = false;
};

}  // namespace game

template <>
struct hf::EnumNames<game::DefenderAttack> {
  using T = game::DefenderAttack;
  static constexpr std::pair<T, const char*> table[] = {{T::Melee, "Melee"}, {T::Ranged, "Ranged"}};
};

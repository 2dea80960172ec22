#pragma once
// A harmless kit character: it stands or wanders while the player is within its wake-up
// sphere, turns towards the player's noises, and runs `fleeDistance` away when it sees the
// player (any collider of the player in the sight sphere ahead of it, through walls: there is
// no line-of-sight test) or after a hit and a turn to the player, as its flee mode says. It
// never attacks; it dies with the kit's death. Its model is its first child.
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/registry.h"
#include "npc/groups.h"
#include "npc/kit_character.h"

namespace hf {
class AudioSource;
class Collider;
}  // namespace hf

namespace game {

enum class PassiveFlee { On_Sight = 0, On_Hit = 1, Both = 2 };
enum class PassivePatrol { In_Place = 0, Dynamic_Wandering = 1 };

struct AdvancedAiNpcPassive final : KitCharacter {
  using fleem = PassiveFlee;
  using patmode = PassivePatrol;

  animparami animationParameters;
  animingroupiii animations;
  fleem fleeMode = fleem::On_Sight;
  generaling generalParameters;
  navigati navigationParameters;
  patmode patrolMode = patmode::In_Place;
  soundingroup sounds;
  soundvolo soundsVolume;

  float health() const override { return generalParameters.botHealth; }
  bool fleeing() const { return fleeSwitch; }
  bool dead() const { return isDead; }
  bool turning() const { return rotateUpdate; }

  void GotHit(float h);

  void on_start() override;
  void on_frame() override;
  void on_trigger_stay(hf::Collider& other) override;
  void on_trigger_exit(hf::Collider& other) override;
  static void describe(hf::Describe<AdvancedAiNpcPassive>& d);

 private:
  bool is_target(const hf::Collider& c) const;
  bool hit_clip_plays() const;
  bool flees_on_hit() const { return fleeMode != fleem::On_Sight; }
  void look_for_target();
  void GoFlee();
  void FleeAnim();
  void Wandering();
  void GoWanderAnim();
  void GoIdle();
  void idle_sound();
  void Hearing();
  void GoDeath();
  hf::Sequence IdleInWandering();

  std::vector<hf::Ref<hf::AudioSource>> audioC;
  hf::Ref<hf::AudioSource> audioS;
  bool canMesure = false;
  int chosenDeath = 0;
  int chosenHit = -1;
  float dist = 0;
  bool fleeSwitch = false;
  hf::Ref<hf::GameObject> hitfx;
  bool isDead = false;
  bool isHit = false;
  bool isIdle = false;
  hf::Vec3 rPosition{0, 0, 0};
  bool rotateUpdate = false;
  bool startSwitch = true;
  bool wanderingSwitch = true;
  bool corpse_going_ = false;
};

}  // namespace game

template <>
struct hf::EnumNames<game::PassiveFlee> {
  using T = game::PassiveFlee;
  static constexpr std::pair<T, const char*> table[] = {{T::On_Sight, "On_Sight"}, {T::On_Hit, "On_Hit"}, {T::Both, "Both"}};
};
template <>
struct hf::EnumNames<game::PassivePatrol> {
  using T = game::PassivePatrol;
  static constexpr std::pair<T, const char*> table[] = {{T::In_Place, "In_Place"},
                                                         {T::Dynamic_Wandering, "Dynamic_Wandering"}};
};

#pragma once
// The hostile characters of the kit: the enemy and the aggressive NPC run this one brain, each
// with its own parameter groups (Kind). It sleeps until its target comes into the wake-up
// sphere, patrols, watches for the target in its view sphere, chases, strikes, shoots,
// reloads, reacts to hits, alerts its comrades, searches, retreats when hurt and dies. The
// enemy also fights the defenders and companions it sees; the aggressive NPC stays peaceful
// until it is hit or alerted. Its steps are in advanced_ai_enemy_brain_impl.h, instantiated
// once by each controller's source.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "npc/groups.h"
#include "npc/kit_character.h"

namespace game {

enum class HostileAttack { Melee = 0, Ranged = 1, Melee_Ranged = 2 };
enum class HostileIntel { Stupid = 0, Smart = 1 };
enum class HostilePatrol { In_Place = 0, Dynamic_Wandering = 1, Waypoints = 2 };

// What alerts reach: every hostile character, whatever its kind.
struct HostileCharacter : KitCharacter {
  virtual void AlertOnSight() = 0;
  virtual void AlertOnHit(hf::Transform& comrade) = 0;
  virtual bool aggressive() const = 0;
};

template <class Kind>
class HostileBrain : public HostileCharacter {
 public:
  using Clips = typename Kind::Clips;
  using ClipParameters = typename Kind::ClipParameters;
  using Sounds = typename Kind::Sounds;
  using Volumes = typename Kind::Volumes;
  using Navigation = typename Kind::Navigation;
  using General = typename Kind::General;
  using Layers = typename Kind::Layers;
  using Melee = typename Kind::Melee;
  using Ranged = typename Kind::Ranged;

  ClipParameters animationParameters;
  Clips animations;
  HostileAttack attackMode = HostileAttack::Melee;
  General generalParameters;
  HostileIntel intelligenceMode = HostileIntel::Stupid;
  Layers layers;
  hf::Color linesColor{0, 0, 0, 0};
  Melee meleeAttack;
  Navigation navigation;  // "navigationRanges" or "navigationMovement" in scenes
  HostilePatrol patrolMode = HostilePatrol::In_Place;
  Ranged rangedAttack;
  bool showHide = true;
  Sounds sounds;
  Volumes soundsVolume;
  std::string waypointsGroup = "WP_Group1";

  // ---- messages ----
  void Damage(float hit) { GotHit(hit); }
  void GotHit(float hit);
  void GotHitFromDefender(float hit);
  void GetPosition(hf::Vec3 p) { dPositionn = p; }
  void AlertOnSight() override;
  void AlertOnHit(hf::Transform& comrade) override;

  float health() const override { return generalParameters.botHealth; }
  bool aggressive() const override { return Kind::aggressive; }

  void on_start() override;
  void on_frame() override;
  void on_trigger_stay(hf::Collider& other) override;
  void on_trigger_exit(hf::Collider& other) override;

  // ---- what tests and the inspector read ----
  bool dead() const { return isDead; }
  bool hit_reacting() const { return isHit; }
  bool searching() const { return gosearch; }
  bool retreating() const { return isretreat; }
  bool wounded() const { return isWounded; }
  bool peaceful() const { return isNpc; }
  bool fighting_companion() const { return goCompanion; }
  bool melee_running() const { return !meleeAttacksSwitch; }
  bool ranged_running() const { return !rangedAttacksSwitch; }
  bool reloading() const { return isReloading; }
  int shots_since_reload() const { return reloadCount; }
  int waypoint_index() const { return waypointCount; }
  hf::Vec3 last_target_position() const { return lastTargetPos; }
  hf::Vec3 wander_point() const { return rPosition; }
  HostilePatrol patrol() const { return patrol_; }

  // The fields every hostile kind shares, in declaration order; the kind names its groups.
  template <class D>
  static void describe_fields(D& d);

 protected:
  // The opponent of an attack: the target, or the companion being fought. A handle, since an
  // attack sequence outlives frames in which the opponent may be destroyed.
  struct Opponent {
    hf::Ref<hf::Transform> at;
    bool companion = false;
  };

  bool on_link() const;
  bool hit_clip_plays() const { return body.playing(animations.gotHitAnim, chosenHit); }
  bool melee_clip_plays() const { return body.playing(animations.meleeAttackAnim, chosenMelee); }
  bool concluding_melee() const { return meleeAttack.forceMeleeConclude && melee_clip_plays(); }
  void destroy_bare_muzzle_effect();
  void chase_towards(hf::Vec3 p);

  void arrival_check();
  void spot_companions();
  void fight_companion();
  void drop_companion();
  void turn(float dt);
  void clean_up_effects();

  void not_seen();
  void seen();
  void alert_comrades_on_sight();
  void alert_comrades_on_hit();
  void attack(Opponent o);
  void patrol_step();

  void GoMelee(Opponent o);
  hf::Sequence MeleeDelay(Opponent o);
  void strike(Opponent o, int index);
  void GoRanged(Opponent o);
  hf::Sequence RangedDelay(Opponent o);
  void fire(Opponent o);
  hf::Sequence Reload();
  void GoChase();
  void GoSearch();
  void Hearing();
  void GoIdle();
  void Wandering();
  void PatrolWayPoint();
  void GoWanderAnim();
  hf::Sequence IdleInWandering();
  void GoRetreat();
  void RetreatAnim();
  void GoWounded();
  void GoDeath();
  void detection_sound();
  void play_melee_sound(int index, float volume);
  float melee_damage(int index);
  void hit_effect();

  // private state, as the kit names it
  bool alerted = false;
  std::vector<hf::Ref<hf::AudioSource>> audioC;
  hf::Ref<hf::AudioSource> audioS;
  bool canMesure = false;
  bool cancheck = false;
  int chosenChase = 0, chosenDie = 0, chosenHit = 0, chosenMelee = 0, chosenWander = 0;
  float comHealth = 0;
  hf::Ref<hf::GameObject> companionGo;
  hf::Vec3 dPositionn{0, 0, 0};
  float dist = 0;
  float dist2 = 0;
  std::vector<hf::Ref<HostileCharacter>> comrades;  // every hostile character it alerts
  hf::Ref<hf::GameObject> fx;
  bool goCompanion = false;
  bool gosearch = false;
  hf::Ref<hf::GameObject> hitfx;
  bool isDead = false;
  bool isDetected = true;
  bool isExited = true;
  bool isHit = false;
  bool isIdle = false;
  bool isNpc = Kind::aggressive;
  bool isretreat = false;
  hf::Vec3 lastTargetPos{0, 0, 0};
  bool mainTarget = true;
  bool meleeAttacksSwitch = true;
  bool onetimecheck = true;
  bool played = false;
  hf::Ref<hf::GameObject> pro;
  hf::Vec3 rPosition{0, 0, 0};
  bool rangedAttacksSwitch = true;
  int reloadCount = 0;
  bool rotateUpdate = false;
  bool rotateUpdateFromDefender = false;
  bool startSwitch = true;
  bool wanderingSwitch = true;
  int waypointCount = 0;
  bool waypointSwitch = true;
  std::vector<hf::Ref<hf::Transform>> wptransforms;

  bool started_ = false;
  bool isWounded = false;
  bool isReloading = false;
  bool corpse_going_ = false;
  bool warned_short_lists_ = false;
  HostilePatrol patrol_ = HostilePatrol::In_Place;  // the mode in force (see on_start)
};

}  // namespace game

template <>
struct hf::EnumNames<game::HostileAttack> {
  using T = game::HostileAttack;
  static constexpr std::pair<T, const char*> table[] = {
      {T::Melee, "Melee"}, {T::Ranged, "Ranged"}, {T::Melee_Ranged, "Melee_Ranged"}};
};
template <>
struct hf::EnumNames<game::HostileIntel> {
  using T = game::HostileIntel;
  static constexpr std::pair<T, const char*> table[] = {{T::Stupid, "Stupid"}, {T::Smart, "Smart"}};
};
template <>
struct hf::EnumNames<game::HostilePatrol> {
  using T = game::HostilePatrol;
  static constexpr std::pair<T, const char*> table[] = {
      {T::In_Place, "In_Place"}, {T::Dynamic_Wandering, "Dynamic_Wandering"}, {T::Waypoints, "Waypoints"}};
};

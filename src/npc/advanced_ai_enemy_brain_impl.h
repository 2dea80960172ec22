/*
 * Runs the decisions of a hostile character as templates over Kind, whose constants and aggressive
 * flag select between two behaviours at compile time. on_start() gathers clips, waypoints, audio
 * sources and comrades, and until it raises started_ the frame and trigger handlers return at
 * once. After that, trigger callbacks judge whether the target is in sight and chase, search or
 * patrol accordingly, while on_frame() handles retreat, companions, turning, arrival and death.
 * Blows, shots, reloads and pauses run as sequences guarded by switches: starting one lowers its
 * switch, finishing raises it, and code that cuts one short must see that it is raised again. A
 * hit sets isHit, which holds back chasing and shooting until on_frame() clears it.
 */
#pragma once
// The hostile brain's steps (included by advanced_ai_enemy_brain.h). Each step keeps the
// kit's name for it, so the controllers' differences read against one text.
#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/messages.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "npc/advanced_ai_enemy_brain.h"
#include "npc/kit/kit_death.h"
#include "npc/kit/kit_remains.h"
#include "npc/kit/kit_shot.h"
#include "npc/projectile.h"

namespace game {

// Binds members to the string names they are known by outside the class, so a member can be
// renamed here without touching its string, but not the other way round. The navigation block
// takes its name from Kind, and the two defender operations exist only for the non-aggressive
// kind.
template <class Kind>
template <class D>
void HostileBrain<Kind>::describe_fields(D& d) {
  d.field("animationParameters", &HostileBrain::animationParameters);
  d.field("animations", &HostileBrain::animations);
  d.field("attackMode", &HostileBrain::attackMode);
  d.field("generalParameters", &HostileBrain::generalParameters);
  d.field("intelligenceMode", &HostileBrain::intelligenceMode);
  d.field("layers", &HostileBrain::layers);
  d.field("linesColor", &HostileBrain::linesColor);
  d.field("meleeAttack", &HostileBrain::meleeAttack);
  d.field(Kind::navigation_field, &HostileBrain::navigation);
  d.field("patrolMode", &HostileBrain::patrolMode);
  d.field("rangedAttack", &HostileBrain::rangedAttack);
  d.field("showHide", &HostileBrain::showHide);
  d.field("sounds", &HostileBrain::sounds);
  d.field("soundsVolume", &HostileBrain::soundsVolume);
  d.field("waypointsGroup", &HostileBrain::waypointsGroup);
  d.op("Damage", &HostileBrain::Damage);
  d.op("GotHit", &HostileBrain::GotHit);
  d.op("AlertOnSight", &HostileBrain::AlertOnSight);
  if constexpr (!Kind::aggressive) {
    d.op("GotHitFromDefender", &HostileBrain::GotHitFromDefender);
    d.op("GetPosition", &HostileBrain::GetPosition);
  }
}

// ---------------------------------------------------------------- start

template <class Kind>
void HostileBrain<Kind>::on_start() {
  const auto& n = navigation;
  const auto& p = animationParameters;
  const auto& a = animations;
  start_kit({soundsVolume._maxDistance, n.goIdleRadius, n.patrolSpeed, n.rotationSpeed, n.arrivalDistance,
             n.AiAcceleration});
  find_target(generalParameters.target, "You forgot to assign a target transform to your AI: ");

  body.set_up(a.idleAnim, hf::WrapMode::loop, p.idleAnimSpeed);
  body.set_up(a.gotHitAnim, hf::WrapMode::once, p.gotHitAnimSpeed);
  body.set_up(a.meleeAttackAnim, hf::WrapMode::once, p.meleeAnimSpeed);
  body.set_up(a.rangedAttackAnim, hf::WrapMode::once, p.rangedAnimSpeed);
  body.set_up(a.deathAnim, hf::WrapMode::once, p.deathAnimSpeed);
  body.set_up(a.chasingAnim, hf::WrapMode::loop, p.chasingAnimSpeed);
  body.set_up(a.wanderingAnim, hf::WrapMode::loop, Kind::wander_speed(p));
  body.set_up(a.reloadAnim, hf::WrapMode::once, p.reloadAnimSpeed);
  body.set_up(a.retreatAnim, hf::WrapMode::loop, p.retreatAnimSpeed);
  body.set_up(a.woundedIdle, hf::WrapMode::loop, p.woundedAnimSpeed);
  body.set_up(a.jumpAnim, hf::WrapMode::loop, 1);

  // Hearing() polls these sources: audioS is the one on the target itself, audioC holds those
  // found through its children. With canHear off or no target both stay empty, and nothing is ever
  // heard.
  auto* target = generalParameters.target.get();
  if (generalParameters.canHear && target) {
    audioS = hf::Ref<hf::AudioSource>(target->object().template get_component<hf::AudioSource>());
    for (auto* s : target->object().template get_components_in_children<hf::AudioSource>())
      audioC.emplace_back(s);
  }
  // A missing layer only earns a warning; start-up carries on.
  if (!layers.targetUniqueLayer.bits) hf::log_warning("{}", Kind::target_layer_warning(target, name()));
  if (!layers.viewObstructionLayer.bits) hf::log_warning("{}{}", Kind::obstruction_warning, name());

  // patrol_ is the working copy that patrol_step() reads. The fallback below changes it alone, so
  // the configured patrolMode keeps its value.
  patrol_ = patrolMode;
  if (patrolMode == HostilePatrol::Waypoints) {
    if (hf::GameObject* group = hf::find_object(waypointsGroup)) {
      hf::Transform& g = group->transform();
      for (int i = 0; i < g.child_count(); ++i) wptransforms.emplace_back(g.child(i));
    }
    // A route without its group object, or an empty one, is patrolled in place.
    if (wptransforms.empty()) {
      hf::log_warning("AI {} has no waypoints under '{}': it patrols in place", name(), waypointsGroup);
      patrol_ = HostilePatrol::In_Place;
    }
  }
  // An aggressive brain collects every HostileCharacter, while the other kind collects only
  // non-aggressive ones. The list can contain this character too, which is why both alert loops
  // skip `this`.
  for (auto* c : hf::engine().template find_all<HostileCharacter>())
    if (c->aggressive() == Kind::aggressive || Kind::aggressive) comrades.emplace_back(c);

  // The idle clip is started right here, so isIdle is raised with it; GoIdle() then does nothing
  // until some other step lowers the flag.
  isIdle = true;
  body.play_random(a.idleAnim, p.idleBlendingTime);
  if (sounds.idleSfx)
    voice.loop(sounds.idleSfx, soundsVolume.idleVolume);
  else
    voice.looping_off();
  // Raised last, since on_frame() and the trigger handlers test it before they use anything
  // prepared above.
  started_ = true;
}

// ---------------------------------------------------------------- helpers

template <class Kind>
bool HostileBrain<Kind>::on_link() const {
  return nav && nav->on_off_mesh_link();
}

// Removes a muzzle effect only if it has no particles; one with particles is left to
// clean_up_effects(). The handle is cleared along with the object so that fx doesn't point at
// something destroyed.
template <class Kind>
void HostileBrain<Kind>::destroy_bare_muzzle_effect() {
  if (fx && !has_particles(*fx)) {
    hf::destroy(*fx);
    fx = {};
  }
}

// Sets the destination and nothing else. Callers that need a stopped agent to move again also call
// resume(), as Wandering() and PatrolWayPoint() do. Without an agent it does nothing.
template <class Kind>
void HostileBrain<Kind>::chase_towards(hf::Vec3 p) {
  if (nav) nav->set_destination(p);
}

// ---------------------------------------------------------------- every frame

template <class Kind>
void HostileBrain<Kind>::on_frame() {
  auto* target = generalParameters.target.get();
  if (!started_ || !target) return;
  auto& g = generalParameters;
  const auto& n = navigation;
  const float dt = static_cast<float>(hf::delta_time());

  // A blow past zero kills this frame: no retreat (nor its wounded stand) starts on the corpse.
  if (g.canRetreat && g.botHealth > 0 && g.botHealth <= g.retreatHealth && !isDead && !isHit && !isretreat) {
    // With the sphere off, the target standing inside it no longer leads to seen(), which would
    // replace the retreat point with a chase destination.
    if (shCollider) shCollider->set_enabled(false);
    // Raised before GoRetreat() because GoChase(), the fallback for a missing retreat clip, reads
    // it to leave out the chase sounds. It also keeps this block from running again on the next
    // frame.
    isretreat = true;
    GoRetreat();
  }
  if (nav && !isDead)
    jump.step(*nav, body, voice,
              {animations.jumpAnim, Kind::jump_blend(animationParameters), n.jumpSpeed, sounds.jumpSfx,
               soundsVolume.jumpVolume});
  if constexpr (!Kind::aggressive) {
    // The handle reads empty once the companion's object is gone (ragdoll or fade).
    if (goCompanion) {
      auto* kit = companionGo ? companionGo->template get_component<KitCharacter>() : nullptr;
      if (!kit || !kit->fought_by_enemies()) drop_companion();
    }
  }
  // Both distances are refreshed before the companion fight below, because GoMelee() compares them
  // with its reach. The trigger handlers use whatever the latest frame stored, Hearing() included.
  dist = glm::distance(transform().position(), target->position());
  if (companionGo) dist2 = glm::distance(transform().position(), companionGo->transform().position());
  // A lowered waypointSwitch means a leg towards a waypoint is under way, so arrival has to be
  // watched for. The wanderingSwitch test further down does the same for a random walk.
  if (g.botHealth > 0 && !waypointSwitch) arrival_check();
  if constexpr (!Kind::aggressive) {
    if (g.botHealth > 0 && !goCompanion && layers.CompanionUniqueLayer.bits) spot_companions();
    if (companionGo) {
      comHealth = companionGo->template get_component<KitCharacter>()->health();
      if (comHealth <= 0) drop_companion();
    }
    if (g.botHealth > 0 && !isretreat && goCompanion) fight_companion();
  }
  // Removal is scheduled once, guarded by corpse_going_, and only after the death clip has ended
  // and the voice is silent. disappearDelay therefore counts from the end of the animation, not
  // from the moment of death.
  if (isDead && g.disappearOnDeath && !corpse_going_ && !body.playing(animations.deathAnim, chosenDie) &&
      voice.silent()) {
    corpse_going_ = true;
    hf::destroy(object(), g.disappearDelay);
  }
  // Recovery from a hit waits until the hit clip is over and any turn towards the target is done.
  // The blow may have cut sequences short with their switches down, so all three are raised here;
  // otherwise the character would not attack or wander again.
  if (isHit && !hit_clip_plays() && !rotateUpdate && !isDead) {
    isHit = false;
    if constexpr (Kind::aggressive) isNpc = false;
    rangedAttacksSwitch = meleeAttacksSwitch = wanderingSwitch = true;
    // lastTargetPos was stored by GotHit() as the target's place when the blow landed, so a smart
    // character goes to look there. A retreating one keeps to its retreat point.
    if (intelligenceMode == HostileIntel::Smart && !isretreat) {
      chase_towards(lastTargetPos);
      gosearch = true;
    }
  }
  if (g.botHealth > 0) turn(dt);
  if (g.botHealth > 0 && !wanderingSwitch) arrival_check();
  // Only a negative value is caught here, since a blow that lands on exactly zero is finished
  // inside the hit handler. GoDeath() sets the health to 0, so the test fails from then on.
  if (g.botHealth < 0) GoDeath();
  clean_up_effects();
  // canMesure is raised by GoRetreat() when a walk begins. It is lowered before GoWounded(), so
  // the wounded stand starts once and not in every frame spent at the point.
  if (canMesure && !isDead && remaining() <= n.arrivalDistance) {
    canMesure = false;
    GoWounded();
  }
}

// Turns the body a little each frame towards the target or, for the non-aggressive kind, towards
// dPositionn. Each turn has its own flag, which stays up until the turn is finished.
template <class Kind>
void HostileBrain<Kind>::turn(float dt) {
  auto turn_to = [&](hf::Vec3 point, bool& flag, bool stop_agent) {
    hf::Vec3 to = point - transform().position();
    // Height is dropped so the character stays upright when the point lies above or below it.
    to.y = 0;
    // A point straight above or below leaves no direction, and normalizing a zero vector would
    // give an invalid rotation. The turn counts as done instead.
    if (glm::length(to) < 1e-4f) {
      flag = false;
      return;
    }
    hf::Quat want = hf::look_rotation(glm::normalize(to));
    // The step is a share of the remaining angle: with dt 0.02 and lookAtSpeed 5 it covers a tenth
    // of it, so the turn slows down as it closes in.
    transform().set_rotation(hf::slerp(transform().rotation(), want, dt * navigation.lookAtSpeed));
    hf::Vec3 fwd = transform().forward();
    fwd.y = 0;
    // Being within 20 of the wanted direction is enough. Since the easing only creeps up on the
    // exact angle, waiting for equality could hold the flag, and with it the recovery from a hit,
    // for a long time.
    if (hf::angle_between(fwd, to) < 20) {
      flag = false;
      if (stop_agent && nav) nav->stop();
    }
  };
  if (rotateUpdate) turn_to(generalParameters.target->position(), rotateUpdate, !Kind::aggressive);
  if constexpr (!Kind::aggressive)
    if (rotateUpdateFromDefender) turn_to(dPositionn, rotateUpdateFromDefender, true);
}

template <class Kind>
void HostileBrain<Kind>::clean_up_effects() {
  if (rangedAttack.projectileFxPrefab && fx && has_particles(*fx)) burn_out(fx, -1);
  if (generalParameters.hitParticleFx && hitfx) burn_out(hitfx, 1.0);
}

// The pause sequence starts again in every frame the check holds; the first to end stops all.
template <class Kind>
void HostileBrain<Kind>::arrival_check() {
  // Callers test the lowered switch first, so standing still with no walk under way doesn't start
  // a pause.
  if (remaining() <= navigation.arrivalDistance) start_sequence(kit_sequence::pause, IdleInWandering());
}

// ---------------------------------------------------------------- companions (enemy only)

template <class Kind>
void HostileBrain<Kind>::spot_companions() {
  if constexpr (!Kind::aggressive) {
    hf::Vec3 centre = transform().transform_point(navigation.viewSphereCenter);
    // Bodies only: an ally's command sphere (a trigger on its layer) reaching into the view
    // would have the enemy charge an ally far out of sight.
    for (hf::Collider* c : hf::overlap_sphere(centre, navigation.viewSphereRadius, layers.CompanionUniqueLayer,
                                              hf::QueryTriggers::ignore)) {
      hf::GameObject& o = c->object();
      auto* kit = o.template get_component<KitCharacter>();
      if (!kit || !kit->fought_by_enemies()) continue;
      if (sight_blocked(o.transform().position(), layers.viewObstructionLayer)) continue;
      // The first ally that passes both tests is kept, and on_frame() stops searching while
      // goCompanion is up. The shorter stopping distance set here lasts until drop_companion()
      // puts arrivalDistance back.
      goCompanion = true;
      companionGo = hf::Ref<hf::GameObject>(&o);
      if (nav) nav->stoppingDistance = 1.5f;
      return;
    }
  }
}

// Runs each frame while a companion is held. Lowering mainTarget makes on_trigger_stay() return
// early, so the main target and the companion don't overwrite each other's destination. Raising
// wanderingSwitch and stopping the pause keeps an earlier walk from sending the character to idle
// mid-fight.
template <class Kind>
void HostileBrain<Kind>::fight_companion() {
  isIdle = false;
  mainTarget = false;
  wanderingSwitch = true;
  stop_sequences(kit_sequence::pause);
  if (!isHit && !concluding_melee()) chase_towards(companionGo->transform().position());
  if (!on_link() && nav) nav->speed = navigation.chasingSpeed;
  attack({hf::Ref<hf::Transform>(&companionGo->transform()), true});
}

// Hands attention back to the main target. Stopping every sequence may cut off a blow, shot or
// reload before it resets its own state, so the switches and isReloading are reset by hand.
template <class Kind>
void HostileBrain<Kind>::drop_companion() {
  goCompanion = false;
  companionGo = {};
  stop_all_sequences();
  meleeAttacksSwitch = rangedAttacksSwitch = wanderingSwitch = true;
  isReloading = false;
  if (nav) nav->stoppingDistance = navigation.arrivalDistance;
  mainTarget = true;
}

// ---------------------------------------------------------------- the wake-up sphere

template <class Kind>
void HostileBrain<Kind>::on_trigger_stay(hf::Collider& other) {
  auto* target = generalParameters.target.get();
  if (!started_ || !target || generalParameters.botHealth <= 0) return;
  if constexpr (!Kind::aggressive)
    if (!mainTarget) return;
  if (&other.transform() != target) return;
  // Until it is alerted or recovers from a hit, an aggressive character with isNpc up only patrols
  // and listens, and never reaches the sight test below.
  if constexpr (Kind::aggressive) {
    if (isNpc) {
      patrol_step();
      if (generalParameters.canHear) Hearing();
      return;
    }
  }
  // startSwitch lets the start-up sound be silenced on the first call that gets this far and not
  // on later ones.
  if (startSwitch) {
    startSwitch = false;
    voice.stop();
  }
  isExited = false;
  hf::Vec3 centre = transform().transform_point(navigation.viewSphereCenter);
  // Two tests decide sight: the target must be inside the view sphere, whose centre moves and
  // turns with the body, and no obstruction may lie between.
  auto inside = hf::overlap_sphere(centre, navigation.viewSphereRadius, layers.targetUniqueLayer);
  if (inside.empty()) {
    not_seen();
    return;
  }
  for (hf::Collider* c : inside) {
    if (&c->transform() != target) continue;
    if (sight_blocked(target->position(), layers.viewObstructionLayer))
      not_seen();
    else
      seen();
  }
}

template <class Kind>
void HostileBrain<Kind>::on_trigger_exit(hf::Collider& other) {
  auto* target = generalParameters.target.get();
  if (!started_ || !target || generalParameters.botHealth <= 0 || &other.transform() != target) return;
  // Switching the sphere off at the retreat reports the target leaving it; heeding that would
  // stop the agent and keep the enemy standing where it was struck, never reaching its point.
  if (shCollider && !shCollider->enabled()) return;
  // isExited makes a later hit queue the idle clip and turn the body towards the target, as no
  // chase is running to do so.
  isExited = true;
  body.play_random(animations.idleAnim, animationParameters.idleBlendingTime);
  if (sounds.idleSfx)
    voice.loop(sounds.idleSfx, soundsVolume.idleVolume);
  else
    voice.stop();
  if (nav) nav->stop();
  wanderingSwitch = true;
}

// Cuts off blows and shots and raises their switches, then rearms the detection and alert sounds
// for the next sighting. A smart character searches before it goes back to its patrol; during a
// hit reaction it skips the search.
template <class Kind>
void HostileBrain<Kind>::not_seen() {
  destroy_bare_muzzle_effect();
  stop_sequences(kit_sequence::melee);
  stop_sequences(kit_sequence::ranged);
  isDetected = true;
  rangedAttacksSwitch = meleeAttacksSwitch = true;
  played = false;
  if (intelligenceMode == HostileIntel::Smart && !isHit) {
    if (gosearch) {
      GoSearch();
      return;
    }
    // seen() raises cancheck and onetimecheck together. The first call after losing sight sends
    // the character to where the target is at that moment; later calls only continue that walk, so
    // it does not track a hidden target.
    if (cancheck) {
      if (onetimecheck) {
        onetimecheck = false;
        chase_towards(generalParameters.target->position());
      }
      GoSearch();
      return;
    }
  }
  patrol_step();
  if (generalParameters.canHear) Hearing();
}

// Runs on each call without sight, so every mode guards against restarting: GoIdle() by isIdle,
// the other two by a switch that stays down while a walk or its pause is in progress.
template <class Kind>
void HostileBrain<Kind>::patrol_step() {
  switch (patrol_) {
    case HostilePatrol::In_Place:
      GoIdle();
      break;
    case HostilePatrol::Waypoints:
      if (waypointSwitch && !hit_clip_plays()) {
        if (nav) nav->speed = navigation.patrolSpeed;
        PatrolWayPoint();
      }
      break;
    case HostilePatrol::Dynamic_Wandering:
      if (wanderingSwitch && !hit_clip_plays()) {
        if (nav) nav->speed = navigation.patrolSpeed;
        Wandering();
      }
      break;
  }
}

// Sight ends any search, pause or patrol leg and prepares the search that follows if sight is
// lost. Setting waypointCount to 0 means a route interrupted by a fight starts again from its
// first point.
template <class Kind>
void HostileBrain<Kind>::seen() {
  gosearch = false;
  waypointSwitch = wanderingSwitch = true;
  waypointCount = 0;
  isIdle = false;
  stop_sequences(kit_sequence::pause);
  cancheck = onetimecheck = true;
  if (generalParameters.canAlert) alert_comrades_on_sight();
  if (!isHit && !concluding_melee()) chase_towards(generalParameters.target->position());
  // On an off-mesh link the speed is left alone, since the jump step is given a jumpSpeed of its
  // own.
  if (!on_link() && nav) nav->speed = navigation.chasingSpeed;
  attack({generalParameters.target.get(), false});
}

template <class Kind>
void HostileBrain<Kind>::alert_comrades_on_sight() {
  // seen() comes here on each call while the target is in view; played limits the sound to one per
  // sighting, until not_seen() lowers it. The comrades, however, are told every time.
  if (!played && sounds.alertSfx) {
    played = true;
    voice.one_shot(sounds.alertSfx, Kind::alert_volume(soundsVolume));
  }
  for (auto& c : comrades)
    if (c && c.get() != this && glm::distance(c->transform().position(), transform().position()) <= navigation.alertDistance)
      c->AlertOnSight();
}

// Passes this character's own transform, so comrades within alertDistance first come to where it
// was struck. AlertOnHit() marks them alerted, which sends them on to the target afterwards.
template <class Kind>
void HostileBrain<Kind>::alert_comrades_on_hit() {
  if (sounds.alertSfx && !comrades.empty()) voice.one_shot(sounds.alertSfx, Kind::alert_volume(soundsVolume));
  for (auto& c : comrades)
    if (c && c.get() != this && glm::distance(c->transform().position(), transform().position()) <= navigation.alertDistance)
      c->AlertOnHit(transform());
}

// ---------------------------------------------------------------- attacks

template <class Kind>
void HostileBrain<Kind>::attack(Opponent o) {
  const float left = remaining();
  const float arrive = navigation.arrivalDistance;
  const float shoot = rangedAttack.shootDistance;
  // Going back to the chase rearms the shot, since the sequence that would have raised
  // rangedAttacksSwitch was stopped by the caller.
  auto chase = [&] {
    rangedAttacksSwitch = true;
    destroy_bare_muzzle_effect();
    if (!isHit && nav) nav->resume();
    GoChase();
  };
  if (attackMode != HostileAttack::Melee && !isHit && !animations.gotHitAnim.empty() && !hit_clip_plays())
    chase_towards(o.at->position());
  switch (attackMode) {
    case HostileAttack::Melee:
      if (left <= arrive) {
        level_out();
        GoMelee(o);
      } else {
        stop_sequences(kit_sequence::melee);
        meleeAttacksSwitch = true;
        if (!concluding_melee()) {
          if (!isHit && nav) nav->resume();
          GoChase();
        }
      }
      break;
    case HostileAttack::Ranged:
      if (left <= shoot) {
        level_out();
        GoRanged(o);
      } else {
        stop_sequences(kit_sequence::ranged);
        chase();
      }
      break;
    case HostileAttack::Melee_Ranged:
      // Three bands: with an arrivalDistance of 2 and a shootDistance of 15, 8 left means a shot,
      // 20 a chase and 1.5 a blow. Each band stops the sequences of the others and raises their
      // switches, so moving across a border doesn't leave an attack locked.
      if (left > arrive && left <= shoot) {
        stop_sequences(kit_sequence::melee);
        meleeAttacksSwitch = true;
        if (!concluding_melee()) {
          level_out();
          GoRanged(o);
        }
      } else if (left > shoot) {
        // This also cuts off a reload, so isReloading is lowered by hand. reloadCount keeps its
        // value, and the next GoRanged() therefore starts the reload from the beginning.
        stop_all_sequences();
        isReloading = false;
        meleeAttacksSwitch = true;
        chase();
      } else {
        stop_sequences(kit_sequence::ranged);
        rangedAttacksSwitch = true;
        destroy_bare_muzzle_effect();
        level_out();
        GoMelee(o);
      }
      break;
  }
}

// Adds a straight-line check to the path check made by attack(). Against a companion the limit is
// 3; otherwise it scales with arrivalDistance, so a melee_reach of 1.5 and an arrivalDistance of 2
// would give 3. The lowered switch allows one blow at a time until MeleeDelay() ends.
template <class Kind>
void HostileBrain<Kind>::GoMelee(Opponent o) {
  float reach = o.companion ? 3.0f : Kind::melee_reach * navigation.arrivalDistance;
  float d = o.companion ? dist2 : dist;
  if (d > reach || !meleeAttacksSwitch) return;
  meleeAttacksSwitch = false;
  face(o.at->position());
  start_sequence(kit_sequence::melee, MeleeDelay(o));
}

// A melee list shorter than the clip list lends no sound and no damage to the clips past its
// end, and says so once.
template <class Kind>
float HostileBrain<Kind>::melee_damage(int index) {
  const auto& damage = meleeAttack.meleeAttackDamage;
  if (index >= 0 && index < static_cast<int>(damage.size())) return damage[static_cast<size_t>(index)];
  if (!warned_short_lists_) {
    warned_short_lists_ = true;
    hf::log_warning("AI {}: melee attack {} has no damage or sound listed", name(), index);
  }
  return 0;
}

template <class Kind>
void HostileBrain<Kind>::play_melee_sound(int index, float volume) {
  const auto& list = sounds.meleeAttackSfx;
  // When the index is past the list, melee_damage() is called with the damage list's own size.
  // That index is one past its end, so the call reaches the shared once-only warning, and its
  // result is ignored.
  if (index >= 0 && index < static_cast<int>(list.size()))
    voice.one_shot(list[static_cast<size_t>(index)], volume);
  else if (!list.empty())
    melee_damage(static_cast<int>(meleeAttack.meleeAttackDamage.size()));  // the one warning
}

// Sounds once per sighting: not_seen() raises isDetected and this lowers it. During a hit reaction
// the flag stays up, so the sound is put off and not lost.
template <class Kind>
void HostileBrain<Kind>::detection_sound() {
  if (isDetected && sounds.detectionSfx && !isHit) {
    isDetected = false;
    voice.one_shot(sounds.detectionSfx, soundsVolume.detectionVolume);
  }
}

// One index, chosenMelee, selects clip, sound and damage, so those lists have to be kept in the
// same order.
template <class Kind>
hf::Sequence HostileBrain<Kind>::MeleeDelay(Opponent o) {
  const auto& clips = animations.meleeAttackAnim;
  if (!clips.empty()) {
    chosenMelee = body.play_random(clips, animationParameters.meleeBlendingTime);
    if (meleeAttack.meleeAttacksInterval > 0 && !animations.idleAnim.empty())
      body.queue_random(animations.idleAnim, animationParameters.idleBlendingTime);
    if (sounds.chasingSfx) voice.looping_off();
    if (!sounds.meleeAttackSfx.empty())
      play_melee_sound(chosenMelee, soundsVolume.meleeAttackVolume);
    else if (!sounds.detectionSfx)
      voice.looping_off();
    detection_sound();
    // The blow lands partway through the clip: at 0.5 of a 1.2 second clip that is 0.6 seconds in.
    co_await hf::wait(meleeAttack.damageTimeNormalized * body.length(clips[static_cast<size_t>(chosenMelee)]));
    strike(o, chosenMelee);
  } else {
    // With no clips there is nothing to time the blow by, so a damage entry is drawn at random and
    // the strike lands at once.
    const auto& damage = meleeAttack.meleeAttackDamage;
    chosenMelee = damage.empty() ? 0 : hf::random_int(0, static_cast<int>(damage.size()));
    if (!sounds.meleeAttackSfx.empty()) {
      if (sounds.chasingSfx) voice.looping_off();
      play_melee_sound(chosenMelee, Kind::aggressive ? 1.0f : soundsVolume.meleeAttackVolume);
    } else {
      voice.stop();
    }
    detection_sound();
    strike(o, chosenMelee);
  }
  // The interval is added after the strike: 0.6 seconds to the hit and an interval of 1 put 1.6
  // seconds between the starts of two blows, at the least.
  co_await hf::wait(meleeAttack.meleeAttacksInterval);
  meleeAttacksSwitch = true;
}

template <class Kind>
void HostileBrain<Kind>::strike(Opponent o, int index) {
  // Time has passed since the blow began, so the opponent may have stepped out of reach or ceased
  // to exist; either way the swing misses.
  if (remaining() > navigation.arrivalDistance || !o.at) return;
  float damage = melee_damage(index);
  if (o.companion) {
    // The position goes out before the damage, so a companion already knows where the enemy stands
    // when its GotHit runs.
    hf::send_message(o.at->object(), "GetEnemyPosition", transform().position());
    hf::send_message(o.at->object(), "GotHit", damage);
  } else {
    hf::send_message(o.at->object(), meleeAttack.damageMethodName, damage);
  }
}

template <class Kind>
void HostileBrain<Kind>::GoRanged(Opponent o) {
  if (!rangedAttacksSwitch || rotateUpdate || isHit) return;
  destroy_bare_muzzle_effect();
  rangedAttacksSwitch = false;
  // With reloadTimes at 3, three calls shoot and bring reloadCount to 3; the fourth finds 3 >= 3
  // and reloads instead. In both cases rangedAttacksSwitch stays down until the started sequence
  // ends.
  if (reloadCount >= rangedAttack.reloadTimes) {
    start_sequence(kit_sequence::reload, Reload());
    return;
  }
  reloadCount += 1;
  face(o.at->position());
  start_sequence(kit_sequence::ranged, RangedDelay(o));
}

// Plays the shooting clip, releases the projectile partway through and then waits out the interval
// before allowing the next shot. If the sequence is stopped during the first wait, no projectile
// leaves, although reloadCount has already gone up.
template <class Kind>
hf::Sequence HostileBrain<Kind>::RangedDelay(Opponent o) {
  const auto& a = animations;
  body.stop(a.wanderingAnim, chosenWander);
  body.stop_all(a.idleAnim);
  if (Kind::aggressive ? !a.chasingAnim.empty() : body.playing(a.chasingAnim, chosenChase))
    body.stop(a.chasingAnim, chosenChase);
  body.queue(a.rangedAttackAnim, animationParameters.rangedBlendingTime);
  // Without a shooting clip the shot leaves at once.
  if (float launch = rangedAttack.projectileLaunchTime * body.length(a.rangedAttackAnim); launch > 0)
    co_await hf::wait(launch);
  if (sounds.rangedAttackSfx)
    voice.one_shot(sounds.rangedAttackSfx, soundsVolume.rangedAttackVolume);
  else
    voice.stop();
  fire(o);
  co_await hf::wait(rangedAttack.rangedAttackInterval);
  rangedAttacksSwitch = true;
}

template <class Kind>
void HostileBrain<Kind>::fire(Opponent o) {
  hf::Transform& origin = body.projectile_origin() ? *body.projectile_origin() : transform();
  KitShot k = fire_kit_shot(rangedAttack, origin, sounds.projectileImpactSfx, fx, o.at.get());
  if (!k.shot) return;
  pro = hf::Ref<hf::GameObject>(k.shot);
  // The shot starts at or near the shooter's own body, so its collider is made to ignore the
  // shooter's colliders. The wake-up sphere is left out of that pairing.
  if (auto* theirs = k.shot->get_component<hf::Collider>())
    for (auto* mine : object().template get_components<hf::Collider>())
      if (mine != shCollider) hf::ignore_collision(*mine, *theirs);
  k.projectile->playerTarget = hf::Ref<hf::GameObject>(&generalParameters.target->object());
  k.projectile->damageMethodName = rangedAttack.damageMethodName;
}

template <class Kind>
hf::Sequence HostileBrain<Kind>::Reload() {
  isReloading = true;
  body.cross_fade(animations.reloadAnim, animationParameters.reloadBlendingTime);
  if (sounds.reloadSfx)
    voice.play_once(sounds.reloadSfx, soundsVolume.reloadVolume);
  else
    voice.stop();
  // Without a reload clip the reload is over at once.
  if (float length = body.length(animations.reloadAnim); length > 0) co_await hf::wait(length);
  // The count is cleared only here, at the end, so an interrupted reload doesn't refill anything.
  reloadCount = 0;
  isReloading = false;
  rangedAttacksSwitch = true;
}

// ---------------------------------------------------------------- moving about

template <class Kind>
void HostileBrain<Kind>::GoChase() {
  // The clip is started only when it isn't already playing, because this runs on each call of a
  // chase and would otherwise keep restarting it. The chase loop likewise waits for a silent
  // voice.
  const auto& a = animations;
  if (!a.chasingAnim.empty() && !on_link() && !hit_clip_plays() && !body.playing(a.chasingAnim, chosenChase))
    chosenChase = body.play_random(a.chasingAnim, animationParameters.chaseBlendingTime);
  if (isretreat) return;
  if (voice.holds(sounds.wanderingSfx)) voice.looping_off();
  if (sounds.chasingSfx) {
    if (voice.silent() && !isHit && !jump.played()) voice.loop(sounds.chasingSfx, soundsVolume.chaseVolume);
  } else if (!sounds.detectionSfx) {
    voice.looping_off();
  }
  detection_sound();
}

// A search point no path leads to ends the search as if it were reached.
template <class Kind>
void HostileBrain<Kind>::GoSearch() {
  if (nav) {
    nav->resume();
    nav->speed = navigation.chasingSpeed;
  }
  GoChase();
  if (!nav || !nav->has_path() || remaining() <= navigation.arrivalDistance) {
    // A comrade's hit gives the search two legs: first to the struck comrade, then to the target's
    // position as read on arrival. Only the end of the second leg clears both flags, and
    // not_seen() then falls through to the patrol.
    if (alerted) {
      alerted = false;
      lastTargetPos = generalParameters.target->position();
      chase_towards(lastTargetPos);
    } else {
      cancheck = gosearch = false;
    }
  }
}

// The target counts as heard when it is within hearingDistance and at least one of its sources is
// playing. A calm aggressive character only turns towards the noise while idle; otherwise the
// place becomes a search point, which not_seen() follows in Smart mode.
template <class Kind>
void HostileBrain<Kind>::Hearing() {
  auto* target = generalParameters.target.get();
  if (dist > navigation.hearingDistance) return;
  bool heard = audioS && audioS->is_playing();
  for (auto& s : audioC) heard = heard || (s && s->is_playing());
  if (!heard) return;
  if (Kind::aggressive && isNpc) {
    if (isIdle) {
      // The tiny offset along z keeps the vector from being zero when the target is directly above
      // or below, since normalizing it would then fail.
      hf::Quat want = hf::look_rotation(glm::normalize(hf::Vec3{target->position().x - transform().position().x, 0,
                                                                 target->position().z - transform().position().z} +
                                                       hf::Vec3{0, 0, 1e-6f}));
      transform().set_rotation(
          hf::slerp(transform().rotation(), want, static_cast<float>(hf::delta_time()) * navigation.lookAtSpeed));
    }
    return;
  }
  lastTargetPos = target->position();
  chase_towards(lastTargetPos);
  gosearch = true;
}

// An alert ends the calm state of an aggressive character even if the rest is skipped. A character
// still playing its hit clip keeps its own course.
template <class Kind>
void HostileBrain<Kind>::AlertOnSight() {
  if constexpr (Kind::aggressive) isNpc = false;
  if (hit_clip_plays() || !generalParameters.target) return;
  lastTargetPos = generalParameters.target->position();
  chase_towards(lastTargetPos);
  gosearch = true;
}

template <class Kind>
void HostileBrain<Kind>::AlertOnHit(hf::Transform& comrade) {
  if constexpr (Kind::aggressive) isNpc = false;
  lastTargetPos = comrade.position();
  chase_towards(lastTargetPos);
  gosearch = true;
  alerted = true;
}

// isIdle makes this a one-time entry into idling, so repeated patrol steps don't restart the clip.
// The non-aggressive kind isn't stopped while crossing an off-mesh link.
template <class Kind>
void HostileBrain<Kind>::GoIdle() {
  if (isIdle) return;
  isIdle = true;
  if (nav && (Kind::aggressive || !on_link())) nav->stop();
  if (!Kind::aggressive || (!hit_clip_plays() && !body.playing(animations.rangedAttackAnim)))
    body.play_random(animations.idleAnim, animationParameters.idleBlendingTime);
  if (sounds.idleSfx)
    voice.play_once_when_silent(sounds.idleSfx, soundsVolume.idleVolume);
  else
    voice.looping_off();
}

template <class Kind>
void HostileBrain<Kind>::Wandering() {
  if constexpr (Kind::aggressive) isIdle = false;
  wanderingSwitch = false;
  float r = navigation.wanderingRadius;
  // The point is drawn from a square, not a circle: with a radius of 10 each axis moves up to 10,
  // and a corner lies about 14 away.
  rPosition = transform().position() + hf::Vec3{hf::random_float(-1, 1) * r, 0, hf::random_float(-1, 1) * r};
  // When no path leads to the point, the switch goes up again and the next patrol step draws
  // another. Otherwise it stays down, which makes on_frame() watch for arrival.
  if (walkable_path_to(rPosition)) {
    chase_towards(rPosition);
    if (nav) nav->resume();
    GoWanderAnim();
  } else {
    wanderingSwitch = true;
  }
}

// Indexing the list needs at least one waypoint, which on_start() ensures by switching an empty
// route to In_Place. If the waypoint object itself is gone, the agent keeps its earlier
// destination.
template <class Kind>
void HostileBrain<Kind>::PatrolWayPoint() {
  waypointSwitch = false;
  if (waypointCount >= static_cast<int>(wptransforms.size())) waypointCount = 0;
  if (auto& wp = wptransforms[static_cast<size_t>(waypointCount)]) chase_towards(wp->position());
  if (nav) nav->resume();
  GoWanderAnim();
}

template <class Kind>
void HostileBrain<Kind>::GoWanderAnim() {
  chosenWander = body.play_random(animations.wanderingAnim, animationParameters.wanderBlendingTime);
  if (!sounds.wanderingSfx) {
    voice.stop();
    return;
  }
  if (voice.holds(sounds.chasingSfx)) voice.stop();
  if (voice.silent() && !jump.played()) voice.loop(sounds.wanderingSfx, soundsVolume.wanderingVolume);
}

// Ends a walk: idles for wanderingIdleInterval, then raises the switches so that patrol_step() can
// start the next leg.
template <class Kind>
hf::Sequence HostileBrain<Kind>::IdleInWandering() {
  const float pause = navigation.wanderingIdleInterval;
  isIdle = true;
  if (!hit_clip_plays() && !body.playing(animations.rangedAttackAnim))
    body.play_random(animations.idleAnim, animationParameters.idleBlendingTime);
  if (pause > 0) {
    if (sounds.idleSfx)
      voice.play_once_when_silent(sounds.idleSfx, soundsVolume.idleVolume);
    else
      voice.looping_off();
  }
  co_await hf::wait(pause);
  if (pause > 0) voice.stop();
  wanderingSwitch = true;
  // The index moves on only when a waypoint leg was under way, and wraps at the end: with 3
  // points, 2 is followed by 0.
  if (!waypointSwitch) {
    waypointCount = wptransforms.empty() ? 0 : (waypointCount + 1) % static_cast<int>(wptransforms.size());
    waypointSwitch = true;
  }
  // Pauses begun on later frames are still waiting. Left alone, they would wake during the next
  // leg, find waypointSwitch down and skip a waypoint.
  stop_sequences(kit_sequence::pause);
}

// Each of the eight candidate points is tried at most once; when none has a path the walk is
// skipped and the character stands wounded where it is.
template <class Kind>
void HostileBrain<Kind>::GoRetreat() {
  isIdle = false;
  const float d = navigation.retreatDistance;
  // Seven offsets in the character's own space; index 7 stands for rPosition, the last wandering
  // point. The corner offsets lie farther out than the others: with d at 5, about 7.1.
  const std::array<hf::Vec3, 7> sides = {hf::Vec3{0, 0, -d}, {-d, 0, 0}, {d, 0, 0}, {d, 0, d},
                                         {d, 0, -d},          {-d, 0, d}, {-d, 0, -d}};
  // A random start with wrap-around varies the direction while still covering all eight: starting
  // at 6 the order is 6, 7, 0, 1 and so on.
  const int first = hf::random_int(0, 8);
  for (int i = 0; i < 8; ++i) {
    int k = (first + i) % 8;
    hf::Vec3 candidate = k < 7 ? transform().transform_point(sides[static_cast<size_t>(k)]) : rPosition;
    if (!walkable_path_to(candidate)) continue;
    rPosition = candidate;
    chase_towards(rPosition);
    if (nav) nav->resume();
    // Tells on_frame() to watch the remaining distance and call GoWounded() on arrival.
    canMesure = true;
    RetreatAnim();
    return;
  }
  GoWounded();
}

template <class Kind>
void HostileBrain<Kind>::RetreatAnim() {
  const auto& a = animations;
  // Without a retreat clip the chase clip serves instead. As isretreat is already up, GoChase()
  // returns before its sounds.
  if (!a.retreatAnim) {
    GoChase();
    return;
  }
  if (!on_link() && !hit_clip_plays()) body.cross_fade(a.retreatAnim, animationParameters.retreatBlendingTime);
  if (voice.holds(sounds.wanderingSfx)) voice.looping_off();
  const auto& sound = sounds.retreatSfx ? sounds.retreatSfx : sounds.chasingSfx;
  float volume = sounds.retreatSfx ? soundsVolume.retreatVolume : soundsVolume.chaseVolume;
  if (sound) {
    if (voice.silent() && !isHit && !jump.played()) voice.loop(sound, volume);
  } else if (!sounds.detectionSfx) {
    voice.looping_off();
  }
}

template <class Kind>
void HostileBrain<Kind>::GoWounded() {
  isWounded = true;
  if (animations.woundedIdle)
    body.cross_fade(animations.woundedIdle, animationParameters.woundedBlendingTime);
  else
    body.play_random(animations.idleAnim, animationParameters.idleBlendingTime);
  if (sounds.woundedIdle)
    voice.loop(sounds.woundedIdle, soundsVolume.woundedVolume);
  else if (sounds.idleSfx)
    voice.loop(sounds.idleSfx, soundsVolume.idleVolume);
  else
    voice.stop();
}

// ---------------------------------------------------------------- hits and death

template <class Kind>
void HostileBrain<Kind>::hit_effect() {
  float lift = nav ? nav->height / 2 : 1;
  if (hf::GameObject* e = place_hit_effect(generalParameters.hitParticleFx, transform(), lift))
    hitfx = hf::Ref<hf::GameObject>(e);
}

// Takes a blow: stops movement and every sequence, lowers the health and starts the hit reaction
// that on_frame() later ends. The attack switches are not raised here but on that recovery.
template <class Kind>
void HostileBrain<Kind>::GotHit(float hit) {
  auto& g = generalParameters;
  if (g.botHealth > 0) {
    if (nav) nav->stop();
    destroy_bare_muzzle_effect();
    stop_all_sequences();
    isReloading = false;
    if (!wanderingSwitch) rotateUpdate = true;
    if (g.target) lastTargetPos = g.target->position();
    g.botHealth -= hit;
    chosenHit = std::max(0, body.play_random(animations.gotHitAnim, animationParameters.hitBlendingTime));
    // From 30 health a hit of 30 gives 0 and dies here, while a hit of 40 gives -10 and is left
    // for the next on_frame(). Both leave at the test below, as does a blow on a corpse, so no hit
    // sound or alert follows.
    if (g.botHealth == 0) GoDeath();
  }
  if (g.botHealth <= 0) return;
  voice.looping_off();
  voice.one_shot(sounds.gotHitSfx, soundsVolume.gotHitVolume);
  // A character that was idle or had lost the target has no chase to turn it, so it is made to
  // face the target.
  if (isExited || isIdle) {
    body.queue_random(animations.idleAnim, animationParameters.idleBlendingTime);
    rotateUpdate = true;
  }
  isHit = true;
  hit_effect();
  if (g.canAlert) alert_comrades_on_hit();
}

// The variant for blows from a defender: it turns towards dPositionn instead of the target, stops
// only the sequences whose switches are down, and neither updates lastTargetPos nor alerts
// comrades.
template <class Kind>
void HostileBrain<Kind>::GotHitFromDefender(float hit) {
  auto& g = generalParameters;
  if (g.botHealth > 0) {
    if (nav) nav->stop();
    destroy_bare_muzzle_effect();
    if (!rangedAttacksSwitch) stop_sequences(kit_sequence::ranged);
    if (!meleeAttacksSwitch) stop_sequences(kit_sequence::melee);
    if (!wanderingSwitch) {
      stop_sequences(kit_sequence::pause);
      rotateUpdateFromDefender = true;
    }
    g.botHealth -= hit;
    chosenHit = std::max(0, body.play_random(animations.gotHitAnim, animationParameters.hitBlendingTime));
    if (g.botHealth == 0) GoDeath();
  }
  if (g.botHealth <= 0) return;
  voice.play_once(sounds.gotHitSfx, soundsVolume.gotHitVolume);
  if (isExited || isIdle) {
    body.queue_random(animations.idleAnim, animationParameters.idleBlendingTime);
    rotateUpdateFromDefender = true;
  }
  isHit = true;
}

template <class Kind>
void HostileBrain<Kind>::GoDeath() {
  // Death can be reached from both hit handlers and from on_frame(); this guard makes its
  // messages, sound and drop happen once.
  if (isDead) return;
  auto& g = generalParameters;
  // Read before the corpse is stripped, because strip_corpse() is handed the agent and the height
  // is needed again for the effect at the end.
  const float lift = nav ? nav->height / 2 : 1;
  if constexpr (!Kind::aggressive) {
    if (!g.MessageTargetOnDeath.empty() && g.target) hf::broadcast_message(g.target->object(), g.MessageTargetOnDeath);
    if (!g.MessageAiOnDeath.empty()) hf::broadcast_message(object(), g.MessageAiOnDeath);
  }
  // Zero closes the many botHealth > 0 gates, so sight, turning and arrival checks stop, and it
  // also ends the negative-health test in on_frame().
  g.botHealth = 0;
  if constexpr (!Kind::aggressive) object().set_layer(0);
  // The source stops in every case: the death sound is a free one, so a fading corpse is
  // never kept waiting on it.
  voice.stop();
  KitVoice::play_free(sounds.dieSfx, transform().position(), soundsVolume.dieVolume);
  isDead = true;
  if (nav) nav->stop();
  rotateUpdate = false;
  destroy_bare_muzzle_effect();
  stop_all_sequences();
  hf::Vec3 at = transform().position();
  if (g.ragdollifyOnDeath) {
    const auto& deaths = animations.deathAnim;
    // The clip stays null unless ragdollPlayDieAnim is set and a death clip exists; make_ragdoll()
    // receives it either way.
    const npc_types::Clip* clip = nullptr;
    if (g.ragdollPlayDieAnim && !deaths.empty()) {
      chosenDie = hf::random_int(0, static_cast<int>(deaths.size()));
      clip = &deaths[static_cast<size_t>(chosenDie)];
    }
    make_ragdoll(g.ragdollPrefab, transform(), clip, Kind::ragdoll_blend(animationParameters));
    hf::destroy(object());
  } else {
    // chosenDie is what on_frame() uses to tell when the death clip has ended, so it is kept at 0
    // or above.
    chosenDie = std::max(0, body.play_random(animations.deathAnim, animationParameters.deathBlendingTime));
    strip_corpse(*this, voice, nav, shCollider, g.disappearOnDeath);
  }
  // The drop and the blood use the position stored before the body was replaced or stripped.
  leave_drop(g.leaveGoOnDeath, at + g.leaveGoOffset);
  if (g.hitParticleFx) {
    if (auto* e = place_hit_effect(g.hitParticleFx, transform(), lift)) hitfx = hf::Ref<hf::GameObject>(e);
  }
  lay_blood_decal(g.bloodDecalDead, at);
}

}  // namespace game

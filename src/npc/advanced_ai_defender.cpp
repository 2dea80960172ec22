/*
 * Runs an allied character frame by frame: on_frame looks for an enemy and attacks it, then
 * settles hits and death, and follows or idles only when there is no fight. Attacks are timed
 * sequences started by GoMelee and GoRanged; each start clears a switch that blocks the next
 * attack until the sequence, the end of the fight or the end of a hit reaction sets it again. A
 * fight shuts out commands through canCommand and the disabled command collider, and
 * stop_attacking restores both. GotHit only begins a reaction, which on_frame finishes over later
 * frames.
 */
#include "npc/advanced_ai_defender.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/messages.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "npc/kit/kit_death.h"
#include "npc/kit/kit_remains.h"
#include "npc/kit/kit_shot.h"
#include "npc/projectile.h"

namespace game {

namespace {
// The enemy controller, told from the other kit characters by its registered name.
bool is_live_enemy(hf::GameObject& o) {
  // An enemy at 0 health may still have a collider on the layer; it does not count here, so the
  // scan then ends the fight instead of striking a corpse.
  for (auto* kit : o.get_components<KitCharacter>())
    if (kit->type_name() == "AdvancedAiEnemy" && kit->health() > 0) return true;
  return false;
}
}  // namespace

void AdvancedAiDefender::describe(hf::Describe<AdvancedAiDefender>& d) {
  d.field("animationParameters", &AdvancedAiDefender::animationParameters);
  d.field("animations", &AdvancedAiDefender::animations);
  d.field("attackMode", &AdvancedAiDefender::attackMode);
  d.field("generalParameters", &AdvancedAiDefender::generalParameters);
  d.field("layers", &AdvancedAiDefender::layers);
  d.field("meleeAttack", &AdvancedAiDefender::meleeAttack);
  d.field("navigationMovement", &AdvancedAiDefender::navigationMovement);
  d.field("rangedAttack", &AdvancedAiDefender::rangedAttack);
  d.field("sounds", &AdvancedAiDefender::sounds);
  d.field("soundsVolume", &AdvancedAiDefender::soundsVolume);
  d.op("GotHit", &AdvancedAiDefender::GotHit);
  d.op("GetEnemyPosition", &AdvancedAiDefender::GetEnemyPosition);
  d.op("FollowCommand", &AdvancedAiDefender::FollowCommand);
  d.op("StayCommand", &AdvancedAiDefender::StayCommand);
}

void AdvancedAiDefender::on_start() {
  const auto& n = navigationMovement;
  start_kit({soundsVolume._maxDistance, n.commandRange, n.followSpeed, n.rotationSpeed, n.arrivalDistance,
             n.AiAcceleration});
  find_target(generalParameters.target, "You forgot to assign a target transform to your AI: ");
  const auto& a = animations;
  const auto& p = animationParameters;
  body.set_up(a.idleAnim, hf::WrapMode::loop, p.idleAnimSpeed);
  body.set_up(a.gotHitAnim, hf::WrapMode::once, p.gotHitAnimSpeed);
  body.set_up(a.meleeAttackAnim, hf::WrapMode::once, p.meleeAnimSpeed);
  body.set_up(a.rangedAttackAnim, hf::WrapMode::once, p.rangedAnimSpeed);
  body.set_up(a.deathAnim, hf::WrapMode::once, p.deathAnimSpeed);
  body.set_up(a.chasingAnim, hf::WrapMode::loop, p.chasingAnimSpeed);
  body.set_up(a.reloadAnim, hf::WrapMode::once, p.reloadAnimSpeed);
  body.set_up(a.followAnim, hf::WrapMode::loop, p.followAnimSpeed);
  // With no enemy layer set, on_frame skips the scan altogether, so the defender can follow but
  // never starts a fight.
  if (!layers.enemyUniqueLayer.bits) hf::log_warning("You forgot to setup the Enemy layer for Defender AI: {}", name());
  if (!layers.viewObstructionLayer.bits)
    hf::log_warning("You did not assign the view's obstruction layer for Defender AI: {}", name());
  // The index is kept because GoIdle later asks whether this very clip still plays before it draws
  // another.
  chosenIdle = body.play_random(a.idleAnim, p.idleBlendingTime);
  if (sounds.idleSfx) voice.loop(sounds.idleSfx, soundsVolume.idleVolume);
  else voice.looping_off();
}

// Buttons have no trigger event to rely on, so the range is measured here as a plain distance:
// with a commandRange of 5, a target 5 away may command and one 5.1 away may not.
bool AdvancedAiDefender::commandable() const {
  const auto& target = generalParameters.target;
  return canCommand && target && shCollider && shCollider->is_active_and_enabled() &&
         glm::distance(transform().position(), target->position()) <= navigationMovement.commandRange;
}

void AdvancedAiDefender::FollowCommand() {
  if (commandable()) followSwitch = true;
}

void AdvancedAiDefender::StayCommand() {
  if (commandable()) followSwitch = false;
}

void AdvancedAiDefender::on_trigger_stay(hf::Collider& other) {
  const auto& g = generalParameters;
  // Only a collider on the target's own object counts; one on a child of the target has another
  // transform and is ignored.
  if (!g.target || &other.transform() != g.target.get() || !canCommand) return;
  const hf::Input& in = hf::input();
  if (in.key_down(g.followCommandKey.code)) followSwitch = true;
  // Tested last, so if both keys go down in one frame the defender stays.
  if (in.key_down(g.stopCommandKey.code)) followSwitch = false;
}

void AdvancedAiDefender::on_frame() {
  auto& g = generalParameters;
  if (!g.target) return;
  if (nav && !isDead)
    jump.step(*nav, body, voice,
              {animations.jumpAnim, animationParameters.jumpBlendingTime, navigationMovement.jumpSpeed, sounds.jumpSfx,
               soundsVolume.jumpVolume});
  // Scanning comes before attacking so that attack() works with this frame's enemy, and a lost
  // enemy ends the fight before another strike can start.
  if (g.botHealth > 0 && layers.enemyUniqueLayer.bits) scan_for_enemies();
  if (g.botHealth > 0 && isAttacking) attack();
  // The corpse goes only after both the death clip and the voice have finished; corpse_going_
  // keeps the delayed destroy from being requested again on each later frame.
  if (isDead && g.disappearOnDeath && !corpse_going_ && !body.playing(animations.deathAnim, chosenDeath) &&
      voice.silent()) {
    corpse_going_ = true;
    hf::destroy(object(), g.disappearDelay);
  }
  // The reaction lasts until the hit clip has ended and the turn is done. GotHit stops running
  // attacks without setting their switches, so they are set here; otherwise an interrupted shot
  // would block shooting until the fight ended.
  if (isHit && !hit_clip_plays() && !rotateUpdate) {
    isHit = false;
    rangedAttacksSwitch = meleeAttacksSwitch = true;
  }
  if (g.botHealth > 0 && rotateUpdate) turn(float(hf::delta_time()));
  // Catches a hit that took health below zero: 10 health less 15 leaves -5, and death follows
  // here. A hit that leaves exactly 0 has already called GoDeath from GotHit, and GoDeath sets
  // health to 0, so this does not fire again.
  if (g.botHealth < 0) GoDeath();
  if (rangedAttack.projectileFxPrefab && fx && has_particles(*fx)) burn_out(fx, -1);
  if (g.botHealth > 0 && !isAttacking) follow();
  if (g.hitParticleFx && hitfx) burn_out(hitfx, 1.0);
}

// The first enemy-layer collider within twice the view radius decides: a live enemy in plain
// view is attacked, anything else ends the fight.
void AdvancedAiDefender::scan_for_enemies() {
  const auto& n = navigationMovement;
  hf::Vec3 centre = transform().transform_point(n.viewSphereCenter);
  // Bodies only: an enemy's wake-up sphere (a trigger on its layer) is no enemy in view.
  for (hf::Collider* c : hf::overlap_sphere(centre, n.viewSphereRadius, layers.enemyUniqueLayer,
                                            hf::QueryTriggers::ignore)) {
    hf::GameObject& o = c->object();
    // The view sphere may be centred away from the body, so an overlap can still be far from the
    // defender itself. With a radius of 10, a collider whose object is more than 20 away is passed
    // over and the next one is tried.
    if (glm::distance(o.transform().position(), transform().position()) > 2 * n.viewSphereRadius) continue;
    if (is_live_enemy(o) && !sight_blocked(o.transform().position(), layers.viewObstructionLayer)) {
      canCommand = false;
      if (shCollider) shCollider->set_enabled(false);
      isAttacking = true;
      enemy = hf::Ref<hf::GameObject>(&o);
      enemyPos = hf::Vec3(0);
      // Drops any turn left from a hit, since the attack code faces the enemy itself and GoRanged
      // refuses to shoot while a turn is pending.
      rotateUpdate = false;
      return;
    }
    break;
  }
  if (isAttacking) stop_attacking();
}

// Ends the fight and hands the agent back to following. The stopped sequences can no longer set
// their own switches, so both are set here by hand. reloadCount is left alone: a reload cut short
// is still due in the next fight.
void AdvancedAiDefender::stop_attacking() {
  isAttacking = false;
  enemy = {};
  stop_sequences(kit_sequence::melee);
  stop_sequences(kit_sequence::ranged);
  stop_sequences(kit_sequence::reload);
  meleeAttacksSwitch = rangedAttacksSwitch = true;
  if (nav) {
    nav->stoppingDistance = navigationMovement.arrivalDistance;
    // On an off-mesh link the speed belongs to the jump step, which is given jumpSpeed, so it is
    // left as it is; attack() keeps the same rule.
    if (!nav->on_off_mesh_link()) nav->speed = navigationMovement.followSpeed;
  }
  if (shCollider) shCollider->set_enabled(true);
  canCommand = true;
  destroy_bare_muzzle_effect();
}

// Ranged mode stands still and shoots. Melee mode steers at the enemy every frame, strikes once
// the remaining path is within arrivalDistance, and otherwise chases.
void AdvancedAiDefender::attack() {
  if (!enemy || !nav) return;
  const auto& n = navigationMovement;
  if (attackMode == attackM::Ranged) {
    nav->stop();
    GoRanged();
    return;
  }
  nav->stoppingDistance = n.arrivalDistance;
  if (!nav->on_off_mesh_link()) nav->speed = n.chasingSpeed;
  if (!isHit) nav->set_destination(enemy->transform().position());
  dist = glm::distance(transform().position(), enemy->transform().position());
  if (remaining() <= n.arrivalDistance) {
    level_out();
    GoMelee();
  } else {
    // The enemy has moved out of reach, so a pending strike is cancelled and its switch set again;
    // the chase waits until the swing clip has played out.
    stop_sequences(kit_sequence::melee);
    meleeAttacksSwitch = true;
    if (!body.playing(animations.meleeAttackAnim, chosenMelee)) {
      if (!isHit) nav->resume();
      GoChase();
    }
  }
}

void AdvancedAiDefender::follow() {
  if (!nav) return;
  if (followSwitch) {
    nav->set_destination(generalParameters.target->position());
    if (remaining() <= navigationMovement.arrivalDistance) {
      level_out();
      GoIdle();
    } else if (hit_clip_plays()) {
      level_out();
    } else {
      nav->resume();
      GoFollow();
    }
  } else {
    // Its own position as destination clears any path left from following or chasing.
    nav->set_destination(transform().position());
    GoIdle();
  }
}

// Towards the striker's reported place, smoothly; with none reported (a shot), about at once.
void AdvancedAiDefender::turn(float dt) {
  // A zero enemyPos means that no place was reported. Otherwise each frame covers a share of the
  // angle left: dt 0.02 with lookAtSpeed 5 gives 0.1 of it. Height is ignored so the body stays
  // upright, a striker at the same spot ends the turn without normalising a zero vector, and under
  // 20 degrees counts as done.
  hf::Vec3 here = transform().position();
  if (enemyPos != hf::Vec3(0)) {
    hf::Vec3 to = enemyPos - here;
    to.y = 0;
    if (glm::length(to) > 1e-4f)
      transform().set_rotation(hf::slerp(transform().rotation(), hf::look_rotation(glm::normalize(to)),
                                         dt * navigationMovement.lookAtSpeed));
    if (glm::length(to) <= 1e-4f || hf::angle_between(to, transform().forward()) < 20) {
      rotateUpdate = false;
      enemyPos = hf::Vec3(0);
    }
  } else {
    face(here - transform().forward());
    rotateUpdate = false;
  }
}

void AdvancedAiDefender::GoMelee() {
  // The straight distance is tested as well as the remaining path: with an arrivalDistance of 2,
  // no strike starts beyond 6, even if the path reads as short.
  if (dist > 3 * navigationMovement.arrivalDistance || !meleeAttacksSwitch) return;
  meleeAttacksSwitch = false;
  face(enemy->transform().position());
  if (!animations.chasingAnim.empty()) body.stop(animations.chasingAnim, chosenChase);
  start_sequence(kit_sequence::melee, MeleeDelay());
}

hf::Sequence AdvancedAiDefender::MeleeDelay() {
  const auto& m = meleeAttack;
  const auto& clips = animations.meleeAttackAnim;
  // Damage is paired with the clip by index: with damages 10 and 20, clip 1 deals 20, while clip 2
  // has no entry and deals 0.
  auto damage_at = [&](int i) {
    return i >= 0 && i < static_cast<int>(m.meleeAttackDamage.size()) ? m.meleeAttackDamage[static_cast<size_t>(i)] : 0.0f;
  };
  if (!clips.empty()) {
    chosenMelee = body.play_random(clips, animationParameters.meleeBlendingTime);
    if (m.meleeAttacksInterval > 0 && !animations.idleAnim.empty())
      chosenIdle = body.queue_random(animations.idleAnim, animationParameters.idleBlendingTime);
    const auto& sfx = sounds.meleeAttackSfx;
    if (!sfx.empty() && chosenMelee < static_cast<int>(sfx.size()))
      voice.play_once_when_silent(sfx[static_cast<size_t>(chosenMelee)], soundsVolume.meleeAttackVolume);
    else
      voice.stop();
    // The blow lands part-way through the swing: 0.5 of a clip of length 1.2 waits 0.6. The enemy
    // may be destroyed meanwhile, hence the check of the handle afterwards.
    co_await hf::wait(m.damageTimeNormalized * body.length(clips[static_cast<size_t>(chosenMelee)]));
    if (enemy) {
      hf::send_message(*enemy, "GotHitFromDefender", damage_at(chosenMelee));
      // Sent without asking for a receiver: an enemy that has gone quiet is no error.
      hf::send_message(*enemy, "GetPosition", transform().position());
    }
  } else {
    const auto& sfx = sounds.meleeAttackSfx;
    if (!sfx.empty())
      voice.play_once_when_silent(sfx[static_cast<size_t>(hf::random_int(0, static_cast<int>(sfx.size())))],
                                  soundsVolume.meleeAttackVolume);
    else
      voice.stop();
    int drawn = m.meleeAttackDamage.empty() ? -1 : hf::random_int(0, static_cast<int>(m.meleeAttackDamage.size()));
    if (enemy) hf::send_message(*enemy, "GotHit", damage_at(drawn));
  }
  co_await hf::wait(m.meleeAttacksInterval);
  meleeAttacksSwitch = true;
}

void AdvancedAiDefender::GoRanged() {
  if (!rangedAttacksSwitch || rotateUpdate || isHit || !enemy) return;
  destroy_bare_muzzle_effect();
  rangedAttacksSwitch = false;
  // With reloadTimes at 3, three shots raise the count from 0 to 3 and the fourth call reloads
  // instead of shooting.
  if (reloadCount >= rangedAttack.reloadTimes) {
    start_sequence(kit_sequence::reload, Reload());
    return;
  }
  reloadCount += 1;
  face(enemy->transform().position());
  start_sequence(kit_sequence::ranged, RangedDelay());
}

hf::Sequence AdvancedAiDefender::RangedDelay() {
  const auto& a = animations;
  if (!a.followAnim.empty()) body.stop(a.followAnim, chosenFollow);
  if (!a.idleAnim.empty()) body.stop(a.idleAnim, chosenIdle);
  body.queue(a.rangedAttackAnim, animationParameters.rangedBlendingTime);
  // A missing shooting clip has length 0: the shot goes at once.
  if (float launch = rangedAttack.projectileLaunchTime * body.length(a.rangedAttackAnim); launch > 0)
    co_await hf::wait(launch);
  if (sounds.rangedAttackSfx) voice.one_shot(sounds.rangedAttackSfx, soundsVolume.rangedAttackVolume);
  else voice.stop();
  fire();
  co_await hf::wait(rangedAttack.rangedAttackInterval);
  rangedAttacksSwitch = true;
}

// The defender's shot keeps the projectile's own target and message: it hurts kit characters.
void AdvancedAiDefender::fire() {
  // The launch wait may have outlived the enemy, so the handle is checked again before its
  // transform is used.
  if (!enemy) return;
  hf::Transform& origin = body.projectile_origin() ? *body.projectile_origin() : transform();
  KitShot k = fire_kit_shot(rangedAttack, origin, sounds.projectileImpactSfx, fx, &enemy->transform());
  if (!k.shot) return;
  auto* own = object().get_component<hf::Collider>();
  auto* its = k.shot->get_component<hf::Collider>();
  // The shot can start inside the defender's own collider, so the pair is told to ignore each
  // other.
  if (own && its) hf::ignore_collision(*own, *its);
}

hf::Sequence AdvancedAiDefender::Reload() {
  body.cross_fade(animations.reloadAnim, animationParameters.reloadBlendingTime);
  if (sounds.reloadSfx) voice.play_once(sounds.reloadSfx, soundsVolume.reloadVolume);
  else voice.stop();
  // A missing reload clip has length 0: the reload is over at once.
  if (float length = body.length(animations.reloadAnim); length > 0) co_await hf::wait(length);
  // Reset only once the clip is over, so a reload stopped half-way has to be done again from the
  // start.
  reloadCount = 0;
  rangedAttacksSwitch = true;
}

void AdvancedAiDefender::GoChase() {
  if (!animations.chasingAnim.empty() && nav && !nav->on_off_mesh_link() && !hit_clip_plays())
    chosenChase = body.play_random(animations.chasingAnim, animationParameters.chaseBlendingTime);
  // Takes the follow sound off the source first, so that it does not carry on into the chase.
  if (voice.holds(sounds.followSfx) && voice.source()) voice.source()->clip = {};
  if (sounds.chasingSfx && !isHit && !jump.played()) voice.loop_when_silent(sounds.chasingSfx, soundsVolume.chaseVolume);
}

void AdvancedAiDefender::GoFollow() {
  if (!animations.followAnim.empty() && !body.playing(animations.followAnim, chosenFollow) && nav &&
      !nav->on_off_mesh_link())
    chosenFollow = body.play_random(animations.followAnim, animationParameters.followBlendingTime);
  if (!sounds.followSfx || jump.played()) voice.stop();
  else voice.loop_when_silent(sounds.followSfx, soundsVolume.followVolume);
}

void AdvancedAiDefender::GoIdle() {
  if (nav) nav->stop();
  // Called every frame while idle, so a new idle clip is drawn only when the last one has ended,
  // and a hit or shooting clip is allowed to finish.
  if (!hit_clip_plays() && !body.playing(animations.rangedAttackAnim) &&
      !body.playing(animations.idleAnim, chosenIdle))
    chosenIdle = body.play_random(animations.idleAnim, animationParameters.idleBlendingTime);
  voice.looping_off();
  if (sounds.idleSfx) voice.play_once_when_silent(sounds.idleSfx, soundsVolume.idleVolume);
}

// Takes the damage, cancels attacks under way and sets up the reaction that on_frame completes.
// Hits on a defender already at 0 are ignored, and a fatal hit returns before the sound, the turn
// and the effect.
void AdvancedAiDefender::GotHit(float h) {
  auto& g = generalParameters;
  if (g.botHealth > 0) {
    if (nav) nav->stop();
    destroy_bare_muzzle_effect();
    if (!rangedAttacksSwitch) stop_sequences(kit_sequence::ranged);
    if (!meleeAttacksSwitch) stop_sequences(kit_sequence::melee);
    g.botHealth -= h;
    chosenHit = body.play_random(animations.gotHitAnim, animationParameters.hitBlendingTime);
    if (g.botHealth == 0) GoDeath();
  }
  if (g.botHealth <= 0) return;
  voice.looping_off();
  voice.one_shot(sounds.gotHitSfx, soundsVolume.gotHitVolume);
  chosenIdle = body.queue_random(animations.idleAnim, animationParameters.idleBlendingTime);
  rotateUpdate = true;
  isHit = true;
  if (g.hitParticleFx) {
    // Places the effect at half the agent's height, so 1 for a height of 2, and also 1 when there
    // is no agent.
    float lift = nav ? nav->height / 2 : 1;
    if (auto* e = place_hit_effect(g.hitParticleFx, transform(), lift)) hitfx = hf::Ref<hf::GameObject>(e);
  }
}

void AdvancedAiDefender::destroy_bare_muzzle_effect() {
  // Effects with particles are left to burn_out in on_frame; one without is removed here when a
  // shot, a hit, death or the end of the fight makes it stale.
  if (fx && !has_particles(*fx)) hf::destroy(*fx);
}

void AdvancedAiDefender::GoDeath() {
  // Both GotHit and on_frame can lead here, so the flag makes death happen once.
  if (isDead) return;
  auto& g = generalParameters;
  g.botHealth = 0;
  object().set_layer(0);
  isDead = true;
  rotateUpdate = false;
  destroy_bare_muzzle_effect();
  // A strike or shot still waiting in a sequence would otherwise land after death.
  stop_sequences(kit_sequence::melee);
  stop_sequences(kit_sequence::ranged);
  stop_sequences(kit_sequence::reload);
  const auto& deaths = animations.deathAnim;
  const npc_types::Clip* clip = nullptr;
  // Three cases: a ragdoll with a die animation gets a randomly drawn clip passed on to fall_dead;
  // a plain ragdoll gets none; without a ragdoll the clip is played here, and a negative index
  // becomes 0.
  if (g.ragdollifyOnDeath && g.ragdollPlayDieAnim && !deaths.empty()) {
    chosenDeath = hf::random_int(0, static_cast<int>(deaths.size()));
    clip = &deaths[static_cast<size_t>(chosenDeath)];
  } else if (!g.ragdollifyOnDeath) {
    chosenDeath = std::max(0, body.play_random(deaths, animationParameters.deathBlendingTime));
  }
  if (auto* e = fall_dead(*this, voice, nav, shCollider,
                          {sounds.dieSfx, soundsVolume.dieVolume, g.ragdollifyOnDeath, g.ragdollPrefab, clip,
                           g.disappearOnDeath, g.hitParticleFx, g.bloodDecalDead}))
    hitfx = hf::Ref<hf::GameObject>(e);
}

HF_COMPONENT(AdvancedAiDefender, "AdvancedAiDefender")

}  // namespace game

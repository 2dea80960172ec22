/*
 * Drives a companion that walks after its target until told to stay, reacts to hits and dies.
 * on_start readies the clips, then on_frame settles jumps, the end of a hit, following, death and
 * the command keys, in that order. GotHit may come from outside at any time; it lowers botHealth
 * and sets isHit, which on_frame clears once the hit clip is over. followSwitch is true while the
 * companion stays, and isDead makes death happen once.
 */
#include "npc/advanced_ai_companion.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "npc/kit/kit_death.h"
#include "npc/kit/kit_remains.h"

namespace game {

void AdvancedAiCompanion::describe(hf::Describe<AdvancedAiCompanion>& d) {
  d.field("animationParameters", &AdvancedAiCompanion::animationParameters);
  d.field("animations", &AdvancedAiCompanion::animations);
  d.field("generalParameters", &AdvancedAiCompanion::generalParameters);
  d.field("navigationMovement", &AdvancedAiCompanion::navigationMovement);
  d.field("sounds", &AdvancedAiCompanion::sounds);
  d.field("soundsVolume", &AdvancedAiCompanion::soundsVolume);
  d.op("GotHit", &AdvancedAiCompanion::GotHit);
  d.op("FollowCommand", &AdvancedAiCompanion::FollowCommand);
  d.op("StayCommand", &AdvancedAiCompanion::StayCommand);
}

void AdvancedAiCompanion::on_start() {
  const auto& n = navigationMovement;
  start_kit({soundsVolume._maxDistance, 0, n.followSpeed, n.rotationSpeed, n.arrivalDistance, n.AiAcceleration});
  find_target(generalParameters.target, "You forgot to assign a target transform to your AI: ");
  const auto& a = animations;
  const auto& p = animationParameters;
  body.set_up(a.idleAnim, hf::WrapMode::loop, p.idleAnimSpeed);
  body.set_up(a.gotHitAnim, hf::WrapMode::once, p.gotHitAnimSpeed);
  body.set_up(a.deathAnim, hf::WrapMode::once, p.deathAnimSpeed);
  body.set_up(a.followAnim, hf::WrapMode::loop, p.followAnimSpeed);
  GoIdle();
}

// Without a target no command is in range; a distance of exactly commandRange still is.
bool AdvancedAiCompanion::within_command_range() const {
  const auto& target = generalParameters.target;
  return target && glm::distance(transform().position(), target->position()) <= navigationMovement.commandRange;
}

void AdvancedAiCompanion::FollowCommand() {
  // Clearing the switch is all that is needed: on_frame sets the destination and starts the walk.
  if (generalParameters.botHealth > 0 && within_command_range() && followSwitch) followSwitch = false;
}

void AdvancedAiCompanion::StayCommand() {
  if (generalParameters.botHealth <= 0 || !within_command_range()) return;
  followSwitch = true;
  // Its own position replaces the old route, and on_frame sets no new one while followSwitch is
  // true.
  if (nav) nav->set_destination(transform().position());
  GoIdle();
}

void AdvancedAiCompanion::on_frame() {
  auto& g = generalParameters;
  if (!g.target) return;
  if (nav) {
    bool on_link = jump.step(*nav, body, voice,
                             {animations.jumpAnim, animationParameters.jumpBlendTime, navigationMovement.jumpSpeed,
                              sounds.jumpSfx, soundsVolume.jumpVolume});
    // The jump is handed its own speed, so the walking speed is put back on each frame off a link.
    if (!on_link) nav->speed = navigationMovement.followSpeed;
  }
  // The body goes only after the death clip and the voice have finished; corpse_going_ keeps the
  // destruction from being ordered again each frame.
  if (isDead && g.disappearOnDeath && !corpse_going_ && !body.playing(animations.deathAnim) && voice.silent()) {
    corpse_going_ = true;
    hf::destroy(object(), g.disappearDelay);
  }
  // The hit clip has ended: a staying companion returns to idle, a following one may walk again.
  if (g.botHealth > 0 && isHit && !body.playing(animations.gotHitAnim)) {
    isHit = false;
    if (followSwitch) {
      if (nav) nav->stop();
      GoIdle();
    } else if (nav) {
      nav->resume();
    }
  }
  if (g.botHealth > 0 && !followSwitch && nav) {
    // Set every frame because the target moves.
    nav->set_destination(g.target->position());
    if (remaining() <= navigationMovement.arrivalDistance) {
      nav->stop();
      GoIdle();
    } else if (body.playing(animations.gotHitAnim)) {
      nav->stop();
    } else {
      nav->resume();
      GoFollow();
    }
  }
  // Catches blows that overshoot: 10 health less 15 leaves -5, which GotHit does not pass to
  // GoDeath itself. GoDeath sets health to 0, so this does not fire again.
  if (g.botHealth < 0) GoDeath();
  if (g.botHealth > 0) {
    const hf::Input& in = hf::input();
    if (in.key_down(g.followCommandKey.code)) FollowCommand();
    if (in.key_down(g.stopCommandKey.code)) StayCommand();
  }
  if (g.hitParticleFx && hitfx) burn_out(hitfx, 1.0);
}

void AdvancedAiCompanion::GoIdle() {
  // Lets the hit clip play out; on_frame calls this again afterwards if the companion is staying.
  if (body.playing(animations.gotHitAnim)) return;
  body.cross_fade(animations.idleAnim, animationParameters.idleBlendingTime);
  if (!sounds.idleSfx) voice.stop();
  else voice.loop_when_silent(sounds.idleSfx, soundsVolume.idleVolume);
}

void AdvancedAiCompanion::GoFollow() {
  // On a link the jump animation has the body, so the walk must not fade over it.
  if (nav && !nav->on_off_mesh_link()) body.cross_fade(animations.followAnim, animationParameters.followBlendingTime);
  if (!sounds.followSfx) voice.stop();
  else if (!jump.played()) voice.loop_when_silent(sounds.followSfx, soundsVolume.followVolume);
}

void AdvancedAiCompanion::GotHit(float h) {
  auto& g = generalParameters;
  if (g.botHealth > 0) {
    isHit = true;
    if (nav) nav->stop();
    g.botHealth -= h;
    body.cross_fade(animations.gotHitAnim, animationParameters.hitBlendingTime);
    // Exactly 0 is handled here, since on_frame looks only for health below 0.
    if (g.botHealth == 0) GoDeath();
  }
  // A killing blow skips the hit sound and effect, as death brings its own.
  if (g.botHealth <= 0) return;
  voice.looping_off();
  voice.one_shot(sounds.gotHitSfx, soundsVolume.gotHitVolume);
  if (g.hitParticleFx) {
    // Places the effect at half the agent's height, so a height of 2 lifts it by 1, the same as
    // without an agent.
    float lift = nav ? nav->height / 2 : 1;
    if (auto* e = place_hit_effect(g.hitParticleFx, transform(), lift)) hitfx = hf::Ref<hf::GameObject>(e);
  }
}

void AdvancedAiCompanion::GoDeath() {
  // Both GotHit and on_frame can lead here, so a second call must do nothing.
  if (isDead) return;
  auto& g = generalParameters;
  g.botHealth = 0;
  isDead = true;
  if (!g.ragdollifyOnDeath) body.cross_fade(animations.deathAnim, animationParameters.deathBlendingTime);
  // The ragdoll gets the death clip only if that is asked for and a clip is assigned.
  const npc_types::Clip* clip = g.ragdollPlayDieAnim && animations.deathAnim ? &animations.deathAnim : nullptr;
  // An effect returned here takes the place of the last hit's, so on_frame burns it out in the
  // same way.
  if (auto* e = fall_dead(*this, voice, nav, shCollider,
                          {sounds.dieSfx, soundsVolume.dieVolume, g.ragdollifyOnDeath, g.ragdollPrefab, clip,
                           g.disappearOnDeath, g.hitParticleFx, g.bloodDecalDead}))
    hitfx = hf::Ref<hf::GameObject>(e);
}

HF_COMPONENT(AdvancedAiCompanion, "AdvancedAiCompanion")

}  // namespace game

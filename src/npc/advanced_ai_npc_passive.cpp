/*
 * Runs a character that idles, wanders and flees from one target but never strikes back. After
 * on_start has set up body, voice and target, on_frame drives sight, the turn after a hit, arrival
 * and death, while the trigger callbacks start idling or wandering as long as the target is in the
 * sphere. The two sides meet in flags: fleeSwitch blocks wandering during a flight,
 * wanderingSwitch is true when a new wandering point may be chosen, and canMesure is true while
 * the rest of a flight is being watched. GotHit takes off health and starts the hit clip; on_frame
 * carries out the turn and flight once that clip ends.
 */
#include "npc/advanced_ai_npc_passive.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "npc/escape_point.h"
#include "npc/kit/kit_death.h"
#include "npc/kit/kit_remains.h"

namespace game {

void AdvancedAiNpcPassive::describe(hf::Describe<AdvancedAiNpcPassive>& d) {
  d.field("animationParameters", &AdvancedAiNpcPassive::animationParameters);
  d.field("animations", &AdvancedAiNpcPassive::animations);
  d.field("fleeMode", &AdvancedAiNpcPassive::fleeMode);
  d.field("generalParameters", &AdvancedAiNpcPassive::generalParameters);
  d.field("navigationParameters", &AdvancedAiNpcPassive::navigationParameters);
  d.field("patrolMode", &AdvancedAiNpcPassive::patrolMode);
  d.field("sounds", &AdvancedAiNpcPassive::sounds);
  d.field("soundsVolume", &AdvancedAiNpcPassive::soundsVolume);
  d.op("GotHit", &AdvancedAiNpcPassive::GotHit);
  d.op("Damage", &AdvancedAiNpcPassive::GotHit);
}

void AdvancedAiNpcPassive::on_start() {
  const auto& n = navigationParameters;
  start_kit({soundsVolume._maxDistance, n.goIdleRadius, n.wanderingSpeed, n.rotationSpeed, n.arrivalDistance,
             n.AiAcceleration});
  auto& g = generalParameters;
  find_target(g.target, "You forgot to assign a target transform to your AI: ");
  const auto& a = animations;
  const auto& p = animationParameters;
  body.set_up(a.idleAnim, hf::WrapMode::loop, p.idleAnimSpeed);
  body.set_up(a.gotHitAnim, hf::WrapMode::once, p.gotHitAnimSpeed);
  body.set_up(a.deathAnim, hf::WrapMode::once, p.deathAnimSpeed);
  body.set_up(a.wanderingAnim, hf::WrapMode::loop, p.wanderingAnimSpeed);
  body.set_up(a.fleeAnim, hf::WrapMode::loop, p.fleeAnimSpeed);
  // The sources are gathered once, so one added to the target after the start is not heard.
  if (g.canHear && g.target) {
    hf::GameObject& t = g.target->object();
    audioS = hf::Ref<hf::AudioSource>(t.get_component<hf::AudioSource>());
    for (auto* s : t.get_components_in_children<hf::AudioSource>()) audioC.emplace_back(s);
  }
  isIdle = true;
  body.play_random(a.idleAnim, p.idleBlendingTime);
  if (sounds.idleSfx) voice.loop(sounds.idleSfx, soundsVolume.idleVolume);
  else voice.looping_off();
}

bool AdvancedAiNpcPassive::is_target(const hf::Collider& c) const {
  return generalParameters.target && &c.transform() == generalParameters.target.get();
}

bool AdvancedAiNpcPassive::hit_clip_plays() const { return body.playing(animations.gotHitAnim, chosenHit); }

void AdvancedAiNpcPassive::on_frame() {
  auto& g = generalParameters;
  const auto& n = navigationParameters;
  if (!g.target) return;
  dist = glm::distance(transform().position(), g.target->position());
  if (!fleeSwitch && fleeMode != fleem::On_Hit && g.botHealth > 0) look_for_target();
  // The corpse goes only after the death clip and the voice have finished; corpse_going_ keeps the
  // timed destroy from being ordered again each frame.
  if (isDead && g.disappearOnDeath && !corpse_going_ && !body.playing(animations.deathAnim, chosenDeath) &&
      voice.silent()) {
    corpse_going_ = true;
    hf::destroy(object(), g.disappearDelay);
  }
  if (g.botHealth > 0 && isHit && !hit_clip_plays()) {
    isHit = false;
    // GoIdle may have set isIdle while holding its clip back for the hit clip; clearing it lets
    // the next call play the idle clip.
    isIdle = false;
    // fleeSwitch goes up before the turn starts, so neither sight nor the sphere begins another
    // movement during it.
    if (flees_on_hit()) fleeSwitch = true;
    rotateUpdate = true;
  }
  if (g.botHealth > 0 && rotateUpdate) {
    hf::Vec3 to = g.target->position() - transform().position();
    to.y = 0;
    if (glm::length(to) > 1e-4f) {
      hf::Quat want = hf::look_rotation(glm::normalize(to));
      // The step is a share of the angle left: at 60 frames a second and lookAtSpeed 6 it is 6 /
      // 60 = 0.1, so the turn slows as it closes.
      transform().set_rotation(hf::slerp(transform().rotation(), want, float(hf::delta_time()) * n.lookAtSpeed));
    }
    // A target straight above or below gives no direction to turn to, so the turn counts as done;
    // otherwise 25 degrees is near enough, as the shrinking steps would take long to reach 0.
    if (glm::length(to) <= 1e-4f || hf::angle_between(to, transform().forward()) < 25) {
      rotateUpdate = false;
      if (flees_on_hit()) {
        if (nav) nav->speed = n.fleeSpeed;
        GoFlee();
      }
    }
  }
  // wanderingSwitch is false from the choice of a point until its pause ends, so this holds on
  // arrival and not before the first walk.
  if (g.botHealth > 0 && !wanderingSwitch && !fleeSwitch && remaining() <= n.arrivalDistance)
    start_sequence(kit_sequence::pause, IdleInWandering());
  // GoFlee raises canMesure once it has a destination; fleeSwitch alone, as during the turn after
  // a hit, must not end a flight that has not begun.
  if (canMesure && remaining() <= n.arrivalDistance) {
    canMesure = false;
    fleeSwitch = false;
    wanderingSwitch = true;
  }
  // A hit that overshoots is left for here: health 10 less a hit of 15 gives -5. GoDeath puts it
  // back to 0, so this does not repeat.
  if (g.botHealth < 0) GoDeath();
  if (g.hitParticleFx && hitfx) burn_out(hitfx, 1.0);
}

// The sight sphere lies its own radius ahead; whatever of the player is in it is seen. Only a
// collider on the target's own object counts, so only the target's layer is asked: over every
// layer the sphere met each other character's wake-up sphere, a scan over all of them a frame.
void AdvancedAiNpcPassive::look_for_target() {
  if (!generalParameters.target) return;
  const float r = navigationParameters.viewSphereRadius;
  hf::Vec3 centre = transform().position() + transform().forward() * r;
  const hf::LayerMask target_layer = hf::LayerMask::of(generalParameters.target->object().layer());
  for (hf::Collider* c : hf::overlap_sphere(centre, r, target_layer, hf::QueryTriggers::hit)) {
    if (!is_target(*c)) continue;
    fleeSwitch = true;
    if (nav) nav->speed = navigationParameters.fleeSpeed;
    GoFlee();
    return;
  }
}

void AdvancedAiNpcPassive::on_trigger_stay(hf::Collider& other) {
  if (!is_target(other) || generalParameters.botHealth <= 0 || fleeSwitch) return;
  if (startSwitch) {
    startSwitch = false;
    voice.stop();
  }
  if (patrolMode == patmode::In_Place) {
    GoIdle();
  } else if (wanderingSwitch && !hit_clip_plays()) {
    if (nav) nav->speed = navigationParameters.wanderingSpeed;
    Wandering();
  }
  if (generalParameters.canHear) Hearing();
}

void AdvancedAiNpcPassive::on_trigger_exit(hf::Collider& other) {
  if (!is_target(other) || generalParameters.botHealth <= 0) return;
  isIdle = true;
  body.play_random(animations.idleAnim, animationParameters.idleBlendingTime);
  if (sounds.idleSfx) voice.loop(sounds.idleSfx, soundsVolume.idleVolume);
  else voice.stop();
  if (nav) nav->stop();
  // True here keeps on_frame from starting pauses while the target is away, and lets the next
  // contact choose a new point.
  wanderingSwitch = true;
}

void AdvancedAiNpcPassive::GoFlee() {
  // rPosition also holds wandering points, so the last candidate may be one of those and not the
  // end of an earlier flight.
  auto point = escape_point(transform(), navigationParameters.fleeDistance, rPosition,
                            [this](hf::Vec3 p) { return walkable_path_to(p); });
  // No way out on the walkable area: the flight is over where it stands.
  if (!point) {
    canMesure = false;
    fleeSwitch = false;
    wanderingSwitch = true;
    return;
  }
  rPosition = *point;
  if (nav) {
    nav->set_destination(rPosition);
    nav->resume();
  }
  canMesure = true;
  FleeAnim();
}

void AdvancedAiNpcPassive::FleeAnim() {
  if (!hit_clip_plays()) body.play_random(animations.fleeAnim, animationParameters.fleeBlendingTime);
  if (!sounds.fleeSfx) voice.stop();
  else voice.loop_when_silent(sounds.fleeSfx, soundsVolume.fleeVolume);
}

void AdvancedAiNpcPassive::Wandering() {
  const auto& n = navigationParameters;
  wanderingSwitch = false;
  isIdle = false;
  if (nav) nav->speed = n.wanderingSpeed;
  // The area is a square round the present position, not round a home: with radius 10 each axis
  // gets -10 to 10, so a corner is about 14 m away and the walks can drift.
  rPosition = transform().position() + hf::Vec3{hf::random_float(-1, 1) * n.wanderingRadius, 0,
                                                hf::random_float(-1, 1) * n.wanderingRadius};
  if (!walkable_path_to(rPosition)) {
    wanderingSwitch = true;  // a new point the next time the sphere asks
    return;
  }
  if (nav) {
    nav->set_destination(rPosition);
    nav->resume();
  }
  GoWanderAnim();
}

void AdvancedAiNpcPassive::GoWanderAnim() {
  body.play_random(animations.wanderingAnim, animationParameters.wanderBlendingTime);
  if (!sounds.wanderingSfx) voice.stop();
  else voice.loop_when_silent(sounds.wanderingSfx, soundsVolume.wanderingVolume);
}

void AdvancedAiNpcPassive::idle_sound() {
  if (sounds.idleSfx) voice.play_once_when_silent(sounds.idleSfx, soundsVolume.idleVolume);
  else voice.looping_off();
}

void AdvancedAiNpcPassive::GoIdle() {
  if (isIdle) return;
  isIdle = true;
  if (nav) nav->stop();
  if (!hit_clip_plays()) body.play_random(animations.idleAnim, animationParameters.idleBlendingTime);
  idle_sound();
}

void AdvancedAiNpcPassive::Hearing() {
  // dist was measured in on_frame. isIdle is required, so a wanderer listens only during its
  // pauses; a noise merely turns it, and flight is left to the sight test.
  if (!isIdle || dist > navigationParameters.hearingDistance) return;
  bool heard = audioS && audioS->is_playing();
  for (auto& s : audioC) heard = heard || (s && s->is_playing());
  if (!heard) return;
  hf::Vec3 to = generalParameters.target->position() - transform().position();
  to.y = 0;
  if (glm::length(to) <= 1e-4f) return;
  hf::Quat want = hf::look_rotation(glm::normalize(to));
  transform().set_rotation(
      hf::slerp(transform().rotation(), want, float(hf::delta_time()) * navigationParameters.lookAtSpeed));
}

hf::Sequence AdvancedAiNpcPassive::IdleInWandering() {
  const float pause = navigationParameters.wanderingIdleInterval;
  isIdle = true;
  if (!hit_clip_plays()) body.play_random(animations.idleAnim, animationParameters.idleBlendingTime);
  if (pause > 0) idle_sound();
  co_await hf::wait(pause);
  if (pause > 0) voice.stop();
  isIdle = false;
  wanderingSwitch = true;
  // The stop goes by tag, so it also covers any pause on_frame asked for while this one waited.
  stop_sequences(kit_sequence::pause);
}

void AdvancedAiNpcPassive::GotHit(float h) {
  auto& g = generalParameters;
  if (g.botHealth > 0) {
    isHit = true;
    isIdle = false;
    if (nav) nav->stop();
    g.botHealth -= h;
    chosenHit = body.play_random(animations.gotHitAnim, animationParameters.gotHitBlendTime);
    // Exactly 0, as 10 less 10, must be caught here because on_frame tests for less than 0.
    if (g.botHealth == 0) GoDeath();
  }
  if (g.botHealth <= 0) return;
  voice.looping_off();
  voice.one_shot(sounds.gotHitSfx, soundsVolume.gotHitVolume);
  // A waiting pause would otherwise end in the middle of the reaction, stop the voice and raise
  // wanderingSwitch.
  if (!wanderingSwitch) stop_sequences(kit_sequence::pause);
  if (g.hitParticleFx) {
    float lift = nav ? nav->height / 2 : 1;
    if (auto* e = place_hit_effect(g.hitParticleFx, transform(), lift)) hitfx = hf::Ref<hf::GameObject>(e);
  }
}

void AdvancedAiNpcPassive::GoDeath() {
  // Both GotHit and on_frame can lead here; the guard keeps the sound, the drop and the remains to
  // one set.
  if (isDead) return;
  auto& g = generalParameters;
  const float lift = nav ? nav->height / 2 : 1;
  isIdle = false;
  g.botHealth = 0;
  // The source stops in every case: the death sound is a free one, so a fading corpse is
  // never kept waiting on it.
  voice.stop();
  KitVoice::play_free(sounds.dieSfx, transform().position(), soundsVolume.dieVolume);
  isDead = true;
  if (nav) nav->stop();
  stop_sequences(kit_sequence::pause);
  // Copied before the object is destroyed or stripped, since the drop and the decal are placed
  // from it afterwards.
  hf::Vec3 at = transform().position();
  const auto& deaths = animations.deathAnim;
  if (g.ragdollifyOnDeath) {
    const npc_types::Clip* clip = nullptr;
    // The upper bound is left out of the draw, so three clips give 0, 1 or 2; an empty list has no
    // index to draw and leaves clip null.
    if (g.ragdollPlayDieAnim && !deaths.empty())
      clip = &deaths[static_cast<size_t>(hf::random_int(0, static_cast<int>(deaths.size())))];
    make_ragdoll(g.ragdollPrefab, transform(), clip, 0.3f);
    hf::destroy(object());
  } else {
    chosenDeath = std::max(0, body.play_random(deaths, animationParameters.deathBlendingTime));
    strip_corpse(*this, voice, nav, shCollider, g.disappearOnDeath);
  }
  leave_drop(g.leaveGoOnDeath, at + g.leaveGoOffset);
  if (g.hitParticleFx) {
    if (auto* e = place_hit_effect(g.hitParticleFx, transform(), lift)) hitfx = hf::Ref<hf::GameObject>(e);
  }
  lay_blood_decal(g.bloodDecalDead, at);
}

HF_COMPONENT(AdvancedAiNpcPassive, "AdvancedAiNpcPassive")

}  // namespace game

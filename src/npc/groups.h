/*
 * Expands field tables into plain structs whose members, defaults and describe functions come from
 * the same rows. Each table takes a macro X and applies it to every row; NPC_GROUP passes a picker
 * that keeps one controller's column, once for the members and once for the d.field calls, and a
 * column holding `no` expands to nothing. The controllers, such as AdvancedAiNpcPassive, hold the
 * finished records as fields and read their members directly. A changed row therefore reaches each
 * record that has the field, and the order of the columns must match the pickers in
 * npc/group_table.h.
 */
#pragma once
// The kit's parameter groups: plain records, one per kind and controller, each held in one
// field of its controller and written in scenes as a map. Every controller has its own classes
// even where two hold the same fields, so scenes name them per controller. Each kind's fields
// are written once below, in ASCII order of their names (the order the records declare them),
// with each controller's default, or `no` where that controller's group lacks the field.
//
// Columns: enemy, defender, companion, aggressive NPC, passive NPC.
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/input/bound_key.h"
#include "engine/render/texture.h"
#include "npc/group_table.h"

namespace game {

namespace npc_types {
using Clip = hf::AssetRef<hf::AnimationClip>;   // always this clip
using Clips = std::vector<Clip>;                // one drawn at random each time
using Sound = hf::AssetRef<hf::AudioClip>;
using Sounds = std::vector<Sound>;
using Template = hf::AssetRef<hf::Prefab>;      // copied when needed
using Picture = hf::AssetRef<hf::Texture>;
using Floats = std::vector<float>;
}  // namespace npc_types

// Column values shared by many rows.
#define NPC_ONE_CLIP (npc_types::Clip, {})
// An empty list is a possible value, so code that indexes one must test it first, as
// AdvancedAiNpcPassive::GoDeath does before it draws a death clip for the ragdoll.
#define NPC_CLIP_LIST (npc_types::Clips, {})
// An empty reference stands for no sound: the passive NPC tests idleSfx, fleeSfx and wanderingSfx
// before it plays them, and otherwise stops its voice or the looping.
#define NPC_SOUND (npc_types::Sound, {})
#define NPC_SOUND_LIST (npc_types::Sounds, {})
// The passive NPC hands its speeds to body.set_up once, in on_start, and does not pass them again
// later, whereas it reads a blend afresh at each play.
#define NPC_SPEED (float, 1.0f)      // a clip's playback speed
#define NPC_BLEND (float, 0.3f)      // a cross-fade, in seconds
// The third element is pasted after the d.field call, so dieVolume becomes a plain float member of
// 1.0f and the call d.field("dieVolume", &Self::dieVolume) .min(0).max(1). The range belongs to
// the description alone: code that assigns the member directly is not held to it.
#define NPC_VOLUME (float, 1.0f, .min(0).max(1))
// Two elements attach no range, so the table sets no bounds on the value: NPC_FLOAT(8.0f) on
// AiAcceleration becomes float AiAcceleration = 8.0f.
#define NPC_FLOAT(v) (float, v)
// Takes its own default but the bounds of a volume: NPC_FRACTION(0.5f) on projectileLaunchTime
// declares a float of 0.5 described as lying between 0 and 1.
#define NPC_FRACTION(v) (float, v, .min(0).max(1))
#define NPC_BOOL(v) (bool, v)
#define NPC_TEXT(v) (std::string, v)
#define NPC_TEMPLATE (npc_types::Template, {})
// Braces do not shield commas from the preprocessor, so {k} works because it holds one value. A
// default with two would be split into separate macro arguments and needs a typed value in
// parentheses, as NPC_DROP_OFFSET has.
#define NPC_KEY(k) (hf::BoundKey, {k})
// The mask starts as its type's default value. AggressiveKind carries the warning texts for a
// target layer or an obstruction layer that was not assigned.
#define NPC_LAYERS (hf::LayerMask, {})

#define NPC_CLIPS(X)                                                                        \
  X(chasingAnim, NPC_CLIP_LIST, NPC_CLIP_LIST, no, NPC_CLIP_LIST, no)                       \
  X(deathAnim, NPC_CLIP_LIST, NPC_CLIP_LIST, NPC_ONE_CLIP, NPC_CLIP_LIST, NPC_CLIP_LIST)    \
  X(fleeAnim, no, no, no, no, NPC_CLIP_LIST)                                                \
  X(followAnim, no, NPC_CLIP_LIST, NPC_ONE_CLIP, no, no)                                    \
  X(gotHitAnim, NPC_CLIP_LIST, NPC_CLIP_LIST, NPC_ONE_CLIP, NPC_CLIP_LIST, NPC_CLIP_LIST)   \
  X(idleAnim, NPC_CLIP_LIST, NPC_CLIP_LIST, NPC_ONE_CLIP, NPC_CLIP_LIST, NPC_CLIP_LIST)     \
  X(jumpAnim, NPC_ONE_CLIP, NPC_ONE_CLIP, NPC_ONE_CLIP, NPC_ONE_CLIP, no)                   \
  X(meleeAttackAnim, NPC_CLIP_LIST, NPC_CLIP_LIST, no, NPC_CLIP_LIST, no)                   \
  X(rangedAttackAnim, NPC_ONE_CLIP, NPC_ONE_CLIP, no, NPC_ONE_CLIP, no)                     \
  X(reloadAnim, NPC_ONE_CLIP, NPC_ONE_CLIP, no, NPC_ONE_CLIP, no)                           \
  X(retreatAnim, NPC_ONE_CLIP, no, no, NPC_ONE_CLIP, no)                                    \
  X(wanderingAnim, NPC_CLIP_LIST, no, no, NPC_CLIP_LIST, NPC_CLIP_LIST)                     \
  X(woundedIdle, NPC_ONE_CLIP, no, no, NPC_ONE_CLIP, no)

// Controllers spell some settings differently, and code must use the spelling of its own record.
// The enemy has wanderAnimSpeed where the aggressive and passive NPCs have wanderingAnimSpeed; the
// defender has jumpBlendingTime where the others that jump have jumpBlendTime; the passive NPC has
// gotHitBlendTime where the others have hitBlendingTime. AggressiveKind::wander_speed and
// jump_blend return the aggressive NPC's members under neutral names. In ASCII order capitals come
// before small letters, so wanderBlendingTime stands before wanderingAnimSpeed, and jumpBlendTime
// before jumpBlendingTime.
#define NPC_CLIP_PARAMETERS(X)                                                  \
  X(chaseBlendingTime, NPC_BLEND, NPC_BLEND, no, NPC_BLEND, no)                 \
  X(chasingAnimSpeed, NPC_SPEED, NPC_SPEED, no, NPC_SPEED, no)                  \
  X(deathAnimSpeed, NPC_SPEED, NPC_SPEED, NPC_SPEED, NPC_SPEED, NPC_SPEED)      \
  X(deathBlendingTime, NPC_BLEND, NPC_BLEND, NPC_BLEND, NPC_BLEND, NPC_BLEND)   \
  X(fleeAnimSpeed, no, no, no, no, NPC_SPEED)                                   \
  X(fleeBlendingTime, no, no, no, no, NPC_BLEND)                                \
  X(followAnimSpeed, no, NPC_SPEED, NPC_SPEED, no, no)                          \
  X(followBlendingTime, no, NPC_BLEND, NPC_BLEND, no, no)                       \
  X(gotHitAnimSpeed, NPC_SPEED, NPC_SPEED, NPC_SPEED, NPC_SPEED, NPC_SPEED)     \
  X(gotHitBlendTime, no, no, no, no, NPC_BLEND)                                 \
  X(hitBlendingTime, NPC_BLEND, NPC_BLEND, NPC_BLEND, NPC_BLEND, no)            \
  X(idleAnimSpeed, NPC_SPEED, NPC_SPEED, NPC_SPEED, NPC_SPEED, NPC_SPEED)       \
  X(idleBlendingTime, NPC_BLEND, NPC_BLEND, NPC_BLEND, NPC_BLEND, NPC_BLEND)    \
  X(jumpBlendTime, NPC_BLEND, no, NPC_BLEND, NPC_BLEND, no)                     \
  X(jumpBlendingTime, no, NPC_BLEND, no, no, no)                                \
  X(meleeAnimSpeed, NPC_SPEED, NPC_SPEED, no, NPC_SPEED, no)                    \
  X(meleeBlendingTime, NPC_BLEND, NPC_BLEND, no, NPC_BLEND, no)                 \
  X(rangedAnimSpeed, NPC_SPEED, NPC_SPEED, no, NPC_SPEED, no)                   \
  X(rangedBlendingTime, NPC_BLEND, NPC_BLEND, no, NPC_BLEND, no)                \
  X(reloadAnimSpeed, NPC_SPEED, NPC_SPEED, no, NPC_SPEED, no)                   \
  X(reloadBlendingTime, NPC_BLEND, NPC_BLEND, no, NPC_BLEND, no)                \
  X(retreatAnimSpeed, NPC_SPEED, no, no, NPC_SPEED, no)                         \
  X(retreatBlendingTime, NPC_BLEND, no, no, NPC_BLEND, no)                      \
  X(wanderAnimSpeed, NPC_SPEED, no, no, no, no)                                 \
  X(wanderBlendingTime, NPC_BLEND, no, no, NPC_BLEND, NPC_BLEND)                \
  X(wanderingAnimSpeed, no, no, no, NPC_SPEED, NPC_SPEED)                       \
  X(woundedAnimSpeed, NPC_SPEED, no, no, NPC_SPEED, no)                         \
  X(woundedBlendingTime, NPC_BLEND, no, no, NPC_BLEND, no)

// woundedIdle is also a row of NPC_CLIPS; the two do not clash because each table fills its own
// struct, there with a clip and here with a sound. meleeAttackSfx is the one row that holds lists;
// elsewhere a single sound is stored, which is why the passive NPC can hand dieSfx straight to
// play_free without a draw. Nothing links a sound to its volume but the code that plays it, as
// with idleSfx and idleVolume, so a new sound with its own volume needs a row in both tables.
#define NPC_SOUNDS(X)                                                            \
  X(alertSfx, NPC_SOUND, no, no, NPC_SOUND, no)                                  \
  X(chasingSfx, NPC_SOUND, NPC_SOUND, no, NPC_SOUND, no)                         \
  X(detectionSfx, NPC_SOUND, no, no, NPC_SOUND, no)                              \
  X(dieSfx, NPC_SOUND, NPC_SOUND, NPC_SOUND, NPC_SOUND, NPC_SOUND)               \
  X(fleeSfx, no, no, no, no, NPC_SOUND)                                          \
  X(followSfx, no, NPC_SOUND, NPC_SOUND, no, no)                                 \
  X(gotHitSfx, NPC_SOUND, NPC_SOUND, NPC_SOUND, NPC_SOUND, NPC_SOUND)            \
  X(idleSfx, NPC_SOUND, NPC_SOUND, NPC_SOUND, NPC_SOUND, NPC_SOUND)              \
  X(jumpSfx, NPC_SOUND, NPC_SOUND, NPC_SOUND, NPC_SOUND, no)                     \
  X(meleeAttackSfx, NPC_SOUND_LIST, NPC_SOUND_LIST, no, NPC_SOUND_LIST, no)      \
  X(projectileImpactSfx, NPC_SOUND, NPC_SOUND, no, NPC_SOUND, no)                \
  X(rangedAttackSfx, NPC_SOUND, NPC_SOUND, no, NPC_SOUND, no)                    \
  X(reloadSfx, NPC_SOUND, NPC_SOUND, no, NPC_SOUND, no)                          \
  X(retreatSfx, NPC_SOUND, no, no, NPC_SOUND, no)                                \
  X(wanderingSfx, NPC_SOUND, no, no, NPC_SOUND, NPC_SOUND)                       \
  X(woundedIdle, NPC_SOUND, no, no, NPC_SOUND, no)

// `_maxDistance` is the hearing distance of the controller's audio source; every other field
// is the volume of the sound of its stem.
#define NPC_VOLUMES(X)                                                                        \
  X(AlertVolume, no, no, no, NPC_VOLUME, no)                                                  \
  X(_maxDistance, NPC_FLOAT(10.0f), NPC_FLOAT(10.0f), NPC_FLOAT(10.0f), NPC_FLOAT(10.0f),     \
    NPC_FLOAT(10.0f))                                                                         \
  X(alertVolume, NPC_VOLUME, no, no, no, no)                                                  \
  X(chaseVolume, NPC_VOLUME, NPC_VOLUME, no, NPC_VOLUME, no)                                  \
  X(detectionVolume, NPC_VOLUME, NPC_VOLUME, no, NPC_VOLUME, no)                              \
  X(dieVolume, NPC_VOLUME, NPC_VOLUME, NPC_VOLUME, NPC_VOLUME, NPC_VOLUME)                    \
  X(fleeVolume, no, no, no, no, NPC_VOLUME)                                                   \
  X(followVolume, no, NPC_VOLUME, NPC_VOLUME, no, no)                                         \
  X(gotHitVolume, NPC_VOLUME, NPC_VOLUME, NPC_VOLUME, NPC_VOLUME, NPC_VOLUME)                 \
  X(idleVolume, NPC_VOLUME, NPC_VOLUME, NPC_VOLUME, NPC_VOLUME, NPC_VOLUME)                   \
  X(jumpVolume, NPC_VOLUME, NPC_VOLUME, NPC_VOLUME, NPC_VOLUME, no)                           \
  X(meleeAttackVolume, NPC_VOLUME, NPC_VOLUME, no, NPC_VOLUME, no)                            \
  X(rangedAttackVolume, NPC_VOLUME, NPC_VOLUME, no, NPC_VOLUME, no)                           \
  X(reloadVolume, NPC_VOLUME, NPC_VOLUME, no, NPC_VOLUME, no)                                 \
  X(retreatVolume, NPC_VOLUME, no, no, NPC_VOLUME, no)                                        \
  X(wanderingVolume, NPC_VOLUME, no, no, NPC_VOLUME, NPC_VOLUME)                              \
  X(woundedVolume, NPC_VOLUME, no, no, NPC_VOLUME, no)

// Distances in metres, speeds in metres a second, `rotationSpeed` in degrees a second.
#define NPC_VIEW_CENTRE (hf::Vec3, (hf::Vec3{0, 0, 5}))
// arrivalDistance has a default of its own in several columns: 1.5 for the enemy and the defender,
// 2 for the companion, 1 for the aggressive NPC and 0.5 for the passive one, whose walk or flight
// ends once remaining() is at most that. The passive NPC has no viewSphereCenter: look_for_target
// puts the sphere one radius ahead, so radius 5 gives a centre 5 m ahead and a reach from 0 to 10
// m along its forward axis. It walks at wanderingSpeed, a row no other controller has, while the
// enemy and the aggressive NPC have patrolSpeed.
#define NPC_NAVIGATION(X)                                                                      \
  X(AiAcceleration, NPC_FLOAT(8.0f), NPC_FLOAT(8.0f), NPC_FLOAT(8.0f), NPC_FLOAT(8.0f),        \
    NPC_FLOAT(8.0f))                                                                           \
  X(alertDistance, NPC_FLOAT(12.0f), no, no, NPC_FLOAT(12.0f), no)                             \
  X(arrivalDistance, NPC_FLOAT(1.5f), NPC_FLOAT(1.5f), NPC_FLOAT(2.0f), NPC_FLOAT(1.0f),       \
    NPC_FLOAT(0.5f))                                                                           \
  X(chasingSpeed, NPC_FLOAT(5.0f), NPC_FLOAT(5.0f), no, NPC_FLOAT(5.0f), no)                   \
  X(commandRange, no, NPC_FLOAT(3.0f), NPC_FLOAT(10.0f), no, no)                               \
  X(fleeDistance, no, no, no, no, NPC_FLOAT(15.0f))                                            \
  X(fleeSpeed, no, no, no, no, NPC_FLOAT(5.0f))                                                \
  X(followSpeed, no, NPC_FLOAT(2.5f), NPC_FLOAT(2.5f), no, no)                                 \
  X(goIdleRadius, NPC_FLOAT(20.0f), no, no, NPC_FLOAT(20.0f), NPC_FLOAT(20.0f))                \
  X(hearingDistance, NPC_FLOAT(12.0f), no, no, NPC_FLOAT(12.0f), NPC_FLOAT(12.0f))             \
  X(jumpSpeed, NPC_FLOAT(2.0f), NPC_FLOAT(2.0f), NPC_FLOAT(2.0f), NPC_FLOAT(2.0f), no)         \
  X(lookAtSpeed, NPC_FLOAT(6.0f), NPC_FLOAT(6.0f), no, NPC_FLOAT(6.0f), NPC_FLOAT(6.0f))       \
  X(patrolSpeed, NPC_FLOAT(2.5f), no, no, NPC_FLOAT(2.5f), no)                                 \
  X(retreatDistance, NPC_FLOAT(10.0f), no, no, NPC_FLOAT(10.0f), no)                           \
  X(rotationSpeed, NPC_FLOAT(120.0f), NPC_FLOAT(120.0f), NPC_FLOAT(120.0f), NPC_FLOAT(120.0f), \
    NPC_FLOAT(120.0f))                                                                         \
  X(viewSphereCenter, NPC_VIEW_CENTRE, NPC_VIEW_CENTRE, no, NPC_VIEW_CENTRE, no)               \
  X(viewSphereRadius, NPC_FLOAT(5.0f), NPC_FLOAT(5.0f), no, NPC_FLOAT(5.0f), NPC_FLOAT(5.0f))  \
  X(wanderingIdleInterval, NPC_FLOAT(2.0f), no, no, NPC_FLOAT(2.0f), NPC_FLOAT(2.0f))          \
  X(wanderingRadius, NPC_FLOAT(10.0f), no, no, NPC_FLOAT(10.0f), NPC_FLOAT(10.0f))             \
  X(wanderingSpeed, no, no, no, no, NPC_FLOAT(2.5f))

// The inner parentheses keep the three coordinates together as one macro argument; without them
// the commas would cut the default apart. The passive NPC adds the offset along the world axes,
// whichever way it faces, so a death at (10, 0, 4) leaves the drop at (10.5, 0.5, 4.5).
#define NPC_DROP_OFFSET (hf::Vec3, (hf::Vec3{0.5f, 0.5f, 0.5f}))
#define NPC_TARGET (hf::Ref<hf::Transform>, {})  // empty: the object tagged "Player" at start
// botHealth is live state as well as a setting: the passive NPC subtracts each hit from it and
// GoDeath sets it to 0, so the starting value is lost after the first hit. From 100, ten hits of
// 10 land exactly on 0. The death switches depend on one another there: with ragdollifyOnDeath the
// object is destroyed at once, so disappearDelay plays no part, and ragdollPlayDieAnim is read
// only in that case. Related rows share their columns: canRetreat and retreatHealth go with
// retreatDistance in NPC_NAVIGATION, and canAlert goes with alertDistance.
#define NPC_GENERAL(X)                                                                        \
  X(MessageAiOnDeath, NPC_TEXT(""), no, no, no, no)                                           \
  X(MessageTargetOnDeath, NPC_TEXT(""), no, no, no, no)                                       \
  X(bloodDecalDead, NPC_TEMPLATE, NPC_TEMPLATE, NPC_TEMPLATE, NPC_TEMPLATE, NPC_TEMPLATE)     \
  X(botHealth, NPC_FLOAT(100.0f), NPC_FLOAT(100.0f), NPC_FLOAT(100.0f), NPC_FLOAT(100.0f),    \
    NPC_FLOAT(100.0f))                                                                        \
  X(canAlert, NPC_BOOL(true), no, no, NPC_BOOL(true), no)                                     \
  X(canHear, NPC_BOOL(false), no, no, NPC_BOOL(false), NPC_BOOL(false))                       \
  X(canRetreat, NPC_BOOL(false), no, no, NPC_BOOL(false), no)                                 \
  X(disappearDelay, NPC_FLOAT(2.0f), NPC_FLOAT(2.0f), NPC_FLOAT(2.0f), NPC_FLOAT(2.0f),       \
    NPC_FLOAT(2.0f))                                                                          \
  X(disappearOnDeath, NPC_BOOL(false), NPC_BOOL(false), NPC_BOOL(false), NPC_BOOL(false),     \
    NPC_BOOL(false))                                                                          \
  X(followCommandKey, no, NPC_KEY('f'), NPC_KEY('f'), no, no)                                 \
  X(hitParticleFx, NPC_TEMPLATE, NPC_TEMPLATE, NPC_TEMPLATE, NPC_TEMPLATE, NPC_TEMPLATE)      \
  X(leaveGoOffset, NPC_DROP_OFFSET, no, no, NPC_DROP_OFFSET, NPC_DROP_OFFSET)                 \
  X(leaveGoOnDeath, NPC_TEMPLATE, no, no, NPC_TEMPLATE, NPC_TEMPLATE)                         \
  X(ragdollPlayDieAnim, NPC_BOOL(false), NPC_BOOL(false), NPC_BOOL(false), NPC_BOOL(false),   \
    NPC_BOOL(false))                                                                          \
  X(ragdollPrefab, NPC_TEMPLATE, NPC_TEMPLATE, NPC_TEMPLATE, NPC_TEMPLATE, NPC_TEMPLATE)      \
  X(ragdollifyOnDeath, NPC_BOOL(false), NPC_BOOL(false), NPC_BOOL(false), NPC_BOOL(false),    \
    NPC_BOOL(false))                                                                          \
  X(retreatHealth, NPC_FLOAT(10.0f), no, no, NPC_FLOAT(10.0f), no)                            \
  X(stopCommandKey, no, NPC_KEY('g'), NPC_KEY('g'), no, no)                                   \
  X(target, NPC_TARGET, NPC_TARGET, NPC_TARGET, NPC_TARGET, NPC_TARGET)

// Columns 2 and 4 are `no` in every row, so NPC_GROUP would make an empty struct from them, and no
// record is declared for either. The aggressive NPC has just the target and obstruction masks,
// which match the two warnings in AggressiveKind. The passive NPC needs no mask of its own because
// look_for_target builds one from the layer its target's object is on at that moment.
#define NPC_LAYER_MASKS(X)                                           \
  X(CompanionUniqueLayer, NPC_LAYERS, no, no, no, no)                \
  X(enemyUniqueLayer, no, NPC_LAYERS, no, no, no)                    \
  X(targetUniqueLayer, NPC_LAYERS, NPC_LAYERS, no, NPC_LAYERS, no)   \
  X(viewObstructionLayer, NPC_LAYERS, NPC_LAYERS, no, NPC_LAYERS, no)

// Used by both the melee and the ranged table, so the two attacks start with the same text. The
// damageMethodName members themselves are separate, and setting one leaves the other as it was.
#define NPC_DAMAGE_MESSAGE NPC_TEXT("SubtractHealth")
// The defender lacks damageMethodName and forceMeleeConclude, so code that serves it as well as
// the enemy cannot name these members without a compile error. meleeAttackDamage is a list that
// starts empty, unlike the single rangedProjectileDamage, so it has no first entry to read until
// it is filled. damageTimeNormalized starts at 1, the upper end of its range.
#define NPC_MELEE(X)                                                                           \
  X(damageMethodName, NPC_DAMAGE_MESSAGE, no, no, NPC_DAMAGE_MESSAGE, no)                      \
  X(damageTimeNormalized, NPC_FRACTION(1.0f), NPC_FRACTION(1.0f), no, NPC_FRACTION(1.0f), no)  \
  X(forceMeleeConclude, NPC_BOOL(false), no, no, NPC_BOOL(false), no)                          \
  X(meleeAttackDamage, (npc_types::Floats, {}), (npc_types::Floats, {}), no,                   \
    (npc_types::Floats, {}), no)                                                               \
  X(meleeAttacksInterval, NPC_FLOAT(1.0f), NPC_FLOAT(1.0f), no, NPC_FLOAT(1.0f), no)

#define NPC_RANGED(X)                                                                          \
  X(damageMethodName, NPC_DAMAGE_MESSAGE, no, no, NPC_DAMAGE_MESSAGE, no)                      \
  X(decalsDestructionTime, NPC_FLOAT(10.0f), NPC_FLOAT(10.0f), no, NPC_FLOAT(10.0f), no)       \
  X(projImpactFxDestTime, NPC_FLOAT(2.0f), NPC_FLOAT(2.0f), no, NPC_FLOAT(2.0f), no)           \
  X(projectileDecal, (npc_types::Picture, {}), (npc_types::Picture, {}), no,                   \
    (npc_types::Picture, {}), no)                                                              \
  X(projectileDestructionTime, NPC_FLOAT(2.5f), NPC_FLOAT(2.5f), no, NPC_FLOAT(2.0f), no)      \
  X(projectileFxPrefab, NPC_TEMPLATE, NPC_TEMPLATE, no, NPC_TEMPLATE, no)                      \
  X(projectileImpactFx, NPC_TEMPLATE, NPC_TEMPLATE, no, NPC_TEMPLATE, no)                      \
  X(projectileLaunchTime, NPC_FRACTION(0.5f), NPC_FRACTION(0.5f), no, NPC_FRACTION(0.5f), no)  \
  X(projectilePrefab, NPC_TEMPLATE, NPC_TEMPLATE, no, NPC_TEMPLATE, no)                        \
  X(projectileVelocity, NPC_FLOAT(20.0f), NPC_FLOAT(20.0f), no, NPC_FLOAT(20.0f), no)          \
  X(rangedAttackInterval, NPC_FLOAT(1.0f), NPC_FLOAT(1.0f), no, NPC_FLOAT(1.0f), no)           \
  X(rangedProjectileDamage, NPC_FLOAT(10.0f), NPC_FLOAT(10.0f), no, NPC_FLOAT(10.0f), no)      \
  X(reloadTimes, (int, 10), (int, 10), no, (int, 10), no)                                      \
  X(shootDistance, NPC_FLOAT(5.0f), no, no, NPC_FLOAT(5.0f), no)

// The records. Columns: 0 enemy, 1 defender, 2 companion, 3 aggressive NPC, 4 passive NPC.
NPC_GROUP(animgroup, NPC_CLIPS, 0)
NPC_GROUP(animigroup, NPC_CLIPS, 1)
NPC_GROUP(animsgroup, NPC_CLIPS, 2)
NPC_GROUP(animogroup, NPC_CLIPS, 3)
NPC_GROUP(animingroupiii, NPC_CLIPS, 4)

NPC_GROUP(animpara, NPC_CLIP_PARAMETERS, 0)
NPC_GROUP(animpar, NPC_CLIP_PARAMETERS, 1)
NPC_GROUP(animparam, NPC_CLIP_PARAMETERS, 2)
NPC_GROUP(animparamo, NPC_CLIP_PARAMETERS, 3)
NPC_GROUP(animparami, NPC_CLIP_PARAMETERS, 4)

NPC_GROUP(soundgroup, NPC_SOUNDS, 0)
NPC_GROUP(soundigroup, NPC_SOUNDS, 1)
NPC_GROUP(soundsgroup, NPC_SOUNDS, 2)
NPC_GROUP(songroup, NPC_SOUNDS, 3)
NPC_GROUP(soundingroup, NPC_SOUNDS, 4)

NPC_GROUP(soundpara, NPC_VOLUMES, 0)
NPC_GROUP(soundparoma, NPC_VOLUMES, 1)
NPC_GROUP(soundvalo, NPC_VOLUMES, 2)
NPC_GROUP(soundvol, NPC_VOLUMES, 3)
NPC_GROUP(soundvolo, NPC_VOLUMES, 4)

NPC_GROUP(navmov, NPC_NAVIGATION, 0)
NPC_GROUP(naviig, NPC_NAVIGATION, 1)
NPC_GROUP(navigM, NPC_NAVIGATION, 2)
NPC_GROUP(navigmovi, NPC_NAVIGATION, 3)
NPC_GROUP(navigati, NPC_NAVIGATION, 4)

NPC_GROUP(general, NPC_GENERAL, 0)
NPC_GROUP(geni, NPC_GENERAL, 1)
NPC_GROUP(gener, NPC_GENERAL, 2)
NPC_GROUP(genpara, NPC_GENERAL, 3)
NPC_GROUP(generaling, NPC_GENERAL, 4)

// Layers, melee and ranged attacks: the companion and the passive NPC have none.
NPC_GROUP(layergroup, NPC_LAYER_MASKS, 0)
NPC_GROUP(lay, NPC_LAYER_MASKS, 1)
NPC_GROUP(laye, NPC_LAYER_MASKS, 3)

NPC_GROUP(meleeA, NPC_MELEE, 0)
NPC_GROUP(meattack, NPC_MELEE, 1)
NPC_GROUP(meleee, NPC_MELEE, 3)

NPC_GROUP(rangedA, NPC_RANGED, 0)
NPC_GROUP(raattack, NPC_RANGED, 1)
NPC_GROUP(rang, NPC_RANGED, 3)

}  // namespace game

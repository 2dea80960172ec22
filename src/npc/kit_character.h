#pragma once
// What every controller of the NPC kit is, and the conventions they share (docs/content.md,
// "How a controller uses the kit"). Projectiles, alerts and the defender's scan tell a kit
// character from any other object by this base; enemies fight the kit characters that
// `fought_by_enemies()` (defenders and companions) and read their `health()`.
#include <string>

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "npc/kit/kit_body.h"
#include "npc/kit/kit_jump.h"
#include "npc/kit/kit_voice.h"

namespace hf {
class NavMeshAgent;
class SphereCollider;
}  // namespace hf

namespace game {

// The timed sequences of the kit, started and stopped by these names.
namespace kit_sequence {
inline constexpr const char* melee = "MeleeDelay";
inline constexpr const char* ranged = "RangedDelay";
inline constexpr const char* reload = "Reload";
inline constexpr const char* pause = "IdleInWandering";
}  // namespace kit_sequence

struct KitCharacter : hf::Component {
  virtual float health() const { return 0; }
  virtual bool fought_by_enemies() const { return false; }

 protected:
  // What a controller sets up before anything else at start.
  struct KitStart {
    float max_distance;        // of the audio source
    float wake_radius;         // of the trigger sphere; 0 for none
    float speed, angular_speed, stopping_distance, acceleration;
  };
  // Finds the body, adds the audio source, the wake-up sphere and the agent when missing.
  void start_kit(const KitStart& s);
  // The configured target, else the object tagged "Player"; logs `warning` + the name when
  // there is neither.
  void find_target(hf::Ref<hf::Transform>& target, const std::string& warning);
  // The navigation agent's remaining distance less its stop tolerance, 0 without an agent.
  float remaining() const;
  // Whether a whole path on the walkable area (area 0) leads from here to `to`.
  bool walkable_path_to(hf::Vec3 to) const;
  // Whether anything on `obstruction` stands between this character and `point`. The line
  // runs at chest height (both ends lifted by kSightHeight), since from the feet it would run
  // along the floor.
  bool sight_blocked(hf::Vec3 point, hf::LayerMask obstruction) const;
  static constexpr float kSightHeight = 1.0f;
  // Stops the agent and removes any tilt (x and z of the rotation zeroed).
  void level_out();
  void face(hf::Vec3 point);

  KitBody body;
  KitVoice voice;
  KitJump jump;
  hf::NavMeshAgent* nav = nullptr;
  hf::SphereCollider* shCollider = nullptr;
};

}  // namespace game

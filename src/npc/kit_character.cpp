#include "npc/kit_character.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"

namespace game {

void KitCharacter::start_kit(const KitStart& s) {
  body.find(object());
  voice.attach(object(), s.max_distance);
  if (s.wake_radius > 0) {
    shCollider = object().get_component<hf::SphereCollider>();
    if (!shCollider) shCollider = &object().add_component<hf::SphereCollider>();
    shCollider->set_radius(s.wake_radius);
    shCollider->set_trigger(true);
  }
  nav = object().get_component<hf::NavMeshAgent>();
  if (!nav) nav = &object().add_component<hf::NavMeshAgent>();
  nav->speed = s.speed;
  nav->angularSpeed = s.angular_speed;
  nav->stoppingDistance = s.stopping_distance;
  nav->acceleration = s.acceleration;
}

void KitCharacter::find_target(hf::Ref<hf::Transform>& target, const std::string& warning) {
  if (target) return;
  if (hf::GameObject* player = hf::find_with_tag("Player"))
    target = hf::Ref<hf::Transform>(&player->transform());
  else
    hf::log_warning("{}{}", warning, name());
}

float KitCharacter::remaining() const {
  if (!nav) return 0;
  // The agent counts itself at its stopping distance (the arrival distance) within its
  // tolerance; a path planned again from where it stands reads up to that much over, and is
  // there too, or a chaser standing at arm's length would never strike.
  return std::max(0.0f, nav->remaining_distance() - hf::NavMeshAgent::kStopTolerance);
}

bool KitCharacter::walkable_path_to(hf::Vec3 to) const {
  hf::NavPath path = hf::NavigationSystem::current().find_path(transform().position(), to, 1u);
  return path.status == hf::NavPathStatus::complete;
}

bool KitCharacter::sight_blocked(hf::Vec3 point, hf::LayerMask obstruction) const {
  const hf::Vec3 up{0, kSightHeight, 0};
  return hf::linecast(transform().position() + up, point + up, obstruction, hf::QueryTriggers::ignore).has_value();
}

void KitCharacter::level_out() {
  if (nav) nav->stop();
  hf::Quat q = transform().rotation();
  q.x = 0;
  q.z = 0;
  transform().set_rotation(glm::normalize(q));
}

void KitCharacter::face(hf::Vec3 point) {
  point.y = transform().position().y;
  if (glm::distance(point, transform().position()) > 1e-4f) transform().look_at(point);
}

}  // namespace game

/*
 * Turns each physics callback a listener receives into one text line in a journal shared by all
 * listeners, and keeps collisions and controller hits whole for closer checks.
 */
#include "physics_fixture.h"

namespace probe {

std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

void PhysicsListener::note(const char* what, const hf::Collider& other) {
  journal().push_back(name() + " " + what + " " + other.name());
}

void PhysicsListener::on_collision(const hf::Collision& c) {
  collisions.push_back(c);
  note("collision", *c.collider);
}

void PhysicsListener::on_controller_hit(const hf::ControllerHit& h) {
  hits.push_back(h);
  note("hit", *h.collider);
}

}  // namespace probe

HF_COMPONENT(probe::PhysicsListener, "PhysicsListener")

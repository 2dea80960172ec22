#include "engine/physics/joint.h"

#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"

namespace hf {

Joint::Joint() : link_(std::make_unique<detail::JointLink>()) { link_->joint = this; }

// The system drops the link in on_disable, which teardown runs before a component goes.
Joint::~Joint() = default;

bool Joint::is_active_constraint() const { return link_->constraint != nullptr; }

btTypedConstraint* Joint::link_constraint() const { return link_->constraint.get(); }

void Joint::settings_changed() {
  link_->stale = true;
  link_->had_body = false;
}

void Joint::on_enable() { PhysicsSystem::current().add(*this); }

void Joint::on_disable() {
  if (PhysicsSystem* physics = PhysicsSystem::find()) physics->remove(*this);
}

}  // namespace hf

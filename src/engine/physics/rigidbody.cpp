/*
 * Keeps a body's settings and motion in step with the physics side. Velocities are read from the
 * component's own fields while entry_ is null and from the Bullet body once it is set; writes go
 * to the fields and, for a dynamic body, to Bullet too. Setters for gravity, kinematic state, mass
 * and constraints report through settings_changed(), while forces gather in pending fields.
 * Constraints turn into scene text and back through one name table.
 */
#include "engine/physics/rigidbody.h"

#include <bit>
#include <string_view>

#include "engine/core/transform.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"

namespace hf {

using detail::bt;
using detail::hf_vec;

namespace {

constexpr std::pair<const char*, std::uint32_t> kConstraintNames[] = {
    {"None", 0},
    {"FreezePositionX", Constraints::position_x},
    {"FreezePositionY", Constraints::position_y},
    {"FreezePositionZ", Constraints::position_z},
    {"FreezeRotationX", Constraints::rotation_x},
    {"FreezeRotationY", Constraints::rotation_y},
    {"FreezeRotationZ", Constraints::rotation_z},
    {"FreezePosition", Constraints::position},
    {"FreezeRotation", Constraints::rotation},
    {"FreezeAll", Constraints::all},
};

bool constraint_bit(std::string_view name, std::uint32_t& out) {
  for (auto& [n, bits] : kConstraintNames)
    if (name == n) {
      out = bits;
      return true;
    }
  return false;
}

}  // namespace

void FieldCodec<Constraints>::read(const YAML::Node& n, Constraints& v, LoadContext& ctx) {
  v = {};
  int number = 0;
  std::uint32_t bits = 0;
  // A number is taken as the mask itself; a scalar that is not one, such as FreezeAll, goes on to
  // the name lookup as a list of one.
  if (n.IsScalar() && codec::read_scalar(n, number)) {
    // The full mask is 126, so 6 passes as position X and Y, while 1 or 128 has a bit outside it
    // and leaves v empty. The sign is tested first because the cast would wrap.
    if (number < 0 || (static_cast<std::uint32_t>(number) & ~std::uint32_t(Constraints::all)))
      ctx.error(n, fmt::format("constraint bits {} are not a set of freeze flags", number));
    else
      v.bits = static_cast<std::uint32_t>(number);
    return;
  }
  std::vector<YAML::Node> names;
  if (n.IsSequence())
    for (const auto& item : n) names.push_back(item);
  else
    names.push_back(n);
  std::string known;
  for (auto& [name, b] : kConstraintNames) known += (known.empty() ? "" : ", ") + std::string(name);
  for (const YAML::Node& item : names) {
    // An unknown name is reported and skipped; the names around it still count.
    if (!constraint_bit(codec::node_text(item), bits)) {
      ctx.error(item, fmt::format("unknown constraint '{}' (one of: {})", codec::node_text(item), known));
      continue;
    }
    v.bits |= bits;
  }
}

std::string FieldCodec<Constraints>::show(const Constraints& v) {
  if (v.bits == 0) return "None";
  std::string out;
  // One-bit rows alone are printed, which leaves out None and the combined names: bits 112 give
  // [FreezeRotationX, FreezeRotationY, FreezeRotationZ], and read() ORs those back to 112.
  for (auto& [name, bits] : kConstraintNames)
    if (std::has_single_bit(bits) && v.has(bits)) out += (out.empty() ? "" : ", ") + std::string(name);
  return "[" + out + "]";
}

Vec3 Rigidbody::velocity() const {
  return entry_ ? hf_vec(entry_->rigid()->getLinearVelocity()) : velocity_;
}

void Rigidbody::set_velocity(Vec3 v) {
  velocity_ = v;
  if (entry_ && entry_->dynamic()) {
    entry_->rigid()->setLinearVelocity(bt(v));
    // Bullet does not move a sleeping body, so without this the new velocity would have no effect
    // until something else woke it.
    entry_->rigid()->activate(true);
  }
}

Vec3 Rigidbody::angular_velocity() const {
  return entry_ ? hf_vec(entry_->rigid()->getAngularVelocity()) : angular_velocity_;
}

void Rigidbody::set_angular_velocity(Vec3 w) {
  // Too fast a spin keeps its axis and loses only speed: with the limit at 7, (0, 14, 0) becomes
  // (0, 7, 0).
  if (glm::length(w) > max_angular_velocity_) w = glm::normalize(w) * max_angular_velocity_;
  angular_velocity_ = w;
  if (entry_ && entry_->dynamic()) {
    entry_->rigid()->setAngularVelocity(bt(w));
    entry_->rigid()->activate(true);
  }
}

// Negative and NaN limits both become 0. The current spin is left alone; set_angular_velocity()
// applies the limit on its next call.
void Rigidbody::set_max_angular_velocity(float w) { max_angular_velocity_ = std::max(0.0f, w); }

void Rigidbody::set_use_gravity(bool on) {
  if (use_gravity_ == on) return;
  use_gravity_ = on;
  settings_changed();
}

void Rigidbody::set_kinematic(bool on) {
  if (kinematic_ == on) return;
  kinematic_ = on;
  settings_changed();
}

void Rigidbody::set_mass(float mass) {
  mass_ = mass;
  settings_changed();
}

void Rigidbody::set_constraints(Constraints c) {
  if (constraints_ == c) return;
  constraints_ = c;
  settings_changed();
}

void Rigidbody::add_force(Vec3 force) { pending_force_ += force; }
void Rigidbody::add_torque(Vec3 torque) { pending_torque_ += torque; }
// The rotation at the time of the call counts; turning the body later does not redirect a force
// already pending.
void Rigidbody::add_relative_force(Vec3 force) { add_force(transform().rotation() * force); }
void Rigidbody::add_relative_torque(Vec3 torque) { add_torque(transform().rotation() * torque); }

bool Rigidbody::is_sleeping() const { return entry_ && entry_->dynamic() && !entry_->rigid()->isActive(); }

void Rigidbody::wake_up() {
  if (entry_) entry_->rigid()->activate(true);
}

void Rigidbody::settings_changed() {
  // With no physics system there is nobody to tell, and the field already holds the new value.
  if (PhysicsSystem* physics = PhysicsSystem::find()) physics->settings_changed(*this);
}

void Rigidbody::on_enable() { PhysicsSystem::current().add(*this); }

void Rigidbody::on_disable() {
  // Uses find() where on_enable() uses current(), so disabling is a no-op when the physics system
  // is absent.
  if (PhysicsSystem* physics = PhysicsSystem::find()) physics->remove(*this);
}

void Rigidbody::describe(Describe<Rigidbody>& d) {
  d.field("mass", &Rigidbody::mass_).min(0);
  d.field("drag", &Rigidbody::drag_);
  d.field("angularDrag", &Rigidbody::angular_drag_);
  d.field("useGravity", &Rigidbody::use_gravity_);
  d.field("isKinematic", &Rigidbody::kinematic_);
  d.field("constraints", &Rigidbody::constraints_);
  d.field("maxAngularVelocity", &Rigidbody::max_angular_velocity_);
}

HF_COMPONENT(Rigidbody, "Rigidbody")

}  // namespace hf

#pragma once
// A body the simulation moves: it carries the solid colliders of its object and of the
// children that have no rigid body of their own, and writes its pose to its Transform after
// every physics step. Kinematic bodies follow their Transform instead and push dynamic ones.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace hf {

namespace detail {
struct Entry;
}

// Axes a body may not move along or turn about. In scene files a list of names
// ([FreezePositionY, FreezeRotation]), "None", or the bits as a number.
struct Constraints {
  enum Bit : std::uint32_t {
    position_x = 2,
    position_y = 4,
    position_z = 8,
    rotation_x = 16,
    rotation_y = 32,
    rotation_z = 64,
    position = position_x | position_y | position_z,
    rotation = rotation_x | rotation_y | rotation_z,
    all = position | rotation,
  };
  std::uint32_t bits = 0;
  static constexpr Constraints none() { return {}; }
  bool has(std::uint32_t b) const { return (bits & b) == b; }
  bool operator==(const Constraints&) const = default;
};

template <>
struct FieldCodec<Constraints> {
  static void read(const YAML::Node& n, Constraints& v, LoadContext& ctx);
  static void copy(const Constraints& s, Constraints& d, const CloneMap&) { d = s; }
  static std::string show(const Constraints& v);
};

class Rigidbody final : public Component {
 public:
  Vec3 velocity() const;
  void set_velocity(Vec3 v);
  Vec3 angular_velocity() const;  // radians per second
  void set_angular_velocity(Vec3 w);
  float max_angular_velocity() const { return max_angular_velocity_; }
  void set_max_angular_velocity(float w);
  bool use_gravity() const { return use_gravity_; }
  void set_use_gravity(bool on);
  bool is_kinematic() const { return kinematic_; }
  void set_kinematic(bool on);
  float mass() const { return mass_; }
  void set_mass(float mass);
  float drag() const { return drag_; }
  void set_drag(float drag) { drag_ = drag; }
  float angular_drag() const { return angular_drag_; }
  void set_angular_drag(float drag) { angular_drag_ = drag; }
  Constraints constraints() const { return constraints_; }
  void set_constraints(Constraints c);
  void remove_all_constraints() { set_constraints(Constraints::none()); }

  // Ordinary forces and torques, spread over the next physics step (not impulses). The
  // relative ones are in the body's own axes.
  void add_force(Vec3 force);
  void add_torque(Vec3 torque);
  void add_relative_force(Vec3 force);
  void add_relative_torque(Vec3 torque);

  bool is_sleeping() const;
  void wake_up();

  void on_enable() override;
  void on_disable() override;

  static void describe(Describe<Rigidbody>& d);

 private:
  friend class PhysicsSystem;
  void settings_changed();

  float mass_ = 1;
  float drag_ = 0;
  float angular_drag_ = 0.05f;
  float max_angular_velocity_ = 7;
  bool use_gravity_ = true;
  bool kinematic_ = false;
  Constraints constraints_;
  // Kept here while the body is out of the world, and handed to it when it enters.
  Vec3 velocity_{0, 0, 0};
  Vec3 angular_velocity_{0, 0, 0};
  Vec3 pending_force_{0, 0, 0};
  Vec3 pending_torque_{0, 0, 0};
  detail::Entry* entry_ = nullptr;
};

}  // namespace hf

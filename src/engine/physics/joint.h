#pragma once
// A joint ties the rigid body on its object to `connectedBody` (or, with none, to the world)
// at `anchor`, a point in its object's own space. The bodies keep the places they had when the
// joint was made: it holds them there and lets them turn only as its kind allows. Joined
// bodies do not collide with each other unless `enableCollision` says so.
//
// The Bullet constraint is made when both bodies are in the world and made again whenever one
// of them is rebuilt (a collider added, rescaled) or re-enters; a body that leaves the world
// takes its constraints out with it, so no constraint ever outlives a body it holds.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/physics/rigidbody.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace hf {

namespace detail {
struct JointLink;
}

class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  Ref<Rigidbody> connectedBody;
  Vec3 anchor{0, 0, 0};
  Vec3 axis{1, 0, 0};  // in the object's own space; what it means is the kind's
  bool enableCollision = false;

  // True while the constraint is in the simulation.
  bool is_active_constraint() const;
  // Call after changing a field at run time: the constraint is made again at the next step.
  void settings_changed();

  void on_enable() override;
  void on_disable() override;

  // The constraint for two bodies (b null: the world), given the joint's frame in each body's
  // own space. The frame's X axis is `axis`.
  virtual std::unique_ptr<btTypedConstraint> make_constraint(btRigidBody& a, btRigidBody* b,
                                                             const btTransform& in_a,
                                                             const btTransform& in_b) const = 0;

  template <class T>
  static void describe(Describe<T>& d) {
    d.field("connectedBody", &Joint::connectedBody);
    d.field("anchor", &Joint::anchor);
    d.field("axis", &Joint::axis);
    d.field("enableCollision", &Joint::enableCollision);
  }

 protected:
  btTypedConstraint* link_constraint() const;

 private:
  friend class PhysicsSystem;
  std::unique_ptr<detail::JointLink> link_;
};

}  // namespace hf

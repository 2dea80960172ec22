#pragma once
// Writes the blended pose of an animation's states to the objects their tracks name. Tracks
// are bound to their transforms once, and again only when the scene's hierarchy changes (or
// a state joins); each animated object gets one pose write per sample however many states
// and tracks move it.
#include <memory>
#include <vector>

#include "engine/anim/animation_state.h"

namespace hf {

class GameObject;
class Transform;

class PoseBinding {
 public:
  // Blends every enabled state with a weight above 0 by its share of the total weight
  // (rotations along the shorter arc) and writes the result; a total below 1 keeps the rest
  // of the value the object had. What no state animates keeps its value.
  void write(GameObject& root, const std::vector<std::unique_ptr<AnimationState>>& states);
  // Binds again at the next write (a state's clip was replaced).
  void invalidate() { stale_ = true; }
  // Each transform the last write bound, whether or not a state moved it then.
  template <class F>
  void for_each_bound(F&& f) const {
    for (const Node& n : nodes_) f(*n.transform);
  }

 private:
  struct Node {
    Transform* transform = nullptr;
    Vec3 position{0, 0, 0};
    float position_weight = 0;
    Quat rotation{1, 0, 0, 0};
    float rotation_weight = 0;
    Vec3 scale{0, 0, 0};
    float scale_weight = 0;
  };
  void bind(GameObject& root, const std::vector<std::unique_ptr<AnimationState>>& states);
  static void add(Node& node, const TransformTrack& track, float time, float weight);

  std::vector<Node> nodes_;
  unsigned long bound_version_ = 0;
  size_t bound_states_ = 0;
  bool stale_ = true;
};

}  // namespace hf

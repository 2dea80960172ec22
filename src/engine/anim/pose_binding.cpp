/*
 * Resolves each track's path to a transform once, then sums all playing states into one node per
 * transform and writes each node back in a single call. Bindings are kept until the scene's
 * structure version or the number of states changes, or invalidate() is called.
 */
#include "engine/anim/pose_binding.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace hf {

namespace {

// Walks one name at a time: "a/b" looks for "a" under root, then "b" under that. An empty path is
// root itself, and a missing child ends the walk with null.
GameObject* find_below(GameObject& root, std::string_view path) {
  GameObject* o = &root;
  while (o && !path.empty()) {
    size_t slash = path.find('/');
    o = o->find_child(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return o;
}

}  // namespace

void PoseBinding::bind(GameObject& root, const std::vector<std::unique_ptr<AnimationState>>& states) {
  nodes_.clear();
  for (const auto& s : states) {
    s->track_nodes_.clear();
    for (const auto& track : s->clip().tracks) {
      GameObject* o = find_below(root, track.path);
      int index = -1;
      if (o) {
        auto it = std::find_if(nodes_.begin(), nodes_.end(),
                               [&](const Node& n) { return n.transform == &o->transform(); });
        index = static_cast<int>(it - nodes_.begin());
        if (it == nodes_.end()) nodes_.push_back(Node{&o->transform()});
      }
      // A track without an object still gets an entry, -1, so that track_nodes_ stays parallel to
      // the clip's tracks.
      s->track_nodes_.push_back(index);
    }
  }
  bound_version_ = root.scene() ? root.scene()->structure_version() : 0;
  bound_states_ = states.size();
  stale_ = false;
}

void PoseBinding::add(Node& node, const TransformTrack& track, float time, float weight) {
  if (!track.position.empty()) {
    node.position += sample_keys(track.position, time) * weight;
    node.position_weight += weight;
  }
  if (!track.rotation.empty()) {
    Quat q = sample_keys(track.rotation, time);
    node.rotation_weight += weight;
    // Quaternions are averaged step by step, each by its share of the weight so far: weights 0.5,
    // 0.25 and 0.25 give factors 1, 1/3 and 1/4. The first factor of 1 replaces the starting
    // identity. The weight must be above 0, which write() ensures.
    node.rotation = slerp(node.rotation, q, weight / node.rotation_weight);
  }
  if (!track.scale.empty()) {
    node.scale += sample_keys(track.scale, time) * weight;
    node.scale_weight += weight;
  }
}

void PoseBinding::write(GameObject& root, const std::vector<std::unique_ptr<AnimationState>>& states) {
  unsigned long version = root.scene() ? root.scene()->structure_version() : 0;
  if (stale_ || version != bound_version_ || states.size() != bound_states_)
    bind(root, states);
  // Clears the sums of the last write but keeps the bound transform.
  for (Node& n : nodes_) n = Node{n.transform};
  for (const auto& s : states) {
    if (!s->enabled || s->weight <= 0) continue;
    float time = s->clip_time();
    const auto& tracks = s->clip().tracks;
    for (size_t i = 0; i < tracks.size(); ++i)
      if (int n = s->track_nodes_[i]; n >= 0) add(nodes_[n], tracks[i], time, s->weight);
  }
  // Weights short of 1 (a clip fading in from nothing) leave the rest to the value the object
  // has now, so a clip eases in from whatever pose came before it instead of snapping to it.
  auto blend = [](Vec3 sum, float weight, Vec3 now) {
    // With weight 0.25, a sampled 8 and a present 4, this gives 2 + 4 * 0.75 = 5; totals above 1
    // are divided back to an average.
    return weight >= 1 ? sum / weight : sum + now * (1 - weight);
  };
  for (const Node& n : nodes_) {
    if (n.position_weight <= 0 && n.rotation_weight <= 0 && n.scale_weight <= 0) continue;
    Transform& t = *n.transform;
    t.set_local_pose(n.position_weight > 0 ? blend(n.position, n.position_weight, t.local_position()) : t.local_position(),
                     n.rotation_weight > 0 ? slerp(t.local_rotation(), n.rotation, std::min(n.rotation_weight, 1.0f))
                                           : t.local_rotation(),
                     n.scale_weight > 0 ? blend(n.scale, n.scale_weight, t.local_scale()) : t.local_scale());
  }
}

}  // namespace hf

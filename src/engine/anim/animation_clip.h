#pragma once
// A clip of transform key frames: for each animated object (a path below the animated root,
// "" for the root itself) position, rotation (Euler degrees) and scale keys, interpolated
// linearly and held at the ends. Stored as YAML under content/clips/:
//
//   length: 2          # seconds; the last key's time when omitted
//   wrap: once         # once (stops at the end) or loop
//   tracks:
//     - path: Lid
//       position: [[0, [0, 0.5, 0]], [2, [0, 0.5, 0.4]]]
//       rotation: [[0, [0, 0, 0]], [1.6, [0, 0, 0]], [2, [0, 0, 0]]]
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "engine/core/maths.h"

namespace hf {

class GameObject;

enum class WrapMode { once, loop };

struct Vec3Key {
  float time = 0;
  Vec3 value{0, 0, 0};
};

// Linear between keys, the end values outside them. Empty curves are not sampled.
Vec3 sample_keys(const std::vector<Vec3Key>& keys, float time);

struct TransformTrack {
  std::string path;
  std::vector<Vec3Key> position;
  std::vector<Vec3Key> rotation;  // Euler degrees, interpolated per angle
  std::vector<Vec3Key> scale;
};

class AnimationClip {
 public:
  std::string name;  // the file name without its extension
  float length = 0;
  WrapMode wrap = WrapMode::once;
  std::vector<TransformTrack> tracks;

  // Poses the objects below `root` at `time` seconds into the clip (already wrapped).
  // Tracks whose path names nothing are skipped.
  void sample(GameObject& root, float time) const;

  // Reads a clip description; `error` is told each fault with the node it concerns.
  using ErrorSink = std::function<void(const YAML::Node& at, const std::string& message)>;
  static void read(const YAML::Node& doc, AnimationClip& clip, const ErrorSink& error);
  // A clip file; nullptr with `error` naming the file and line at fault.
  static std::shared_ptr<AnimationClip> load(const std::filesystem::path& file,
                                             std::string& error);
};

}  // namespace hf

#pragma once
// A clip of transform key frames for the objects below an animated root (a path below it,
// "" for the root itself), with events at authored times. Stored as YAML under content/clips/
// (docs/content.md describes the format):
//
//   length: 2          # seconds; the last key's (or event's) time when omitted
//   wrap: once         # once (stops at the end), loop, or hold (stays on its last pose)
//   tracks:
//     - path: Lid
//       position: [[0, [0, 0.5, 0]], [2, [0, 0.5, 0.4]]]
//       rotation: [[0, [0, 0, 0]], [2, [90, 0, 0]]]    # Euler degrees or [x, y, z, w]
//   events:
//     - {time: 2, call: Slam, arg: sounds/lid.wav}
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/clip_keys.h"
#include "engine/anim/yaml_asset_file.h"
#include "engine/core/game_object.h"  // before value.h, which holds object handles
#include "engine/core/value.h"

namespace hf {

enum class WrapMode { once, loop, hold };

struct TransformTrack {
  std::string path;
  std::vector<Vec3Key> position;
  std::vector<QuatKey> rotation;
  std::vector<Vec3Key> scale;
};

// At `time` seconds into the clip, the operation `call` of the animated object's components
// is called (as a message) with `arg`, when there is one.
struct ClipEvent {
  float time = 0;
  std::string call;
  Value arg;
};

class AnimationClip {
 public:
  std::string name;  // the file name without its extension
  float length = 0;
  WrapMode wrap = WrapMode::once;
  std::vector<TransformTrack> tracks;
  std::vector<ClipEvent> events;  // in time order

  // Reads a clip description; `error` is told each fault with the node it concerns.
  using ErrorSink = YamlErrorSink;
  static void read(const YAML::Node& doc, AnimationClip& clip, const ErrorSink& error);
  // A clip file; nullptr with `error` naming the file and line at fault.
  static std::shared_ptr<AnimationClip> load(const std::filesystem::path& file,
                                             std::string& error);
};

}  // namespace hf

#pragma once
// Running the game ahead without showing it (a skipped cut-scene): while on, the runtime
// steps frames at the fixed frame time as fast as it can, the renderer draws nothing and the
// mixer is silent; everything else runs exactly as it would have. It ends once `until` says so
// (checked after each frame) or the scene changes.
#include <functional>

namespace hf {

class FastForward {
 public:
  static constexpr double frame_time = 1.0 / 60.0;

  static void start(std::function<bool()> until);
  static bool active();
  // After a frame: ends it when its condition holds.
  static void after_frame();
  static void stop();
};

}  // namespace hf

#pragma once
// Writes what the player does as an input script that InputScriptPlayer plays back into the
// same Input states, frame by frame, given the same frame times: key and mouse button
// edges, pointer positions, finger touches, the mouse axes and any axis set by a script.
// Clicks on objects are recorded as the pointer presses they were. A cancelled touch comes
// back as one that ended.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace hf {

class InputRecorder {
 public:
  // Once per frame, after the backends have fed the frame's events. `now` is the time the
  // script player will be given in the same frame.
  void capture(double now, const Input& input);
  // The player quit at `now`.
  void record_quit(double now);

  const std::vector<ScriptAction>& actions() const { return actions_; }
  std::string script_text() const;
  // Returns false (and logs why) when the file cannot be written.
  bool save(const std::filesystem::path& file) const;

 private:
  void add(ScriptAction action);
  void capture_axes(double now, const Input& input);
  void capture_keys(double now, const Input& input);
  void capture_pointer(double now, const Input& input);
  void capture_touches(double now, const Input& input);

  std::vector<ScriptAction> actions_;
  std::map<std::string, float, std::less<>> axes_;  // the last value written per axis
  Vec2 pointer_{0, 0};
  std::map<std::int64_t, Vec2> fingers_;  // fingers down, at their last written position
};

}  // namespace hf

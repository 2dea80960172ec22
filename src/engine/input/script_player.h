#pragma once
// Plays an input script into an Input: each action in the first frame whose time is at or
// after its SECONDS. Taps and clicks release one frame after they press.
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/script_host.h"

namespace hf {

class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(InputScript script);

  // Once per frame, right after Input::begin_frame() and before components run: releases
  // last frame's taps and clicks, then applies the actions due by `now` (seconds since the
  // start of the run) in script order.
  void update(double now, Input& input, ScriptHost& host);

  // Every action applied and every release done.
  bool finished() const;
  // Clicks whose target did not exist, as "FILE:LINE: message" (also logged as errors): the
  // first error_capacity of them, so a long script that misses often does not grow it without end.
  static constexpr size_t error_capacity = 100;
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  struct Release {
    std::optional<KeyCode> key;  // a tap's key, else a click's mouse button 0
    std::optional<ClickTarget> direct_click;
  };
  void apply(const ScriptAction& action, Input& input, ScriptHost& host);
  void click(const ScriptAction& action, ClickTarget target, Input& input, ScriptHost& host);

  InputScript script_;
  size_t next_ = 0;
  std::vector<Release> releases_;
  std::vector<std::string> errors_;
};

}  // namespace hf

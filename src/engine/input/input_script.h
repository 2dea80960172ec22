#pragma once
// Input scripts: timed input, one action per line, played by InputScriptPlayer and written
// by InputRecorder.
//
//   SECONDS ACTION ARGS...        # a comment runs to the end of the line
//
//   key_down KEY | key_up KEY | key_tap KEY      KEY by name: e, 1, escape, left shift, ...
//   pointer_move X Y
//   pointer_down X Y [BUTTON] | pointer_up X Y [BUTTON]     BUTTON 0 (default), 1 or 2
//   axis NAME VALUE               NAME may hold spaces: "axis Mouse X 0.5"
//   touch_down ID X Y | touch_move ID X Y | touch_up ID
//   pad_button NAME down|up       a gamepad button by SDL's name: a, b, x, y, start, dpup, ...
//   pad_axis NAME VALUE           a gamepad axis: leftx, lefty, rightx, righty (-1..1),
//                                 lefttrigger, righttrigger (0..1); it holds until set again
//   click PATH                    the object at PATH from the scene root, e.g. Menu/NewGame
//   click_type TYPE               the first active object carrying a TYPE component
//                                 (a click puts the pointer on the target without moving
//                                 "Mouse X"/"Mouse Y"; pointer lines move them)
//   quit
//
// Coordinates are pixels with the origin at the bottom left. Times never go backwards.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/input/key_code.h"

namespace hf {

enum class ScriptActionKind {
  key_down,
  key_up,
  key_tap,
  pointer_move,
  pointer_down,
  pointer_up,
  axis,
  touch_down,
  touch_move,
  touch_up,
  pad_button,
  pad_axis,
  click,
  click_type,
  quit,
};

struct ScriptAction {
  double time = 0;
  ScriptActionKind kind = ScriptActionKind::quit;
  int line = 0;  // in the script file; 0 for an action made in code
  KeyCode key = key_none;
  Vec2 point{0, 0};
  int button = 0;
  std::int64_t touch_id = 0;
  std::string name;  // the axis, the object path or the component type
  float value = 0;   // the axis value; for a pad button 1 down, 0 up
};

struct InputScript {
  std::string file;  // names the script in messages
  std::vector<ScriptAction> actions;
};

// A fault in a script, as "FILE:LINE: message".
class InputScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws InputScriptError at the first bad line.
InputScript parse_input_script(std::string_view text, std::string file_name);
InputScript load_input_script(const std::filesystem::path& file);

// The action as a script line (without a line break) that parses back to the same action.
std::string format_script_action(const ScriptAction& action);

}  // namespace hf

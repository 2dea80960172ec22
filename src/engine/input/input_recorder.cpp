/*
 * Turns each frame's Input state into timed script actions and writes them out as text. capture()
 * compares the state with what was last written, kept in axes_, pointer_ and fingers_, and appends
 * only the differences to actions_; script_text() formats that list and save() puts it in a file.
 * Actions stay in call order, so `now` must not fall from one call to the next, or the parser
 * refuses the script.
 */
#include "engine/input/input_recorder.h"

#include <fstream>
#include <set>

#include "engine/core/log.h"

namespace hf {
namespace {

// Their values cannot be told from the other lines (a captured pointer moves the axes, not
// the pointer), so they are always written.
constexpr std::string_view mouse_axes[] = {"Mouse X", "Mouse Y", "Mouse ScrollWheel"};

}  // namespace

void InputRecorder::add(ScriptAction action) { actions_.push_back(std::move(action)); }

void InputRecorder::capture(double now, const Input& input) {
  capture_axes(now, input);
  capture_keys(now, input);
  capture_pointer(now, input);
  capture_touches(now, input);
}

// A scripted axis holds its value, so the return to 0 must be written too: "Mouse X" reading 0.5,
// 0.5, 0 over three frames gives lines for the first and third.
void InputRecorder::capture_axes(double now, const Input& input) {
  std::set<std::string, std::less<>> names(std::begin(mouse_axes), std::end(mouse_axes));
  for (auto& [name, value] : input.set_axes()) names.insert(name);
  for (const std::string& name : names) {
    float value = input.axis(name);
    auto it = axes_.find(name);
    if (it != axes_.end() && it->second == value) continue;
    axes_[name] = value;
    add({.time = now, .kind = ScriptActionKind::axis, .name = name, .value = value});
  }
}

void InputRecorder::capture_keys(double now, const Input& input) {
  // Releases first: a key let go and pressed again within a frame replays in that order.
  for (auto kind : {ScriptActionKind::key_up, ScriptActionKind::key_down})
    for (KeyCode key = key_none + 1; key < key_code_limit; ++key) {
      bool edge = kind == ScriptActionKind::key_up ? input.key_up(key) : input.key_down(key);
      // A key without a name is skipped, as the script line has only the name to identify it.
      if (edge && !key_name(key).empty()) add({.time = now, .kind = kind, .key = key});
    }
}

void InputRecorder::capture_pointer(double now, const Input& input) {
  Vec2 at = input.pointer_position();
  bool placed = false;
  for (auto kind : {ScriptActionKind::pointer_up, ScriptActionKind::pointer_down})
    for (int button = 0; button < Input::mouse_button_count; ++button) {
      bool edge = kind == ScriptActionKind::pointer_up ? input.mouse_button_up(button) : input.mouse_button_down(button);
      if (!edge) continue;
      add({.time = now, .kind = kind, .point = at, .button = button});
      placed = true;
    }
  // Button lines carry the position themselves, so a separate move is needed only in frames
  // without a button edge.
  if (!placed && at != pointer_) add({.time = now, .kind = ScriptActionKind::pointer_move, .point = at});
  pointer_ = at;
}

void InputRecorder::capture_touches(double now, const Input& input) {
  for (const Touch& t : input.finger_touches()) {
    auto known = fingers_.find(t.finger_id);
    if (known == fingers_.end()) {
      add({.time = now, .kind = ScriptActionKind::touch_down, .point = t.position, .touch_id = t.finger_id});
      fingers_[t.finger_id] = t.position;
    } else if (known->second != t.position) {
      add({.time = now, .kind = ScriptActionKind::touch_move, .point = t.position, .touch_id = t.finger_id});
      known->second = t.position;
    }
    // touch_up has no position, so the final move above has to come first. Forgetting the finger
    // lets a reused id begin with a new touch_down.
    if (t.phase == TouchPhase::ended || t.phase == TouchPhase::cancelled) {
      add({.time = now, .kind = ScriptActionKind::touch_up, .touch_id = t.finger_id});
      fingers_.erase(t.finger_id);
    }
  }
}

void InputRecorder::record_quit(double now) { add({.time = now, .kind = ScriptActionKind::quit}); }

std::string InputRecorder::script_text() const {
  std::string text = "# hushfall input, recorded: SECONDS ACTION ARGS...\n";
  for (const ScriptAction& a : actions_) text += format_script_action(a) + "\n";
  return text;
}

bool InputRecorder::save(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << script_text();
  // Closing flushes the buffer, so the test below also catches a write that fails only then.
  out.close();
  if (out) return true;
  log_error("{}: the recorded input cannot be written", file.string());
  return false;
}

}  // namespace hf

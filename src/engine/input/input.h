#pragma once
// What the player is doing this frame: keys, named axes and buttons, the pointer, mouse
// buttons and touches. Backends (the window, an input script) feed events between
// begin_frame() calls; components read the state through hf::input().
//
// Positions are in pixels with the origin at the BOTTOM left of the screen.
//
// Named axes (raw, unsmoothed):
//   "Horizontal"         d or right arrow +1, a or left arrow -1 (both: 0); d and a rebindable
//   "Vertical"           w or up arrow +1, s or down arrow -1; w and s rebindable
//   "Mouse X", "Mouse Y" the pointer's movement this frame x mouse_axis_per_pixel (up is +)
//   "Mouse ScrollWheel"  wheel notches this frame x scroll_axis_per_notch (away from you is +)
// An axis set by set_axis() (an input script's `axis` line) holds that value, in place of
// the one above, until it is set again.
//
// Named buttons: "Fire1" mouse button 0 or left ctrl, "Fire2" mouse button 1, "Fire3" mouse
// button 2, "Jump" space or the gamepad's a, "Use" e or the gamepad's x (acts on what the view
// looks at: see pointer_picking.h).
//
// The gamepad, by SDL's game-controller names: buttons a, b, x, y, back, start, leftstick,
// rightstick, leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright; axes leftx, lefty,
// rightx, righty (-1..1, y down is +) and lefttrigger, righttrigger (0..1). The left stick
// adds to "Horizontal" and "Vertical" (past a small dead zone); b is a back key. A button goes down when its first source is pressed and up when
// its last source is released.
//
// Touches are ordered by the time they began, so a touch keeps its index while the touches
// that began before it remain. When no real touch exists, mouse button 0 acts as touch 0
// (finger mouse_finger_id): it begins on the press, moves or stays while held and ends on
// the release. set_mouse_acts_as_touch(false) switches that off.
#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/input/key_code.h"
#include "engine/input/press_state.h"

namespace hf {

enum class TouchPhase { began, moved, stationary, ended, cancelled };

struct Touch {
  std::int64_t finger_id = 0;
  Vec2 position{0, 0};  // pixels, origin bottom left
  Vec2 delta{0, 0};     // movement since the last frame; 0 in the frame it began
  TouchPhase phase = TouchPhase::stationary;
  bool operator==(const Touch&) const = default;
};

class Input {
 public:
  Input() = default;
  // The running game's input going away puts the idle one back (see input()).
  ~Input();
  Input(const Input&) = default;
  Input& operator=(const Input&) = default;

  static constexpr float mouse_axis_per_pixel = 0.1f;
  static constexpr float scroll_axis_per_notch = 0.1f;
  static constexpr std::int64_t mouse_finger_id = -1;
  static constexpr int mouse_button_count = 3;  // 0 primary, 1 secondary, 2 middle

  // ---- the frame boundary ----
  // Last frame's edges become held or released states; touches that ended are dropped.
  void begin_frame();

  // ---- fed by backends ----
  void press_key(KeyCode key);
  void release_key(KeyCode key);
  // `movement` is the device's own motion, which the "Mouse X"/"Mouse Y" axes follow; it
  // differs from the change of position when the pointer is captured for mouse look.
  void move_pointer(Vec2 position, Vec2 movement);
  void move_pointer(Vec2 position) { move_pointer(position, position - pointer_); }
  void press_mouse_button(int button);
  void release_mouse_button(int button);
  void scroll(float notches);
  void begin_touch(std::int64_t finger_id, Vec2 position);
  void move_touch(std::int64_t finger_id, Vec2 position);
  void end_touch(std::int64_t finger_id);
  void cancel_touch(std::int64_t finger_id);
  void set_axis(std::string_view name, float value);
  // Rebindable keys, by action: "Forward", "Back", "Left", "Right" (the "Horizontal" and
  // "Vertical" axes, beside the arrow keys), "Run", "Jump", "Use" (the buttons of those names),
  // and "Notebook", "Record", "Camera", which the game reads by bound_key (the pause notebook,
  // the camcorder's recording, the handheld camera). Defaults W S A D, left shift, space, E,
  // tab, R, C. An unknown action is ignored and reads key_none.
  static constexpr const char* rebindable[] = {"Forward", "Back", "Left",     "Right",  "Run",
                                               "Jump",    "Use",  "Notebook", "Record", "Camera"};
  static constexpr KeyCode default_keys[] = {'w', 's', 'a', 'd', key_left_shift, key_space, 'e', key_tab, 'r', 'c'};
  static_assert(std::size(default_keys) == std::size(rebindable));
  void bind_key(std::string_view action, KeyCode key);
  KeyCode bound_key(std::string_view action) const;
  static KeyCode default_key(std::string_view action);

  // Unknown names are ignored (is_pad_button / is_pad_axis say which are known).
  void press_pad_button(std::string_view name);
  void release_pad_button(std::string_view name);
  void set_pad_axis(std::string_view name, float value);
  void release_pad();  // the gamepad went away: every button up, every axis at rest
  void set_screen_size(int width, int height);
  void set_mouse_acts_as_touch(bool on) { mouse_acts_as_touch_ = on; }

  // ---- read by components ----
  bool pad_button_down(std::string_view name) const;
  bool pad_button_held(std::string_view name) const;
  float pad_axis(std::string_view name) const;
  static bool is_pad_button(std::string_view name);
  static bool is_pad_axis(std::string_view name);
  static constexpr float pad_dead_zone = 0.2f;

  // Keys by code or by name; an unknown name reads false and is reported once.
  bool key_down(KeyCode key) const;  // went down this frame
  bool key_held(KeyCode key) const;
  bool key_up(KeyCode key) const;  // went up this frame
  bool key_down(std::string_view name) const { return key_down(named_key(name)); }
  bool key_held(std::string_view name) const { return key_held(named_key(name)); }
  bool key_up(std::string_view name) const { return key_up(named_key(name)); }

  // An axis nobody set and the engine does not define reads 0.
  float axis(std::string_view name) const;
  // Named buttons; an unknown name reads false and is reported once.
  bool button_down(std::string_view name) const;
  bool button_held(std::string_view name) const;
  bool button_up(std::string_view name) const;
  static bool is_button(std::string_view name);
  // The key a named button answers to; key_none for one without a key or an unknown name.
  KeyCode button_key(std::string_view name) const;

  Vec2 pointer_position() const { return pointer_; }
  Vec2 pointer_delta() const { return pointer_ - pointer_at_frame_start_; }
  bool mouse_button_down(int button) const;
  bool mouse_button_held(int button) const;
  bool mouse_button_up(int button) const;

  int touch_count() const;
  // Touch i of touch_count(), in the order the touches began; an empty Touch out of range.
  Touch touch(int index) const;
  std::vector<Touch> touches() const;
  // The touches of real fingers only, without the mouse standing in for one.
  const std::vector<Touch>& finger_touches() const { return fingers_; }
  bool mouse_acts_as_touch() const { return mouse_acts_as_touch_; }

  // True from a real finger coming down until the next key, mouse button, wheel notch or
  // mouse movement: whether the player plays by touch (on-screen controls show for touch).
  bool touch_in_use() const { return touch_in_use_; }
  // The window lost the focus (another window took it): fed by the window, read in the
  // frame after it came, for one frame.
  void lose_focus() { focus_lost_pending_ = true; }
  bool focus_lost() const { return focus_lost_; }

  int screen_width() const { return screen_width_; }
  int screen_height() const { return screen_height_; }

  // The back key ("escape", also the phone's back key) went down this frame, or the menu
  // key is held: a held menu key answers true every frame.
  bool back_or_menu() const { return key_down(key_escape) || key_held(key_menu) || pad_button_down("b"); }

  // Axes set by set_axis(), by name.
  const std::map<std::string, float, std::less<>>& set_axes() const { return set_axes_; }

 private:
  const PressState* key_state(KeyCode key) const;
  const PressState* mouse_state(int button) const;
  KeyCode named_key(std::string_view name) const;
  void report_unknown(std::string_view what, std::string_view name) const;
  Touch* live_finger(std::int64_t finger_id);
  void finish_touch(std::int64_t finger_id, TouchPhase phase);
  std::optional<Touch> mouse_touch() const;
  template <class Test>
  bool any_button_source(std::string_view name, Test test) const;

  PressState keys_[key_code_limit];
  PressState mouse_[mouse_button_count];
  static constexpr int pad_button_count = 14;
  static constexpr int pad_axis_count = 6;
  PressState pad_buttons_[pad_button_count];
  float pad_axes_[pad_axis_count] = {};
  std::array<KeyCode, std::size(rebindable)> bindings_ = std::to_array(default_keys);  // as `rebindable`
  Vec2 pointer_{0, 0};
  Vec2 pointer_at_frame_start_{0, 0};
  Vec2 motion_{0, 0};
  float scroll_ = 0;
  std::vector<Touch> fingers_;
  // Touches that ended in the frame they began end in the next one, by finger.
  std::map<std::int64_t, TouchPhase> ends_next_frame_;
  std::map<std::string, float, std::less<>> set_axes_;
  int screen_width_ = 1280;
  int screen_height_ = 720;
  bool mouse_acts_as_touch_ = true;
  bool touch_in_use_ = false;
  bool focus_lost_pending_ = false;
  bool focus_lost_ = false;
  mutable std::set<std::string, std::less<>> reported_names_;
};

// The running game's input, as components reach it. With none set this is a process-wide
// Input that nothing feeds, so a component never finds input missing.
Input& input();
// Set by the runtime; nullptr goes back to the idle Input, as does destroying the current one.
void set_current_input(Input* input);

}  // namespace hf

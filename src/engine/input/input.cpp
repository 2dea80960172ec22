/*
 * Holds the state of keys, mouse, gamepad and fingers, and answers questions about it by key, by
 * name or as touches. begin_frame opens a frame: it steps the press states on, clears movement and
 * scroll, and drops finished fingers, so a frame's events have to be fed in after it. Those calls
 * only record state; named axes and buttons combine their sources when asked. Key, mouse, scroll
 * and pad input clears touch_in_use_, and a new touch sets it.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/core/log.h"

namespace hf {
namespace {

// What can press one named button; any_button_source accepts any of them. For a name that can be
// rebound, button_key uses the binding instead of `key`.
struct ButtonSources {
  std::string_view name;
  int mouse_button;  // -1: none
  KeyCode key;       // key_none: none
  std::string_view pad_button;  // empty: none
};

constexpr ButtonSources buttons[] = {
    {"Fire1", 0, key_left_ctrl, ""},
    {"Fire2", 1, key_none, ""},
    {"Fire3", 2, key_none, ""},
    {"Jump", -1, key_space, "a"},
    {"Use", -1, KeyCode{'e'}, "x"},
};

// A name's place here is its index in pad_buttons_.
constexpr std::string_view pad_button_names[] = {"a",         "b",          "x",            "y",
                                                 "back",      "start",      "leftstick",    "rightstick",
                                                 "leftshoulder", "rightshoulder", "dpup",   "dpdown",
                                                 "dpleft",    "dpright"};
// A name's place here is its index in pad_axes_. The triggers must stay last, from index 4, as
// set_pad_axis gives those a different range.
constexpr std::string_view pad_axis_names[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

int index_in(std::span<const std::string_view> names, std::string_view name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return int(i);
  return -1;
}

// A stick's reading past the dead zone, rescaled to start from 0 there.
float past_dead_zone(float v) {
  float a = std::abs(v);
  if (a <= Input::pad_dead_zone) return 0;
  // Without the rescaling the reading would jump at the zone's edge. With a zone of 0.2, for
  // example, 0.6 becomes 0.4 / 0.8 = 0.5, and a full push still gives 1.
  return std::copysign((a - Input::pad_dead_zone) / (1 - Input::pad_dead_zone), v);
}

const ButtonSources* find_button(std::string_view name) {
  for (auto& b : buttons)
    if (b.name == name) return &b;
  return nullptr;
}

bool ended(TouchPhase phase) { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }

Input* current_input = nullptr;

}  // namespace

Input::~Input() {
  // Only the current object clears the pointer; destroying another one must leave it alone.
  if (current_input == this) current_input = nullptr;
}

void Input::begin_frame() {
  for (auto& k : keys_) k.next_frame();
  for (auto& m : mouse_) m.next_frame();
  for (auto& b : pad_buttons_) b.next_frame();
  pointer_at_frame_start_ = pointer_;
  // Moves a waiting focus loss into this frame and clears it, so each loss is reported for one
  // frame.
  focus_lost_ = std::exchange(focus_lost_pending_, false);
  motion_ = {0, 0};
  scroll_ = 0;
  // Done before the postponed ends are applied below, or those fingers would vanish without their
  // end being seen.
  std::erase_if(fingers_, [](const Touch& t) { return ended(t.phase); });
  for (Touch& t : fingers_) {
    t.delta = {0, 0};
    auto end = ends_next_frame_.find(t.finger_id);
    // A finger whose end was postponed gets it now; the others rest until move_touch says
    // otherwise.
    t.phase = end != ends_next_frame_.end() ? end->second : TouchPhase::stationary;
  }
  // An id left here would make live_finger pass over that finger from now on.
  ends_next_frame_.clear();
}

void Input::press_key(KeyCode key) {
  if (key > key_none && key < key_code_limit) keys_[key].press();
  touch_in_use_ = false;
}

void Input::release_key(KeyCode key) {
  if (key > key_none && key < key_code_limit) keys_[key].release();
}

void Input::move_pointer(Vec2 position, Vec2 movement) {
  // An event that repeats the old position without movement does not count as using the mouse.
  if (movement != Vec2{0, 0} || position != pointer_) touch_in_use_ = false;
  pointer_ = position;
  // Adds up over the frame's events, and apart from the position, so the mouse axes can move while
  // the pointer stands still.
  motion_ += movement;
}

void Input::press_mouse_button(int button) {
  if (button >= 0 && button < mouse_button_count) mouse_[button].press();
  touch_in_use_ = false;
}

void Input::release_mouse_button(int button) {
  if (button >= 0 && button < mouse_button_count) mouse_[button].release();
}

void Input::scroll(float notches) {
  scroll_ += notches;
  touch_in_use_ = false;
}

// A finger stops being live once its end has arrived, even while that end waits in
// ends_next_frame_, so later moves and ends for it are dropped. The result points into fingers_
// and must not be kept across a change to that list.
Touch* Input::live_finger(std::int64_t finger_id) {
  for (Touch& t : fingers_)
    if (t.finger_id == finger_id && !ended(t.phase) && !ends_next_frame_.contains(finger_id)) return &t;
  return nullptr;
}

void Input::begin_touch(std::int64_t finger_id, Vec2 position) {
  // A second beginning for a finger already down is taken as a move, which keeps it to one entry.
  if (live_finger(finger_id)) return move_touch(finger_id, position);
  fingers_.push_back({finger_id, position, {0, 0}, TouchPhase::began});
  touch_in_use_ = true;
}

void Input::move_touch(std::int64_t finger_id, Vec2 position) {
  Touch* t = live_finger(finger_id);
  if (!t) return;
  // A finger that began this frame keeps that phase and a zero delta; only its position is brought
  // up to date.
  if (t->phase != TouchPhase::began) {
    t->delta += position - t->position;
    t->phase = TouchPhase::moved;
  }
  t->position = position;
}

void Input::end_touch(std::int64_t finger_id) { finish_touch(finger_id, TouchPhase::ended); }

void Input::cancel_touch(std::int64_t finger_id) { finish_touch(finger_id, TouchPhase::cancelled); }

void Input::finish_touch(std::int64_t finger_id, TouchPhase phase) {
  Touch* t = live_finger(finger_id);
  if (!t) return;
  // A tap that begins and ends within one frame shows as began in that frame and as ended in the
  // next, and is gone in the one after.
  if (t->phase == TouchPhase::began)
    ends_next_frame_[finger_id] = phase;  // a touch is seen beginning before it ends
  else
    t->phase = phase;
}

// axis() returns a value set here before it looks at keys, mouse or pad, without clamping it and
// even for a name it does not know.
void Input::set_axis(std::string_view name, float value) {
  auto it = set_axes_.find(name);
  if (it == set_axes_.end())
    set_axes_.emplace(std::string(name), value);
  else
    it->second = value;
}

void Input::set_screen_size(int width, int height) {
  screen_width_ = width;
  screen_height_ = height;
}

// Null for key_none and for codes outside the table; the queries below read null as not pressed.
const PressState* Input::key_state(KeyCode key) const {
  return key > key_none && key < key_code_limit ? &keys_[key] : nullptr;
}

const PressState* Input::mouse_state(int button) const {
  return button >= 0 && button < mouse_button_count ? &mouse_[button] : nullptr;
}

void Input::report_unknown(std::string_view what, std::string_view name) const {
  // Queries tend to repeat every frame, so each name is logged once.
  if (reported_names_.contains(name)) return;
  reported_names_.emplace(name);
  log_error("input: unknown {} \"{}\"", what, name);
}

KeyCode Input::named_key(std::string_view name) const {
  if (auto key = key_from_name(name)) return *key;
  report_unknown("key", name);
  return key_none;
}

bool Input::key_down(KeyCode key) const {
  auto* k = key_state(key);
  return k && k->down();
}

bool Input::key_held(KeyCode key) const {
  auto* k = key_state(key);
  return k && k->held();
}

bool Input::key_up(KeyCode key) const {
  auto* k = key_state(key);
  return k && k->up();
}

bool Input::mouse_button_down(int button) const {
  auto* m = mouse_state(button);
  return m && m->down();
}

bool Input::mouse_button_held(int button) const {
  auto* m = mouse_state(button);
  return m && m->held();
}

bool Input::mouse_button_up(int button) const {
  auto* m = mouse_state(button);
  return m && m->up();
}

float Input::axis(std::string_view name) const {
  if (auto it = set_axes_.find(name); it != set_axes_.end()) return it->second;
  auto pressed = [this](KeyCode a, KeyCode b) { return key_held(a) || key_held(b); };
  auto direction = [&](KeyCode plus, KeyCode plus2, KeyCode minus, KeyCode minus2) {
    // Opposite keys held together cancel out to 0.
    return (pressed(plus, plus2) ? 1.0f : 0.0f) - (pressed(minus, minus2) ? 1.0f : 0.0f);
  };
  // A held key and a stick at 0.5 add up to 1.5, which is cut to 1.
  auto with_stick = [](float keys, float stick) { return std::clamp(keys + stick, -1.f, 1.f); };
  // The arrow keys are fixed and keep working whatever keys the actions are bound to.
  if (name == "Horizontal")
    return with_stick(direction(bound_key("Right"), key_right_arrow, bound_key("Left"), key_left_arrow),
                      past_dead_zone(pad_axis("leftx")));
  // The stick is negated so that a negative lefty counts as forward, like the Forward key.
  if (name == "Vertical")
    return with_stick(direction(bound_key("Forward"), key_up_arrow, bound_key("Back"), key_down_arrow),
                      -past_dead_zone(pad_axis("lefty")));
  if (name == "Mouse X") return motion_.x * mouse_axis_per_pixel;
  if (name == "Mouse Y") return motion_.y * mouse_axis_per_pixel;
  if (name == "Mouse ScrollWheel") return scroll_ * scroll_axis_per_notch;
  // An unknown axis reads as 0 and, unlike an unknown button, is not logged.
  return 0;
}

bool Input::is_button(std::string_view name) { return find_button(name) != nullptr; }

bool Input::is_pad_button(std::string_view name) { return index_in(pad_button_names, name) >= 0; }
bool Input::is_pad_axis(std::string_view name) { return index_in(pad_axis_names, name) >= 0; }

void Input::press_pad_button(std::string_view name) {
  if (int i = index_in(pad_button_names, name); i >= 0) {
    pad_buttons_[i].press();
    touch_in_use_ = false;
  }
}

void Input::release_pad_button(std::string_view name) {
  if (int i = index_in(pad_button_names, name); i >= 0) pad_buttons_[i].release();
}

void Input::set_pad_axis(std::string_view name, float value) {
  int i = index_in(pad_axis_names, name);
  // std::clamp would let a NaN through, and it would then spread into the axes.
  if (i < 0 || !std::isfinite(value)) return;
  // Triggers run from 0 to 1, sticks from -1 to 1.
  pad_axes_[i] = std::clamp(value, i >= 4 ? 0.f : -1.f, 1.f);
  // A stick that rests slightly off centre must not end the use of touch.
  if (std::abs(value) > pad_dead_zone) touch_in_use_ = false;
}

// Lets go of everything on the pad at once, so no button or stick stays held without further
// events.
void Input::release_pad() {
  for (auto& b : pad_buttons_) b.release();
  for (float& a : pad_axes_) a = 0;
}

bool Input::pad_button_down(std::string_view name) const {
  int i = index_in(pad_button_names, name);
  return i >= 0 && pad_buttons_[i].down();
}

bool Input::pad_button_held(std::string_view name) const {
  int i = index_in(pad_button_names, name);
  return i >= 0 && pad_buttons_[i].held();
}

float Input::pad_axis(std::string_view name) const {
  int i = index_in(pad_axis_names, name);
  return i >= 0 ? pad_axes_[i] : 0;
}

namespace {
// The index also serves default_keys and bindings_, so all three must keep the same order.
int action_index(std::string_view action) {
  for (size_t i = 0; i < std::size(Input::rebindable); ++i)
    if (action == Input::rebindable[i]) return int(i);
  return -1;
}
}  // namespace

KeyCode Input::default_key(std::string_view action) {
  int i = action_index(action);
  return i >= 0 ? default_keys[i] : key_none;
}

void Input::bind_key(std::string_view action, KeyCode key) {
  int i = action_index(action);
  // Unknown actions and keys outside the table change nothing, so an action cannot be left without
  // a key this way. Two actions may share one.
  if (i >= 0 && key > key_none && key < key_code_limit) bindings_[i] = key;
}

KeyCode Input::bound_key(std::string_view action) const {
  int i = action_index(action);
  return i >= 0 ? bindings_[i] : key_none;
}

KeyCode Input::button_key(std::string_view name) const {
  if (action_index(name) >= 0) return bound_key(name);
  const ButtonSources* b = find_button(name);
  return b ? b->key : key_none;
}

// True when one of the button's sources passes the test. A source the button lacks has no state
// and is skipped; an unknown name is logged and gives false.
template <class Test>
bool Input::any_button_source(std::string_view name, Test test) const {
  const ButtonSources* b = find_button(name);
  if (!b) {
    report_unknown("button", name);
    return false;
  }
  auto* mouse = mouse_state(b->mouse_button);
  auto* key = key_state(button_key(name));
  int pad = b->pad_button.empty() ? -1 : index_in(pad_button_names, b->pad_button);
  return (mouse && test(*mouse)) || (key && test(*key)) || (pad >= 0 && test(pad_buttons_[pad]));
}

bool Input::button_down(std::string_view name) const {
  // The sources act as one button: if the Jump key was already held when the frame began, pressing
  // "a" on the pad is not a second press.
  return any_button_source(name, [](const PressState& s) { return s.down(); }) &&
         !any_button_source(name, [](const PressState& s) { return s.held_at_frame_start(); });
}

bool Input::button_held(std::string_view name) const {
  return any_button_source(name, [](const PressState& s) { return s.held(); });
}

bool Input::button_up(std::string_view name) const {
  // Likewise, letting go of one source is no release while another still holds the button.
  return any_button_source(name, [](const PressState& s) { return s.up(); }) && !button_held(name);
}

std::optional<Touch> Input::mouse_touch() const {
  const PressState& primary = mouse_[0];
  // Real fingers take precedence over the mouse. The frame of the let-go is included so that the
  // end of the touch is seen.
  if (!fingers_.empty() || !mouse_acts_as_touch_ || !(primary.held() || primary.up())) return std::nullopt;
  Touch t{mouse_finger_id, pointer_, pointer_delta(), TouchPhase::stationary};
  // The order matters: a let-go during a movement must read as ended, not as moved.
  if (primary.down()) {
    t.phase = TouchPhase::began;
    t.delta = {0, 0};
  } else if (primary.up()) {
    t.phase = TouchPhase::ended;
  } else if (t.delta != Vec2{0, 0}) {
    t.phase = TouchPhase::moved;
  }
  return t;
}

// This, touch() and touches() each ask mouse_touch() first, so the count, the indices and the list
// agree within a frame.
int Input::touch_count() const { return mouse_touch() ? 1 : static_cast<int>(fingers_.size()); }

Touch Input::touch(int index) const {
  if (auto t = mouse_touch()) return index == 0 ? *t : Touch{};
  // An index out of range gives a default Touch.
  return index >= 0 && index < static_cast<int>(fingers_.size()) ? fingers_[index] : Touch{};
}

std::vector<Touch> Input::touches() const {
  if (auto t = mouse_touch()) return {*t};
  return fingers_;
}

Input& input() {
  // Stands in while no object is current, so callers need no null check.
  static Input idle;
  return current_input ? *current_input : idle;
}

// The object is not owned and must outlive its use here; its destructor takes it out again.
void set_current_input(Input* in) { current_input = in; }

}  // namespace hf

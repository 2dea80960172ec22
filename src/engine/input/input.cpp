#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace hf {
namespace {

struct ButtonSources {
  std::string_view name;
  int mouse_button;  // -1: none
  KeyCode key;       // key_none: none
};

constexpr ButtonSources buttons[] = {
    {"Fire1", 0, key_left_ctrl},
    {"Fire2", 1, key_none},
    {"Fire3", 2, key_none},
    {"Jump", -1, key_space},
    {"Use", -1, KeyCode{'e'}},
};

const ButtonSources* find_button(std::string_view name) {
  for (auto& b : buttons)
    if (b.name == name) return &b;
  return nullptr;
}

bool ended(TouchPhase phase) { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }

Input* current_input = nullptr;

}  // namespace

Input::~Input() {
  if (current_input == this) current_input = nullptr;
}

void Input::begin_frame() {
  for (auto& k : keys_) k.next_frame();
  for (auto& m : mouse_) m.next_frame();
  pointer_at_frame_start_ = pointer_;
  focus_lost_ = std::exchange(focus_lost_pending_, false);
  motion_ = {0, 0};
  scroll_ = 0;
  std::erase_if(fingers_, [](const Touch& t) { return ended(t.phase); });
  for (Touch& t : fingers_) {
    t.delta = {0, 0};
    auto end = ends_next_frame_.find(t.finger_id);
    t.phase = end != ends_next_frame_.end() ? end->second : TouchPhase::stationary;
  }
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
  if (movement != Vec2{0, 0} || position != pointer_) touch_in_use_ = false;
  pointer_ = position;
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

Touch* Input::live_finger(std::int64_t finger_id) {
  for (Touch& t : fingers_)
    if (t.finger_id == finger_id && !ended(t.phase) && !ends_next_frame_.contains(finger_id)) return &t;
  return nullptr;
}

void Input::begin_touch(std::int64_t finger_id, Vec2 position) {
  if (live_finger(finger_id)) return move_touch(finger_id, position);
  fingers_.push_back({finger_id, position, {0, 0}, TouchPhase::began});
  touch_in_use_ = true;
}

void Input::move_touch(std::int64_t finger_id, Vec2 position) {
  Touch* t = live_finger(finger_id);
  if (!t) return;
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
  if (t->phase == TouchPhase::began)
    ends_next_frame_[finger_id] = phase;  // a touch is seen beginning before it ends
  else
    t->phase = phase;
}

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

const PressState* Input::key_state(KeyCode key) const {
  return key > key_none && key < key_code_limit ? &keys_[key] : nullptr;
}

const PressState* Input::mouse_state(int button) const {
  return button >= 0 && button < mouse_button_count ? &mouse_[button] : nullptr;
}

void Input::report_unknown(std::string_view what, std::string_view name) const {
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
    return (pressed(plus, plus2) ? 1.0f : 0.0f) - (pressed(minus, minus2) ? 1.0f : 0.0f);
  };
  if (name == "Horizontal") return direction('d', key_right_arrow, 'a', key_left_arrow);
  if (name == "Vertical") return direction('w', key_up_arrow, 's', key_down_arrow);
  if (name == "Mouse X") return motion_.x * mouse_axis_per_pixel;
  if (name == "Mouse Y") return motion_.y * mouse_axis_per_pixel;
  if (name == "Mouse ScrollWheel") return scroll_ * scroll_axis_per_notch;
  return 0;
}

bool Input::is_button(std::string_view name) { return find_button(name) != nullptr; }

KeyCode Input::button_key(std::string_view name) {
  const ButtonSources* b = find_button(name);
  return b ? b->key : key_none;
}

template <class Test>
bool Input::any_button_source(std::string_view name, Test test) const {
  const ButtonSources* b = find_button(name);
  if (!b) {
    report_unknown("button", name);
    return false;
  }
  auto* mouse = mouse_state(b->mouse_button);
  auto* key = key_state(b->key);
  return (mouse && test(*mouse)) || (key && test(*key));
}

bool Input::button_down(std::string_view name) const {
  return any_button_source(name, [](const PressState& s) { return s.down(); }) &&
         !any_button_source(name, [](const PressState& s) { return s.held_at_frame_start(); });
}

bool Input::button_held(std::string_view name) const {
  return any_button_source(name, [](const PressState& s) { return s.held(); });
}

bool Input::button_up(std::string_view name) const {
  return any_button_source(name, [](const PressState& s) { return s.up(); }) && !button_held(name);
}

std::optional<Touch> Input::mouse_touch() const {
  const PressState& primary = mouse_[0];
  if (!fingers_.empty() || !mouse_acts_as_touch_ || !(primary.held() || primary.up())) return std::nullopt;
  Touch t{mouse_finger_id, pointer_, pointer_delta(), TouchPhase::stationary};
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

int Input::touch_count() const { return mouse_touch() ? 1 : static_cast<int>(fingers_.size()); }

Touch Input::touch(int index) const {
  if (auto t = mouse_touch()) return index == 0 ? *t : Touch{};
  return index >= 0 && index < static_cast<int>(fingers_.size()) ? fingers_[index] : Touch{};
}

std::vector<Touch> Input::touches() const {
  if (auto t = mouse_touch()) return {*t};
  return fingers_;
}

Input& input() {
  static Input idle;
  return current_input ? *current_input : idle;
}

void set_current_input(Input* in) { current_input = in; }

}  // namespace hf

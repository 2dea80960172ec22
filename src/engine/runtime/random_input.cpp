/*
 * Draws key presses, pointer moves and clicks from one seeded generator and feeds them to the
 * Input and the ScriptHost. Each update first counts down what is held and releases what is due,
 * then may press a key, move the pointer or start a click. The hold counters carry a press from
 * the frame that starts it to the frame that ends it. Every draw advances the shared generator, so
 * adding, dropping or reordering one changes what a seed plays from there on.
 */
#include "engine/runtime/random_input.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/gui/ui_widget.h"
#include "engine/physics/collider.h"

namespace hf {
namespace {

// What a player reaches for: walking, jumping, using, the menus, the camcorder's keys.
constexpr KeyCode play_keys[] = {'w', 'a', 's', 'd', key_space, 'e', 'f', 'q', 'r', 'c', 'm', 'n', '1', '2', '3',
                                 key_escape, key_return, key_tab, key_left_shift, key_left_ctrl, key_up_arrow,
                                 key_down_arrow, key_left_arrow, key_right_arrow};

std::vector<KeyCode> every_named_key() {
  std::vector<KeyCode> keys;
  for (KeyCode k = key_none + 1; k < key_code_limit; ++k)
    if (!key_name(k).empty()) keys.push_back(k);
  return keys;
}

// A disabled component is passed over, but a later enabled one can still make the object
// clickable.
bool clickable(const GameObject& o) {
  for (const auto& c : o.components()) {
    if (!c->is_active_and_enabled()) continue;
    if (dynamic_cast<const Collider*>(c.get())) return true;
    if (auto* w = dynamic_cast<const UIWidget*>(c.get()); w && w->takes_presses()) return true;
  }
  return false;
}

}  // namespace

RandomInput::RandomInput(std::uint64_t seed) : gen_(seed) {}

void RandomInput::update(const Scene& scene, Input& input, ScriptHost& host) {
  release_due(input, host);
  if (chance(0.08)) press_a_key(input);
  sweep_the_mouse(input);
  // One pointer press runs at a time. While it lasts, the && skips the draw as well.
  if (button_frames_ == 0 && chance(0.03)) click_something(scene, input, host);
}

void RandomInput::release_due(Input& input, ScriptHost& host) {
  for (auto it = held_.begin(); it != held_.end();) {
    // A count of 1 set in this frame reaches 0 in the next update, so even the shortest tap is
    // down for one frame.
    if (--it->second > 0) {
      ++it;
      continue;
    }
    input.release_key(it->first);
    it = held_.erase(it);
  }
  if (button_frames_ > 0 && --button_frames_ == 0) {
    input.release_mouse_button(button_);
    // An object that was handed the press directly gets the release the same way, and direct_ is
    // cleared so the next press starts without it.
    if (direct_) host.deliver_click(*direct_, false);
    direct_.reset();
  }
}

void RandomInput::press_a_key(Input& input) {
  static const std::vector<KeyCode> all = every_named_key();
  KeyCode key = chance(0.7) ? play_keys[below(int(std::size(play_keys)))] : all[below(int(all.size()))];
  // A key already down keeps its remaining count. Otherwise the hold is 1 to 10 frames, or one
  // time in five 10 to 249.
  if (held_.count(key)) return;
  // Mostly taps and short presses, now and then a long walk.
  held_[key] = chance(0.8) ? 1 + below(10) : 10 + below(240);
  input.press_key(key);
}

void RandomInput::sweep_the_mouse(Input& input) {
  if (!chance(0.2)) return;
  float w = float(input.screen_width()), h = float(input.screen_height());
  Vec2 to = chance(0.1) ? Vec2{std::uniform_real_distribution<float>(0, w)(gen_),
                               std::uniform_real_distribution<float>(0, h)(gen_)}
                        : pointer_ + Vec2{std::uniform_real_distribution<float>(-40, 40)(gen_),
                                          std::uniform_real_distribution<float>(-25, 25)(gen_)};
  to = {std::clamp(to.x, 0.f, w - 1), std::clamp(to.y, 0.f, h - 1)};
  // The motion is taken after clamping: from x 630 on a screen 640 wide, a step of 30 stops at 639
  // and reports 9.
  input.move_pointer(to, to - pointer_);
  pointer_ = to;
}

void RandomInput::click_something(const Scene& scene, Input& input, ScriptHost& host) {
  std::vector<std::string> targets;
  scene.for_each_object([&](GameObject& o) {
    if (o.active_in_hierarchy() && clickable(o)) targets.push_back(codec::show_object(&o));
  });
  button_ = chance(0.9) ? 0 : 1 + below(2);
  button_frames_ = 1 + (chance(0.2) ? below(60) : 0);
  if (targets.empty() || button_ != 0 || chance(0.2)) {
    input.press_mouse_button(button_);  // wherever the pointer is
    return;
  }
  ClickTarget target{ClickTarget::By::path, targets[below(int(targets.size()))]};
  // Without a screen point the pointer stays put and the press still follows. The jump reports
  // zero motion.
  if (std::optional<Vec2> at = host.screen_point_of(target)) {
    input.move_pointer(*at, {0, 0});
    pointer_ = *at;
  }
  input.press_mouse_button(0);
  if (host.click_delivery(target) == ScriptHost::ClickDelivery::direct) {
    host.deliver_click(target, true);
    direct_ = target;
  }
}

}  // namespace hf

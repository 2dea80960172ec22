/*
 * Replays a script's timed actions as calls on an Input, one update at a time. update first lets
 * go of what the last update tapped or clicked, then walks the script from next_ through apply,
 * where taps and clicks queue a Release for the following update. A click also asks the ScriptHost
 * for its target's screen point and, if the host wants it, hands the press and release to the
 * target directly.
 */
#include "engine/input/script_player.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/log.h"

namespace hf {

InputScriptPlayer::InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

// A script that ends in a tap or a click needs one more update to finish, for the release.
bool InputScriptPlayer::finished() const { return next_ == script_.actions.size() && releases_.empty(); }

void InputScriptPlayer::update(double now, Input& input, ScriptHost& host) {
  // Takes the whole queue and leaves it empty, so a tap or click applied below waits for the next
  // update instead of going up in its own frame.
  for (const Release& r : std::exchange(releases_, {})) {
    if (r.key) {
      input.release_key(*r.key);
      continue;
    }
    input.release_mouse_button(0);
    if (r.direct_click) host.deliver_click(*r.direct_click, false);
  }
  while (next_ < script_.actions.size() && script_.actions[next_].time <= now) apply(script_.actions[next_++], input, host);
}

void InputScriptPlayer::apply(const ScriptAction& a, Input& input, ScriptHost& host) {
  switch (a.kind) {
    case ScriptActionKind::key_down:
      return input.press_key(a.key);
    case ScriptActionKind::key_up:
      return input.release_key(a.key);
    case ScriptActionKind::key_tap:
      input.press_key(a.key);
      releases_.push_back({a.key, std::nullopt});
      return;
    case ScriptActionKind::pointer_move:
      return input.move_pointer(a.point);
    case ScriptActionKind::pointer_down:
      // Moved first, so the press happens at the action's point and not where the pointer was.
      input.move_pointer(a.point);
      return input.press_mouse_button(a.button);
    case ScriptActionKind::pointer_up:
      input.move_pointer(a.point);
      return input.release_mouse_button(a.button);
    case ScriptActionKind::axis:
      return input.set_axis(a.name, a.value);
    case ScriptActionKind::touch_down:
      return input.begin_touch(a.touch_id, a.point);
    case ScriptActionKind::touch_move:
      return input.move_touch(a.touch_id, a.point);
    case ScriptActionKind::touch_up:
      return input.end_touch(a.touch_id);
    case ScriptActionKind::pad_button:
      return a.value > 0 ? input.press_pad_button(a.name) : input.release_pad_button(a.name);
    case ScriptActionKind::pad_axis:
      return input.set_pad_axis(a.name, a.value);
    case ScriptActionKind::click:
      return click(a, {ClickTarget::By::path, a.name}, input, host);
    case ScriptActionKind::click_type:
      return click(a, {ClickTarget::By::type, a.name}, input, host);
    case ScriptActionKind::quit:
      return host.request_quit();
  }
}

void InputScriptPlayer::click(const ScriptAction& a, ClickTarget target, Input& input, ScriptHost& host) {
  std::optional<Vec2> point = host.screen_point_of(target);
  if (!point) {
    std::string what = target.by == ClickTarget::By::path ? "no object at" : "no active object with a component";
    std::string error = fmt::format("{}:{}: {}: {} \"{}\"", script_.file, a.line, a.kind == ScriptActionKind::click ? "click" : "click_type", what, target.name);
    log_error("{}", error);
    if (errors_.size() < error_capacity) errors_.push_back(std::move(error));
    return;
  }
  // The pointer is put on the target without moving the mouse axes, so a click does not
  // swing a mouse-look view.
  input.move_pointer(*point, {0, 0});
  input.press_mouse_button(0);
  // Asked once and kept in the Release, so a target that got the press directly gets the release
  // too.
  bool direct = host.click_delivery(target) == ScriptHost::ClickDelivery::direct;
  if (direct) host.deliver_click(target, true);
  releases_.push_back({std::nullopt, direct ? std::optional<ClickTarget>(target) : std::nullopt});
}

}  // namespace hf

/*
 * Works the prompt out afresh every frame, so the label goes blank as soon as a condition fails.
 * text_now checks control, then the interface, then the object under the view centre, and on_frame
 * copies the result to the label if the object has one.
 */
#include "settings/use_prompt.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/fps/player_control.h"
#include "engine/gui/ui_label.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/render/draw2d.h"
#include "engine/render/pointer_click.h"
#include "engine/render/pointer_picking.h"
#include "settings/bilingual_text.h"

namespace game {

namespace {
std::string shown_key_name(hf::KeyCode key) {
  std::string name = hf::key_name(key);
  // Only one-character names are raised, "e" to "E"; longer names stay as they are. The unsigned
  // char parameter keeps negative values out of toupper, where they would be undefined.
  if (name.size() == 1) std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  return name;
}
}  // namespace

std::string UsePrompt::text_now() {
  if (!hf::player_in_control()) return "";
  hf::Vec2 centre = hf::view_centre();
  // An interface element at the centre would take the press itself, so nothing behind it is
  // offered.
  if (hf::screen_takes_press(centre)) return "";
  auto hit = hf::pick(centre);
  if (!hit) return "";
  // The first binding that passes every test wins, so an object with several still shows one
  // action.
  for (const hf::PointerClick* c : hit->object().get_components<hf::PointerClick>()) {
    if (!c->is_active_and_enabled() || c->prompt.empty() || !c->within_reach()) continue;
    // The plain prompt stands in for a missing Russian one; the reverse cannot happen, since an
    // empty prompt was skipped above.
    const std::string& action = in_language(c->prompt_russian.empty() ? c->prompt : c->prompt_russian, c->prompt);
    if (hf::input().touch_in_use()) return action;
    return shown_key_name(hf::input().button_key("Use")) + " — " + action;
  }
  return "";
}

void UsePrompt::on_frame() {
  if (auto* label = object().get_component<hf::UILabel>()) label->text = text_now();
}

HF_COMPONENT(UsePrompt, "UsePrompt")

}  // namespace game

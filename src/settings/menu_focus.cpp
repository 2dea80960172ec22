#include "settings/menu_focus.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/text_mesh.h"

namespace game {

namespace {

// What a press reaches: the item itself when it has a collider, else its shown child with one.
hf::GameObject* pressable(hf::GameObject* item) {
  if (!item || !item->active_in_hierarchy()) return nullptr;
  if (item->get_component<hf::Collider>()) return item;
  for (auto& child : item->children())
    if (child->active_in_hierarchy() && child->get_component<hf::Collider>()) return child.get();
  return nullptr;
}

void press(hf::GameObject& target) {
  std::vector<hf::Ref<hf::Component>> parts;
  for (auto& c : target.components()) parts.emplace_back(c.get());
  for (auto& r : parts)
    if (hf::Component* c = r.get(); c && c->is_active_and_enabled()) c->on_pointer_down();
  for (auto& r : parts)
    if (hf::Component* c = r.get(); c && c->is_active_and_enabled()) c->on_pointer_up();
}

}  // namespace

hf::GameObject* MenuFocus::focused() const {
  return focus_ >= 0 && focus_ < int(items.size()) ? pressable(items[size_t(focus_)].get()) : nullptr;
}

void MenuFocus::light(bool on) {
  hf::GameObject* target = focused();
  auto* text = target ? target->get_component<hf::TextMesh>() : nullptr;
  if (!text) return;
  if (on) {
    unlit_ = text->color;
    text->color = focusColor;
  } else {
    text->color = unlit_;
  }
}

void MenuFocus::move(int step) {
  if (items.empty()) return;
  light(false);
  int n = int(items.size());
  int at = focus_ < 0 ? (step > 0 ? -1 : 0) : focus_;
  for (int tries = 0; tries < n; ++tries) {
    at = (at + step + n) % n;
    if (pressable(items[size_t(at)].get())) break;
  }
  focus_ = at;
  light(true);
}

void MenuFocus::on_frame() {
  for (const auto& page : notWhile)
    if (page && page->active_in_hierarchy()) return;
  const hf::Input& in = hf::input();
  float stick = in.pad_axis("lefty");
  bool stick_down = stick > 0.5f, stick_up = stick < -0.5f;
  bool stick_step = (stick_down || stick_up) && !stick_moved_;
  stick_moved_ = stick_down || stick_up;
  if (in.key_down(hf::key_down_arrow) || in.pad_button_down("dpdown") || (stick_step && stick_down)) move(1);
  if (in.key_down(hf::key_up_arrow) || in.pad_button_down("dpup") || (stick_step && stick_up)) move(-1);
  bool enter = in.key_down(hf::key_return) || in.key_down(hf::key_keypad_enter) || in.pad_button_down("a");
  if (enter)
    if (hf::GameObject* target = focused()) press(*target);
}

void MenuFocus::on_disable() {
  light(false);
  focus_ = -1;
}

HF_COMPONENT(MenuFocus, "MenuFocus")

}  // namespace game

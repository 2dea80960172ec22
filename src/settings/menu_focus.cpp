/*
 * Keeps an index into items, lights whatever that item resolves to and passes presses on to it.
 * on_frame turns keys, pad and stick into steps for move, which unlights the old target, looks for
 * the next item with something to press and lights that. light(true) saves the colours it replaces
 * and light(false) puts them back, so a focus change needs one call on each side of it.
 */
#include "settings/menu_focus.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/gui/ui_button.h"
#include "engine/gui/ui_label.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/text_mesh.h"

namespace game {

namespace {

bool takes_presses(hf::GameObject& o) { return o.get_component<hf::Collider>() || o.get_component<hf::UIButton>(); }

// What a press reaches: the item itself when it has a collider or is a UI button, else its
// shown child that is.
hf::GameObject* pressable(hf::GameObject* item) {
  if (!item || !item->active_in_hierarchy()) return nullptr;
  if (takes_presses(*item)) return item;
  for (auto& child : item->children())
    if (child->active_in_hierarchy() && takes_presses(*child)) return child.get();
  return nullptr;
}

// The shown labels of a UI item, at any depth (a bilingual caption's shown variant).
void shown_labels(hf::GameObject& o, std::vector<hf::UILabel*>& out) {
  if (!o.active_in_hierarchy()) return;
  if (auto* label = o.get_component<hf::UILabel>()) out.push_back(label);
  for (auto& child : o.children()) shown_labels(*child, out);
}

void press(hf::GameObject& target) {
  if (auto* button = target.get_component<hf::UIButton>()) {
    // A UI button takes the click alone; the pointer calls below are for other targets.
    if (button->interactable && button->is_active_and_enabled()) button->click();
    return;
  }
  // The components are gathered first so that the loops do not walk the target's own list while a
  // handler changes it. Each is checked again before its call, as an earlier handler may have
  // removed or disabled it.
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
  if (!on) {
    for (auto& [label, color] : lit_labels_)
      if (label) label->color = color;
    lit_labels_.clear();
  }
  hf::GameObject* target = focused();
  if (!target) return;
  if (!on) {
    if (auto* text = target->get_component<hf::TextMesh>()) text->color = unlit_;
    return;
  }
  if (auto* text = target->get_component<hf::TextMesh>()) {
    unlit_ = text->color;
    text->color = focusColor;
  }
  std::vector<hf::UILabel*> labels;
  shown_labels(*target, labels);
  for (hf::UILabel* label : labels) {
    lit_labels_.emplace_back(hf::Ref<hf::UILabel>(label), label->color);
    label->color = focusColor;
  }
}

void MenuFocus::move(int step) {
  if (items.empty()) return;
  light(false);
  int n = int(items.size());
  // With no focus yet, starting from -1 makes a step down land on item 0, and starting from 0
  // makes a step up land on n - 1.
  int at = focus_ < 0 ? (step > 0 ? -1 : 0) : focus_;
  for (int tries = 0; tries < n; ++tries) {
    // Adding n keeps the remainder from going negative: from 0, a step of -1 with four items gives
    // 3.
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
  // A stick held over steps once; it must be seen within 0.5 of the centre before it can step
  // again.
  stick_moved_ = stick_down || stick_up;
  if (in.key_down(hf::key_down_arrow) || in.pad_button_down("dpdown") || (stick_step && stick_down)) move(1);
  if (in.key_down(hf::key_up_arrow) || in.pad_button_down("dpup") || (stick_step && stick_up)) move(-1);
  bool enter = in.key_down(hf::key_return) || in.key_down(hf::key_keypad_enter) || in.pad_button_down("a");
  if (enter)
    if (hf::GameObject* target = focused()) press(*target);
}

void MenuFocus::on_disable() {
  // Comes before the reset, since with focus_ at -1 focused() returns nullptr and the text to
  // restore could not be found.
  light(false);
  focus_ = -1;
}

HF_COMPONENT(MenuFocus, "MenuFocus")

}  // namespace game

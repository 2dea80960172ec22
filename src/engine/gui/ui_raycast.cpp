#include "engine/gui/ui_raycast.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/gui/canvas.h"

namespace hf {

namespace {

void collect(const GameObject& o, std::vector<UIWidget*>& out) {
  if (!o.active_self()) return;
  for (UIWidget* w : o.get_components<UIWidget>())
    if (w->is_active_and_enabled()) out.push_back(w);
  for (auto& child : o.children())
    if (!child->get_component<Canvas>()) collect(*child, out);
}

}  // namespace

std::vector<UIWidget*> widgets_in_draw_order() {
  std::vector<UIWidget*> out;
  if (!Engine::exists() || !engine().has_scene()) return out;
  std::vector<Canvas*> canvases;
  for (Canvas* c : engine().find_all<Canvas>())
    if (c->is_active_and_enabled()) canvases.push_back(c);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
  for (Canvas* c : canvases) collect(c->object(), out);
  return out;
}

std::vector<UIHit> ui_raycast(Vec2 gui_point) {
  std::vector<UIHit> hits;
  std::vector<UIWidget*> widgets = widgets_in_draw_order();
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
    if ((*it)->raycast_target && (*it)->screen_rect().contains(gui_point))
      hits.push_back({*it, &(*it)->object()});
  return hits;
}

UIWidget* press_target_at(Vec2 gui_point) {
  std::vector<UIHit> hits = ui_raycast(gui_point);
  if (hits.empty()) return nullptr;
  for (GameObject* o = hits.front().object; o; o = o->parent()) {
    for (UIWidget* w : o->get_components<UIWidget>())
      if (w->takes_presses() && w->is_active_and_enabled()) return w;
    if (o->get_component<Canvas>()) break;
  }
  return nullptr;
}

void draw_widgets(DrawList2D& list) {
  int depth = list.depth();
  list.set_depth(UIWidget::kDepth);
  for (UIWidget* w : widgets_in_draw_order()) w->draw(list, w->screen_rect());
  list.set_depth(depth);
}

}  // namespace hf

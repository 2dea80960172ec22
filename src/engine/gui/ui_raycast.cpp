#include "engine/gui/ui_raycast.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/gui/canvas.h"
#include "engine/gui/ui_group.h"

namespace hf {

namespace {

// The canvas a widget draws on: the nearest one at or above its object.
const Canvas* canvas_of(const GameObject& o) {
  for (const GameObject* at = &o; at; at = at->parent())
    if (const Canvas* c = at->get_component<Canvas>()) return c;
  return nullptr;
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
  // Canvas by canvas in their order, each one's widgets in scene order.
  std::unordered_map<const Canvas*, size_t> rank;
  for (size_t i = 0; i < canvases.size(); ++i) rank.emplace(canvases[i], i);
  std::vector<std::pair<size_t, UIWidget*>> ranked;
  for (UIWidget* w : engine().find_all<UIWidget>()) {
    if (!w->is_active_and_enabled() || hidden_by_group(w->object())) continue;
    auto it = rank.find(canvas_of(w->object()));
    if (it != rank.end()) ranked.emplace_back(it->second, w);
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [r, w] : ranked) out.push_back(w);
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

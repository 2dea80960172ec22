#include "engine/gui/ui_raycast.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/gui/canvas.h"
#include "engine/gui/gui.h"
#include "engine/gui/ui_group.h"
#include "engine/gui/ui_rect.h"

namespace hf {

namespace {

// What the scene's UI is made of, found once while no component joins or leaves a class list
// and no object moves in the hierarchy: the canvases, and each widget with its canvas and the
// UIRects that place it. The GUI pass and the pointer tests of every frame read it; whether
// each part is switched on, the canvases' sort orders and the rectangles' fields are read
// afresh each time, as they change without the hierarchy noticing.
struct UiTree {
  struct Member {
    UIWidget* widget;
    const Canvas* canvas;
    std::vector<const UIRect*> rects;    // from the canvas down to the widget's own
    std::vector<const UIGroup*> groups;  // at or above the widget, up to its canvas
    bool hidden() const {
      return std::any_of(groups.begin(), groups.end(),
                         [](const UIGroup* g) { return g->is_active_and_enabled() && !g->shown(); });
    }
  };
  std::uint64_t scene = 0;
  unsigned long structure = 0;
  std::uint64_t classes = 0;
  std::vector<Canvas*> canvases;
  std::vector<Member> members;
};

// The canvas a widget draws on (the nearest one at or above its object), the UIRects between
// it and the widget, and the groups on the way (the canvas's own included).
UiTree::Member member_of(UIWidget& w) {
  UiTree::Member m{&w, nullptr, {}, {}};
  for (const GameObject* at = &w.object(); at; at = at->parent()) {
    for (const UIGroup* g : at->get_components<UIGroup>()) m.groups.push_back(g);
    if (const Canvas* c = at->get_component<Canvas>()) {
      m.canvas = c;
      break;
    }
    if (const UIRect* r = at->get_component<UIRect>()) m.rects.push_back(r);
  }
  std::reverse(m.rects.begin(), m.rects.end());
  return m;
}

const UiTree& ui_tree() {
  static UiTree tree;
  Scene& scene = engine().scene();
  ComponentIndex& index = scene.components();
  if (tree.scene == scene.serial() && tree.structure == scene.structure_version() &&
      tree.classes == index.class_changes())
    return tree;
  tree.canvases = engine().find_all<Canvas>();
  tree.members.clear();
  for (UIWidget* w : engine().find_all<UIWidget>()) tree.members.push_back(member_of(*w));
  // Finding them renumbers nothing that could change the key, so take it afterwards.
  tree.scene = scene.serial();
  tree.structure = scene.structure_version();
  tree.classes = index.class_changes();
  return tree;
}

Rect place(const UiTree::Member& m, Rect screen) {
  for (const UIRect* r : m.rects) screen = r->place_in(screen);
  return screen;
}

}  // namespace

std::vector<PlacedWidget> placed_widgets() {
  std::vector<PlacedWidget> out;
  if (!Engine::exists() || !engine().has_scene()) return out;
  const UiTree& tree = ui_tree();
  std::vector<const Canvas*> canvases;
  for (const Canvas* c : tree.canvases)
    if (c->is_active_and_enabled()) canvases.push_back(c);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
  // Canvas by canvas in their order, each one's widgets in scene order.
  std::vector<std::pair<size_t, const UiTree::Member*>> ranked;
  for (const UiTree::Member& m : tree.members) {
    if (!m.widget->is_active_and_enabled() || m.hidden()) continue;
    auto it = std::find(canvases.begin(), canvases.end(), m.canvas);
    if (it != canvases.end()) ranked.emplace_back(static_cast<size_t>(it - canvases.begin()), &m);
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  Rect screen{0, 0, float(gui::screen_width()), float(gui::screen_height())};
  out.reserve(ranked.size());
  for (auto& [rank, m] : ranked) out.push_back({m->widget, place(*m, screen)});
  return out;
}

std::vector<UIWidget*> widgets_in_draw_order() {
  std::vector<UIWidget*> out;
  for (const PlacedWidget& p : placed_widgets()) out.push_back(p.widget);
  return out;
}

std::vector<UIHit> ui_raycast(Vec2 gui_point) {
  std::vector<UIHit> hits;
  std::vector<PlacedWidget> widgets = placed_widgets();
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
    if (it->widget->raycast_target && it->rect.contains(gui_point))
      hits.push_back({it->widget, &it->widget->object()});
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
  for (const PlacedWidget& p : placed_widgets()) p.widget->draw(list, p.rect);
  list.set_depth(depth);
}

}  // namespace hf

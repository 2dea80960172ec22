/*
 * Draws immediate-mode controls into a draw list and detects clicks by testing pointers against
 * the rectangles passed in, so no control objects are kept. The functions share one static pass
 * state: begin_pass sets the list and the pointers, begin_component resets colour, depth and skin,
 * and end_pass lets the list go. Outside a pass the drawing calls do nothing and a button reports
 * no click. The button rectangles gathered during a pass answer press tests once that pass has
 * ended.
 */
#include "engine/gui/gui.h"

#include <map>

#include "engine/gui/text_painter.h"
#include "engine/gui/ui_raycast.h"
#include "engine/input/input.h"

namespace hf::gui {

namespace {

struct Pass {
  DrawList2D* list = nullptr;
  std::vector<GuiPointer> pointers;
  std::map<std::int64_t, Vec2> pressed_at;  // where each pointer now held went down
  std::vector<Rect> buttons;       // drawn in this pass
  std::vector<Rect> last_buttons;  // drawn in the last finished pass
  Color color = Color::white();
  int depth = 0;
  const GuiSkin* skin = nullptr;
};

Pass& pass() {
  static Pass p;
  return p;
}

// Both colours are clamped before they are multiplied, so a component of 1.5 tinted by 0.5 gives
// 0.5, not 0.75.
Color tinted(Color c) {
  Color t = pass().color.clamped();
  c = c.clamped();
  return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

void draw_background(const Rect& rect, Color background) {
  if (background.a > 0) pass().list->add_rect(rect, tinted(background));
}

// Looks at where the pointer went down, not where it is now, so a press dragged in from elsewhere
// neither holds nor clicks a button.
bool pressed_inside(const GuiPointer& p, const Rect& rect) {
  auto it = pass().pressed_at.find(p.id);
  return it != pass().pressed_at.end() && rect.contains(it->second);
}

}  // namespace

void label(const Rect& rect, std::string_view text) { label(rect, text, skin().label); }

void label(const Rect& rect, std::string_view text, const GuiStyle& style) {
  if (!pass().list) return;
  draw_text(*pass().list, rect, text, style, pass().color);
}

void box(const Rect& rect, std::string_view text) { box(rect, text, skin().box); }

void box(const Rect& rect, std::string_view text, const GuiStyle& style) {
  if (!pass().list) return;
  draw_background(rect, style.background);
  draw_text(*pass().list, rect, text, style, pass().color);
}

bool button(const Rect& rect, std::string_view text) { return button(rect, text, skin().button); }

bool button(const Rect& rect, std::string_view text, const GuiStyle& style) {
  Pass& p = pass();
  if (!p.list) return false;
  p.buttons.push_back(rect);
  bool clicked = false, held = false, hovered = false;
  for (const GuiPointer& ptr : p.pointers) {
    bool inside = rect.contains(ptr.position);
    if (ptr.id == Input::mouse_finger_id && inside) hovered = true;
    if (!inside || !pressed_inside(ptr, rect)) continue;
    if (ptr.held) held = true;
    if (ptr.up && !ptr.cancelled) clicked = true;
  }
  // Held wins over hovered, and a state whose background is fully transparent falls through to the
  // next, so a style that sets neither keeps its normal background.
  Color background = held && style.active_background.a > 0  ? style.active_background
                     : hovered && style.hover_background.a > 0 ? style.hover_background
                                                               : style.background;
  draw_background(rect, background);
  draw_text(*p.list, rect, text, style, p.color);
  return clicked;
}

void draw_texture(const Rect& rect, std::shared_ptr<const Texture> texture) {
  if (!pass().list || !texture) return;
  pass().list->add_image(rect, TextureHandle::of(std::move(texture)), tinted(Color::white()));
}

void set_color(Color color) { pass().color = color; }
Color color() { return pass().color; }

void set_depth(int depth) {
  pass().depth = depth;
  if (pass().list) pass().list->set_depth(depth);
}
int depth() { return pass().depth; }

void set_skin(const GuiSkin* skin) { pass().skin = skin; }
const GuiSkin& skin() { return pass().skin ? *pass().skin : GuiSkin::default_skin(); }

int screen_width() { return input().screen_width(); }
int screen_height() { return input().screen_height(); }

bool takes_press_at(Vec2 gui_point) {
  // Uses the finished pass's rectangles because the current list is emptied when a pass begins and
  // fills only as buttons are drawn.
  for (const Rect& r : pass().last_buttons)
    if (r.contains(gui_point)) return true;
  return !ui_raycast(gui_point).empty();
}

bool pointer_consumed() {
  return takes_press_at(to_gui_point(input().pointer_position(), input().screen_height()));
}

void begin_pass(DrawList2D& list, std::vector<GuiPointer> pointers) {
  Pass& p = pass();
  p.list = &list;
  // A press position must outlive the frame of the release, since button needs it to recognise the
  // click. It is forgotten once the pointer is neither held nor up, or is no longer listed.
  std::erase_if(p.pressed_at, [&](const auto& entry) {
    for (const GuiPointer& ptr : pointers)
      if (ptr.id == entry.first) return !ptr.held && !ptr.up;
    return true;
  });
  for (const GuiPointer& ptr : pointers)
    if (ptr.down) p.pressed_at[ptr.id] = ptr.position;
  p.pointers = std::move(pointers);
  p.buttons.clear();
  // Comes after the list is set, so that the depth reset reaches the list as well.
  begin_component();
}

void begin_component() {
  pass().color = Color::white();
  pass().skin = nullptr;
  set_depth(0);
}

void end_pass() {
  Pass& p = pass();
  p.last_buttons = std::move(p.buttons);
  p.buttons.clear();
  p.list = nullptr;
  begin_component();
}

}  // namespace hf::gui

#pragma once
// The immediate-mode GUI. Components draw from on_gui, once a frame:
//
//   void on_gui() override {
//     gui::set_color({1, 1, 1, alpha});
//     gui::set_depth(-1000);
//     gui::draw_texture({0, 0, float(gui::screen_width()), float(gui::screen_height())}, tex);
//   }
//
// Rectangles are pixels from the top left of the screen. Colour, depth and skin belong to
// one component's pass: each component starts with white, depth 0 and the default skin.
// A lower depth is drawn on top. Texts take the <b> tags and "\n" line breaks.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/gui/gui_pointer.h"
#include "engine/gui/gui_skin.h"
#include "engine/render/draw2d.h"

namespace hf {
class Texture;
}

namespace hf::gui {

// ---- drawing ----
void label(const Rect& rect, std::string_view text);
void label(const Rect& rect, std::string_view text, const GuiStyle& style);
// A label on the style's background (the skin's box by default).
void box(const Rect& rect, std::string_view text);
void box(const Rect& rect, std::string_view text, const GuiStyle& style);
// True in the pass in which a pointer that went down inside the button is let go inside it,
// by mouse or by touch.
bool button(const Rect& rect, std::string_view text);
bool button(const Rect& rect, std::string_view text, const GuiStyle& style);
// The texture stretched over the rectangle, tinted by the GUI colour; none draws nothing.
void draw_texture(const Rect& rect, std::shared_ptr<const Texture> texture);

// ---- this component's pass ----
void set_color(Color color);  // multiplies everything drawn after it, alpha included
Color color();
void set_depth(int depth);  // lower is on top
int depth();
void set_skin(const GuiSkin* skin);  // nullptr: the default skin
const GuiSkin& skin();

int screen_width();
int screen_height();

// ---- the pointer and the 3D world ----
// A press at this GUI point belongs to the GUI (a button drawn in the last pass or a
// widget that catches the pointer lies under it), so picking leaves 3D objects alone.
bool takes_press_at(Vec2 gui_point);
// The same at the mouse pointer's position.
bool pointer_consumed();

// ---- driving the pass (the GUI system does this; tests may too) ----
void begin_pass(DrawList2D& list, std::vector<GuiPointer> pointers);
void begin_component();  // resets colour, depth and skin
void end_pass();

}  // namespace hf::gui

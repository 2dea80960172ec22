#pragma once
// Puts a GUI text into a rectangle: rich-text runs laid out with the style's font size and
// wrapping inside the padding, the block placed by the style's alignment, each line aligned
// on its own, glyphs on whole pixels.
#include <string_view>

#include "engine/gui/gui_style.h"
#include "engine/render/draw2d.h"

namespace hf {

// Draws `text` into `list`; `tint` multiplies the style's text colour (clamped to 0..1).
void draw_text(DrawList2D& list, const Rect& rect, std::string_view text, const GuiStyle& style,
               Color tint = Color::white());

}  // namespace hf

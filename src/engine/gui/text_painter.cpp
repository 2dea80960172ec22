/*
 * Draws a string in a GUI style. The style picks a run maker, the layout cache turns the runs into
 * placed glyphs, and draw_text shifts those to the aligned position and adds them to the 2D list.
 * The list's clip is put back as it was found.
 */
#include "engine/gui/text_painter.h"

#include <cmath>

#include "engine/gui/rich_text.h"
#include "engine/render/font.h"
#include "engine/render/text_layout_cache.h"

namespace hf {

namespace {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

std::vector<TextRun> all_bold(std::vector<TextRun> runs) {
  for (auto& r : runs) r.bold = true;
  return runs;
}

// How a style splits its text into runs: markup or not, and all of it bold or not.
TextRunMaker runs_maker(bool rich, bool bold) {
  // The unary plus turns each lambda into a plain function pointer, so both branches of the
  // conditional have one type.
  if (rich)
    return bold ? +[](std::string_view t) { return all_bold(parse_rich_text(t)); }
                : +[](std::string_view t) { return parse_rich_text(t); };
  return bold ? &bold_run : &plain_run;
}

// Part 0 is the start, 1 the middle, anything else the end: with start 10, room 100 and 40 used,
// these give 10, 40 and 70.
float aligned(int part, float start, float room, float used) {
  return part == 0 ? start : part == 1 ? start + (room - used) * 0.5f : start + room - used;
}

}  // namespace

void draw_text(DrawList2D& list, const Rect& rect, std::string_view text, const GuiStyle& style,
               Color tint) {
  if (text.empty()) return;
  Rect inner{rect.x + style.padding, rect.y + style.padding, rect.width - 2 * style.padding,
             rect.height - 2 * style.padding};
  int size = style.font_size > 0 ? style.font_size : GuiStyle::kDefaultFontSize;
  // A wrap width of 0 stands for no wrapping, so a wrapped text in a rectangle smaller than its
  // padding gets a width of 1 instead.
  std::shared_ptr<const TextLayout> laid_out =
      cached_layout(default_typeface(), text, runs_maker(style.rich_text, style.bold), size,
                    style.word_wrap ? std::max(inner.width, 1.0f) : 0.0f);
  const TextLayout& layout = *laid_out;

  Color color = multiply(style.text_color.clamped(), tint.clamped());
  if (color.a <= 0) return;
  // Remembered before the style may replace it, so that what is drawn after this text keeps its
  // own clip.
  std::optional<Rect> outer_clip = list.clip();
  if (style.clip) list.set_clip(rect);
  float top = aligned(vertical_part(style.alignment), inner.y, inner.height, layout.height);
  for (const TextLine& line : layout.lines) {
    float left = aligned(horizontal_part(style.alignment), inner.x, inner.width, line.width);
    for (const PlacedGlyph& g : line.glyphs) {
      // Glyphs without a width, such as blanks, have nothing to draw.
      if (g.glyph->size.x <= 0) continue;
      Vec2 at{std::round(left + g.pen.x + g.glyph->bearing.x),
              std::round(top + g.pen.y + g.glyph->bearing.y)};
      list.add_glyph({at.x, at.y, g.glyph->size.x, g.glyph->size.y}, g.font->atlas(),
                     g.glyph->texel_min, g.glyph->texel_max, color);
    }
  }
  list.set_clip(outer_clip);
}

}  // namespace hf

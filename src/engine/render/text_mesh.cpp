/*
 * Turns a string and its style into textured quads in the object's plane, measured in metres.
 * geometry() compares the current fields with those of the last layout and calls lay_out() only on
 * a difference; lay_out() takes a cached pixel layout at a fixed raster size, then applies
 * spacing, alignment, anchor and scale itself.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>

#include "engine/render/font.h"
#include "engine/render/text_layout_cache.h"

namespace hf {

namespace {

// Glyphs are rasterised this large and scaled down, so 3D text stays sharp up close.
constexpr int kRasterSize = 64;

}  // namespace

// Every field that lay_out() reads must be compared here and stored in Style, or a change to it
// would leave old quads showing. The colour is left out because the quads do not depend on it.
bool TextMesh::laid_out_as(const Style& s) const {
  return s.text == text && s.character_size == character_size && s.line_spacing == line_spacing &&
         s.font_size == font_size && s.anchor == anchor && s.alignment == alignment && s.bold == bold;
}

const TextGeometry& TextMesh::geometry() const {
  // Comparing the style costs less than laying the text out again; a sign, a button or a
  // countdown changes far less often than it is drawn.
  if (laid_out_ && laid_out_as(*laid_out_)) return geometry_;
  geometry_ = lay_out();
  laid_out_ = Style{text, character_size, line_spacing, font_size, anchor, alignment, bold};
  return geometry_;
}

TextGeometry TextMesh::lay_out() const {
  TextGeometry out;
  const Typeface& typeface = default_typeface();
  Font& font = typeface.face(bold);
  out.atlas = &font.atlas();
  std::shared_ptr<const TextLayout> laid_out =
      cached_layout(typeface, text, bold ? &bold_run : &plain_run, kRasterSize);
  const TextLayout& layout = *laid_out;
  FontMetrics metrics = font.metrics(kRasterSize);

  int size = font_size > 0 ? font_size : default_font_size;
  float line_height = metrics.line_height > 0 ? metrics.line_height : float(kRasterSize);
  float metres_per_pixel = size * character_size / 10.f / line_height;

  float spacing = line_spacing;
  // The first line counts in full and spacing stretches only the steps after it: three lines at
  // spacing 1.5 are 4 line heights tall.
  float height = layout.lines.empty() ? 0.f : line_height * (1 + spacing * (layout.lines.size() - 1));
  // Relies on the enum running row by row, three to a row: lower_center is 7, so column 1, row 2,
  // and the origin is half the width across and the full height down.
  int column = static_cast<int>(anchor) % 3;
  int row = static_cast<int>(anchor) / 3;
  Vec2 origin{layout.width * column / 2.f, height * row / 2.f};  // in layout pixels, y down

  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    // Alignment counts 0, 1, 2 halves of the slack: a 60-pixel line in a 100-pixel block shifts by
    // 0, 20 or 40.
    float shift = (layout.width - line.width) * static_cast<int>(alignment) / 2.f;
    float baseline = metrics.ascent + line_height * spacing * float(i);
    for (const PlacedGlyph& g : line.glyphs) {
      if (!g.glyph || g.glyph->size.x <= 0 || g.glyph->size.y <= 0) continue;
      // The pen's height is taken relative to its line's cached baseline, then moved to the
      // baseline worked out with this text's spacing.
      Vec2 top_left{g.pen.x + shift + g.glyph->bearing.x,
                    baseline + (g.pen.y - line.baseline) + g.glyph->bearing.y};
      Vec2 bottom_right = top_left + g.glyph->size;
      TextQuad q;
      // Layout y runs down and object y up, so the glyph's bottom edge gives the quad's minimum.
      q.min = Vec2{top_left.x - origin.x, origin.y - bottom_right.y} * metres_per_pixel;
      q.max = Vec2{bottom_right.x - origin.x, origin.y - top_left.y} * metres_per_pixel;
      q.uv_min = g.glyph->texel_min;
      q.uv_max = g.glyph->texel_max;
      out.quads.push_back(q);
    }
  }
  out.min = Vec2{-origin.x, origin.y - height} * metres_per_pixel;
  out.max = Vec2{layout.width - origin.x, origin.y} * metres_per_pixel;
  return out;
}

void TextMesh::describe(Describe<TextMesh>& d) {
  d.field("text", &TextMesh::text);
  d.field("color", &TextMesh::color);
  d.field("character_size", &TextMesh::character_size).above(0);
  d.field("font_size", &TextMesh::font_size).min(0);  // 0: the default
  d.field("line_spacing", &TextMesh::line_spacing);
  d.field("anchor", &TextMesh::anchor);
  d.field("alignment", &TextMesh::alignment);
  d.field("bold", &TextMesh::bold);
}

HF_COMPONENT(TextMesh, "TextMesh")

}  // namespace hf

#pragma once
// 3D text: signs, menu buttons, the bomb's countdown. The text lies in the object's XY plane,
// reading along +X, and is seen from its -Z side (by a camera looking along +Z at it); it is
// drawn from both sides. Drawn with the game's font (DejaVu Sans, Latin and Cyrillic).
//
// Size: a line is font_size x character_size / 10 metres from baseline to baseline, so the
// default 13 px font at character size 0.1 makes text 13 cm tall. `anchor` says which point of
// the text block sits at the object's origin; `alignment` lines up the lines within it.
// To make a text clickable, give its object a BoxCollider.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace hf {

class GlyphAtlas;

enum class TextAnchor {
  upper_left, upper_center, upper_right,
  middle_left, middle_center, middle_right,
  lower_left, lower_center, lower_right,
};

enum class TextAlignment { left, center, right };

template <>
struct EnumNames<TextAnchor> {
  static constexpr std::pair<TextAnchor, const char*> table[] = {
      {TextAnchor::upper_left, "upper_left"},     {TextAnchor::upper_center, "upper_center"},
      {TextAnchor::upper_right, "upper_right"},   {TextAnchor::middle_left, "middle_left"},
      {TextAnchor::middle_center, "middle_center"}, {TextAnchor::middle_right, "middle_right"},
      {TextAnchor::lower_left, "lower_left"},     {TextAnchor::lower_center, "lower_center"},
      {TextAnchor::lower_right, "lower_right"}};
};

template <>
struct EnumNames<TextAlignment> {
  static constexpr std::pair<TextAlignment, const char*> table[] = {
      {TextAlignment::left, "left"}, {TextAlignment::center, "center"}, {TextAlignment::right, "right"}};
};

// One glyph of laid-out 3D text, in the object's own space (metres, y up).
struct TextQuad {
  Vec2 min{0, 0}, max{0, 0};
  Vec2 uv_min{0, 0}, uv_max{0, 0};  // atlas texels, top-left origin
};

struct TextGeometry {
  const GlyphAtlas* atlas = nullptr;
  std::vector<TextQuad> quads;
  Vec2 min{0, 0}, max{0, 0};  // the text block
};

class TextMesh : public Component {
 public:
  static constexpr int default_font_size = 13;

  std::string text;
  Color color = Color::white();
  float character_size = 1;
  int font_size = 0;  // 0: the default size
  float line_spacing = 1;
  TextAnchor anchor = TextAnchor::upper_left;
  TextAlignment alignment = TextAlignment::left;
  bool bold = false;

  // The text laid out in the object's own space, kept until the text or its style changes.
  // Needs no GL context.
  const TextGeometry& geometry() const;

  static void describe(Describe<TextMesh>& d);

 private:
  // What the kept geometry was laid out from.
  struct Style {
    std::string text;
    float character_size, line_spacing;
    int font_size;
    TextAnchor anchor;
    TextAlignment alignment;
    bool bold;
  };
  bool laid_out_as(const Style& s) const;
  TextGeometry lay_out() const;
  mutable std::optional<Style> laid_out_;
  mutable TextGeometry geometry_;
};

}  // namespace hf

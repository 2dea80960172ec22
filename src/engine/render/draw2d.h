#pragma once
// The screen's 2D draw list: what the immediate-mode GUI and the UI widgets draw each frame,
// and what the renderer paints over the 3D image before the frame is shown.
//
// Coordinates are pixels with the origin at the top left of the drawing surface. Every item
// is a run of textured, coloured quads sampling one source (a solid white texel, a texture
// asset or a font's glyph atlas) with an optional clip rectangle. Items carry a GUI depth:
// a lower depth is drawn on top, that is later; equal depths keep their submission order.
//
// The list is filled between the GUI pass's begin and end; the renderer reads `batches()`
// after the pass, in the same frame, and must not keep pointers past the next `clear()`.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/maths.h"

namespace hf {

class Texture;     // an image asset (render/texture.h)
class GlyphAtlas;  // a font's glyph atlas (render/font.h)

// What a quad samples. `white` is a single white texel (solid rectangles); `texture` is an
// image asset, kept alive by the handle until the list is cleared; `atlas` is a glyph atlas
// (one channel, R8: coverage to be used as alpha), re-uploaded whenever its version changes.
struct TextureHandle {
  enum class Kind : std::uint8_t { white, texture, atlas };
  Kind kind = Kind::white;
  std::shared_ptr<const Texture> texture;
  const GlyphAtlas* atlas = nullptr;

  static TextureHandle white() { return {}; }
  static TextureHandle of(std::shared_ptr<const Texture> t) {
    return t ? TextureHandle{Kind::texture, std::move(t), nullptr} : TextureHandle{};
  }
  static TextureHandle of(const GlyphAtlas& a) { return {Kind::atlas, nullptr, &a}; }
  bool operator==(const TextureHandle& o) const {
    return kind == o.kind && texture == o.texture && atlas == o.atlas;
  }
};

// One quad: a screen rectangle, the matching rectangle of the source in normalised texture
// coordinates (0,0 top left of the image, 1,1 bottom right) and a colour that multiplies
// the sampled texel. Colours are already in 0..1.
struct Quad2D {
  Rect rect;
  Vec2 uv_min{0, 0};
  Vec2 uv_max{1, 1};
  Color color;
};

// A run of quads the renderer can draw with one texture bind and one scissor setting.
struct DrawBatch2D {
  TextureHandle source;
  std::optional<Rect> clip;  // pixels, top-left origin; none draws unclipped
  std::vector<Quad2D> quads;
};

class DrawList2D {
 public:
  void clear();

  // Everything drawn until the next call goes at this GUI depth (0 when cleared).
  void set_depth(int depth) { depth_ = depth; }
  int depth() const { return depth_; }
  // Clips what follows to `clip` (screen pixels); nullopt stops clipping.
  void set_clip(std::optional<Rect> clip) { clip_ = clip; }
  const std::optional<Rect>& clip() const { return clip_; }

  void add_rect(const Rect& rect, Color color);
  void add_image(const Rect& rect, const TextureHandle& source, Color color,
                 Vec2 uv_min = {0, 0}, Vec2 uv_max = {1, 1});
  // A glyph quad: `texel_min`/`texel_max` are in atlas pixels, so the atlas may grow while
  // the list is being filled; `batches()` turns them into normalised coordinates.
  void add_glyph(const Rect& rect, const GlyphAtlas& atlas, Vec2 texel_min, Vec2 texel_max,
                 Color color);

  // The list in drawing order (back to front): by depth from highest to lowest, then in
  // submission order; neighbouring quads with the same source and clip share a batch.
  std::vector<DrawBatch2D> batches() const;

  bool empty() const { return items_.empty(); }
  size_t quad_count() const { return items_.size(); }

 private:
  struct Item {
    int depth;
    TextureHandle source;
    std::optional<Rect> clip;
    Quad2D quad;
    bool texel_uv;  // glyph quads: uv in atlas pixels until batched
  };
  std::vector<Item> items_;
  int depth_ = 0;
  std::optional<Rect> clip_;
};

// The one screen list of the running game: the GUI fills it, the renderer draws it.
DrawList2D& screen_draw_list();

// Whether a press at `input_position` (pixels from the bottom left, as hf::input() reports
// the pointer and touches) lands on the 2D layer (a GUI button drawn in the last pass, or a
// UI widget that catches the pointer), so that picking leaves the 3D world behind it alone.
// The GUI system installs the test, taking GUI points (from the top left); with none
// installed nothing is taken.
bool screen_takes_press(Vec2 input_position);
void set_screen_press_test(std::function<bool(Vec2 gui_point)> test);

}  // namespace hf

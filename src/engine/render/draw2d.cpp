/*
 * Collects the frame's 2D quads, each stamped with the depth and clip in force when it was added,
 * and turns them into sorted batches on request. The screen list and the press test are single
 * shared instances, created on first use.
 */
#include "engine/render/draw2d.h"

#include <algorithm>
#include <numeric>

#include "engine/input/input.h"
#include "engine/render/font.h"

namespace hf {

// Depth and clip are reset too, so one frame's last settings don't carry into the next.
void DrawList2D::clear() {
  items_.clear();
  depth_ = 0;
  clip_.reset();
}

void DrawList2D::add_rect(const Rect& rect, Color color) {
  items_.push_back({depth_, TextureHandle::white(), clip_, {rect, {0, 0}, {1, 1}, color}, false});
}

void DrawList2D::add_image(const Rect& rect, const TextureHandle& source, Color color,
                           Vec2 uv_min, Vec2 uv_max) {
  items_.push_back({depth_, source, clip_, {rect, uv_min, uv_max, color}, false});
}

void DrawList2D::add_glyph(const Rect& rect, const GlyphAtlas& atlas, Vec2 texel_min,
                           Vec2 texel_max, Color color) {
  items_.push_back(
      {depth_, TextureHandle::of(atlas), clip_, {rect, texel_min, texel_max, color}, true});
}

// Sorts indices instead of the items, leaving the list in submission order. The stable sort is
// what keeps equal depths in that order.
std::vector<DrawBatch2D> DrawList2D::batches() const {
  std::vector<size_t> order(items_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Deeper items first, so that the lowest depth ends up on top.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return items_[a].depth > items_[b].depth; });

  std::vector<DrawBatch2D> out;
  for (size_t i : order) {
    const Item& item = items_[i];
    // Works on a copy, so calling this again doesn't divide the glyph coordinates a second time.
    Quad2D quad = item.quad;
    if (item.texel_uv) {
      Vec2 size{float(item.source.atlas->width()), float(item.source.atlas->height())};
      quad.uv_min /= size;
      quad.uv_max /= size;
    }
    // Only the latest batch may grow: sources A, B, A give three batches, since merging the two A
    // runs would change what is painted over what.
    if (out.empty() || !(out.back().source == item.source) || out.back().clip != item.clip)
      out.push_back({item.source, item.clip, {}});
    out.back().quads.push_back(quad);
  }
  return out;
}

DrawList2D& screen_draw_list() {
  static DrawList2D list;
  return list;
}

namespace {
std::function<bool(Vec2)>& press_test() {
  static std::function<bool(Vec2)> test;
  return test;
}
}  // namespace

// Flips y from bottom-left to top-left origin: on a 720-pixel-high screen, input y 100 becomes GUI
// y 620.
bool screen_takes_press(Vec2 input_position) {
  auto& test = press_test();
  return test && test({input_position.x, float(input().screen_height()) - input_position.y});
}

// Replaces the previous test; an empty function removes it, and presses then go through to the
// world.
void set_screen_press_test(std::function<bool(Vec2)> test) { press_test() = std::move(test); }

}  // namespace hf

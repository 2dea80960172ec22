/*
 * Stores a grid of heights as given and turns it into a single heightfield piece whenever the
 * pieces are asked for.
 */
#include "engine/physics/heightfield_collider.h"

#include <algorithm>

namespace hf {

void HeightfieldCollider::set_grid(int columns, int rows, Vec2 spacing, std::vector<float> heights) {
  columns_ = columns;
  rows_ = rows;
  spacing_ = spacing;
  heights_ = std::move(heights);
  shape_changed();
}

std::vector<ShapePiece> HeightfieldCollider::make_pieces(Vec3 scale) const {
  // Sizes are checked here rather than in set_grid: a grid without a full cell, or with the wrong
  // number of heights, yields no pieces.
  if (columns_ < 2 || rows_ < 2 || heights_.size() != size_t(columns_) * size_t(rows_)) return {};
  auto [low, high] = std::minmax_element(heights_.begin(), heights_.end());
  // Heights are stored about their middle: 0 to 4 at scale 1 become -2 to 2, with the piece's
  // centre raised by 2.
  float middle = (*low + *high) * 0.5f * scale.y;
  auto grid = std::make_shared<HeightGrid>();
  grid->columns = columns_;
  grid->rows = rows_;
  grid->spacing = glm::abs(spacing_ * Vec2{scale.x, scale.z});
  grid->heights.reserve(heights_.size());
  for (float h : heights_) grid->heights.push_back(h * scale.y - middle);
  ShapePiece piece;
  piece.kind = ShapePiece::Kind::heightfield;
  piece.center = {0, middle, 0};
  Vec2 half = grid->half_size();
  piece.half_extents = {half.x, std::abs(*high - *low) * 0.5f * std::abs(scale.y), half.y};
  piece.grid = std::move(grid);
  return {piece};
}

void HeightfieldCollider::describe(Describe<HeightfieldCollider>& d) { describe_collider(d); }

HF_COMPONENT(HeightfieldCollider, "HeightfieldCollider")

}  // namespace hf

/*
 * Joins the four recipe families into one list, built on the first call and shared by later ones;
 * its order is that of the README table.
 */
#include "texture_set.h"

namespace texgen {

Rgb operator*(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }
Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
// t is not clamped: values outside 0..1 extrapolate.
Rgb lerp(Rgb a, Rgb b, float t) { return a * (1 - t) + b * t; }

const std::vector<TextureRecipe>& texture_set() {
  static const std::vector<TextureRecipe> set = [] {
    std::vector<TextureRecipe> all;
    for (auto family : {wood_and_cloth, walls, floors, outdoors})
      for (TextureRecipe& r : family()) all.push_back(std::move(r));
    return all;
  }();
  return set;
}

}  // namespace texgen

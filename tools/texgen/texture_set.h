#pragma once
// The kit's texture sets: what each one is and how a point of it looks. A set is an albedo
// map, a normal map made from its height and a roughness map; the sky is a picture alone.
#include <functional>
#include <string>
#include <vector>

namespace texgen {

struct Rgb {
  float r, g, b;
};
Rgb operator*(Rgb c, float k);
Rgb operator+(Rgb a, Rgb b);
Rgb lerp(Rgb a, Rgb b, float t);

// One point of a surface: its colour, its height (0..1, for the normal map; higher is
// nearer the viewer) and its roughness (0 polished .. 1 matte).
struct Surface {
  Rgb albedo;
  float height = 0.5f;
  float roughness = 0.8f;
};

struct TextureRecipe {
  std::string name;  // file stem: NAME.png, NAME_normal.png, NAME_rough.png
  std::string what;
  int width = 256, height = 256;
  float bump = 2;        // how steep the height reads in the normal map
  bool maps = true;      // false: the albedo alone (the sky)
  std::function<Surface(float u, float v)> at;  // u right, v down, both 0..1
};

const std::vector<TextureRecipe>& texture_set();

// The recipes, by family.
std::vector<TextureRecipe> wood_and_cloth();
std::vector<TextureRecipe> walls();
std::vector<TextureRecipe> floors();
std::vector<TextureRecipe> outdoors();

}  // namespace texgen

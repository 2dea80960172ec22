#pragma once
// A camera: draws what its culling mask lets through into its viewport. Every enabled camera
// draws each frame, lowest depth first, so a higher depth paints over a lower one (HUD and
// menu cameras usually clear depth only and sit above the player's camera).
//
// Cameras look along their object's +Z with +Y up. Screen points are pixels of the drawing
// surface with the origin at the bottom left; the viewport is a rectangle of the surface in
// 0..1 fractions, also from the bottom left.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace hf {

enum class CameraClear { skybox, solid_color, depth, nothing };

template <>
struct EnumNames<CameraClear> {
  static constexpr std::pair<CameraClear, const char*> table[] = {
      {CameraClear::skybox, "skybox"},
      {CameraClear::solid_color, "solid_color"},
      {CameraClear::depth, "depth"},
      {CameraClear::nothing, "nothing"}};
};

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 at(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  float depth = 0;
  LayerMask culling_mask = LayerMask::all();
  Rect viewport{0, 0, 1, 1};
  float field_of_view = 60;  // degrees, vertical
  float near_clip = 0.3f;
  float far_clip = 1000;
  CameraClear clear = CameraClear::skybox;
  Color background{0.05f, 0.06f, 0.08f, 1};  // the solid colour, and the sky's zenith

  // The viewport in surface pixels (origin bottom left).
  Rect pixel_rect() const;
  float aspect() const;
  // World to view (looking down -Z for OpenGL) and view to clip space.
  Mat4 view_matrix() const;
  Mat4 projection_matrix() const;

  // A ray from the near plane through a screen point.
  Ray screen_point_to_ray(Vec2 screen_point) const;
  // Where a world point appears: x, y in screen pixels, z its distance in front of the camera
  // (negative behind it).
  Vec3 world_to_screen_point(Vec3 world) const;
  bool sees_layer(int layer) const { return culling_mask.has(layer); }

  // The first enabled camera whose object is tagged "MainCamera"; nullptr when there is none.
  static Camera* main();
  // Every enabled camera on an active object, lowest depth first (ties keep scene order).
  static std::vector<Camera*> all_in_depth_order();

  static void describe(Describe<Camera>& d);
};

}  // namespace hf

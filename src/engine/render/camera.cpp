/*
 * Turns a camera's transform, viewport and lens fields into matrices, and maps points between the
 * screen and the world with them. Both mappings go through pixel_rect, view_matrix and
 * projection_matrix, so they agree with each other and follow changes to the fields or the surface
 * size at once, as nothing is cached. The static lookups search the running engine's cameras and
 * come back empty when no engine exists.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"

namespace hf {

// Clamps the edges rather than the size, so a viewport hanging off the surface is cut, not
// shifted: x -0.5 with width 1 covers 0 to 0.5. One wholly outside ends up with zero size.
Rect Camera::pixel_rect() const {
  float w = float(Screen::width()), h = float(Screen::height());
  float x0 = std::clamp(viewport.x, 0.f, 1.f), y0 = std::clamp(viewport.y, 0.f, 1.f);
  float x1 = std::clamp(viewport.x + viewport.width, 0.f, 1.f);
  float y1 = std::clamp(viewport.y + viewport.height, 0.f, 1.f);
  return {x0 * w, y0 * h, std::max(x1 - x0, 0.f) * w, std::max(y1 - y0, 0.f) * h};
}

float Camera::aspect() const {
  Rect r = pixel_rect();
  return r.height > 0 ? r.width / r.height : 1.f;
}

// Built from position and rotation only, so the object's scale never distorts the view.
Mat4 Camera::view_matrix() const {
  const Transform& t = transform();
  Mat4 camera_to_world = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  // OpenGL looks down -Z; the world's cameras look along +Z.
  return glm::scale(Mat4(1), Vec3{1, 1, -1}) * glm::inverse(camera_to_world);
}

// Forces usable values whatever the fields hold: near is at least 0.001 and far lies beyond it, so
// near 5 with far 2 gives a far plane of 5.001.
Mat4 Camera::projection_matrix() const {
  float n = std::max(near_clip, 0.001f);
  float f = std::max(far_clip, n + 0.001f);
  return glm::perspective(glm::radians(std::clamp(field_of_view, 1.f, 179.f)), aspect(), n, f);
}

Ray Camera::screen_point_to_ray(Vec2 p) const {
  Rect r = pixel_rect();
  // A viewport without width or height falls back to the centre, avoiding a division by zero.
  Vec2 ndc{r.width > 0 ? (p.x - r.x) / r.width * 2 - 1 : 0,
           r.height > 0 ? (p.y - r.y) / r.height * 2 - 1 : 0};
  Mat4 inv = glm::inverse(projection_matrix() * view_matrix());
  // Depth -1 is the near plane and 1 the far plane in OpenGL clip space; dividing by w undoes the
  // perspective.
  Vec4 near4 = inv * Vec4{ndc, -1, 1};
  Vec4 far4 = inv * Vec4{ndc, 1, 1};
  Vec3 near_point = Vec3(near4) / near4.w;
  Vec3 far_point = Vec3(far4) / far4.w;
  return {near_point, glm::normalize(far_point - near_point)};
}

Vec3 Camera::world_to_screen_point(Vec3 world) const {
  Vec4 clip = projection_matrix() * view_matrix() * Vec4{world, 1};
  Rect r = pixel_rect();
  // Measured along the view direction, not as a straight line to the point. Callers need its sign,
  // because points behind the camera still get x and y, mirrored by the negative w.
  float distance = glm::dot(world - transform().position(), transform().forward());
  // A point level with the camera has no projection, so the viewport's centre stands in for it.
  if (std::abs(clip.w) < 1e-6f) return {r.x + r.width / 2, r.y + r.height / 2, distance};
  Vec2 ndc = Vec2(clip) / clip.w;
  return {r.x + (ndc.x + 1) / 2 * r.width, r.y + (ndc.y + 1) / 2 * r.height, distance};
}

Camera* Camera::main() {
  if (!Engine::exists()) return nullptr;
  for (Camera* c : Engine::current().find_all<Camera>())
    if (c->enabled() && c->object().compare_tag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::all_in_depth_order() {
  std::vector<Camera*> out;
  if (!Engine::exists()) return out;
  for (Camera* c : Engine::current().find_all<Camera>())
    if (c->enabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

void Camera::describe(Describe<Camera>& d) {
  d.field("depth", &Camera::depth);
  d.field("culling_mask", &Camera::culling_mask);
  d.field("viewport", &Camera::viewport);
  d.field("field_of_view", &Camera::field_of_view).above(0).max(180);
  d.field("near", &Camera::near_clip).above(0);
  d.field("far", &Camera::far_clip).above(0);
  d.field("clear", &Camera::clear);
  d.field("background", &Camera::background);
}

HF_COMPONENT(Camera, "Camera")

}  // namespace hf

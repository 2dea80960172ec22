/*
 * Turns a line's two stored ends into world-space points and registers the component along with
 * its described fields.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/transform.h"

namespace hf {

std::array<Vec3, 2> LineRenderer::world_points() const {
  if (world_space) return {point0, point1};
  // Object-space ends follow the object: both go through its transform on each call.
  return {transform().transform_point(point0), transform().transform_point(point1)};
}

void LineRenderer::describe(Describe<LineRenderer>& d) {
  d.field("point0", &LineRenderer::point0);
  d.field("point1", &LineRenderer::point1);
  d.field("width", &LineRenderer::width).min(0);
  d.field("color", &LineRenderer::color);
  d.field("world_space", &LineRenderer::world_space);
}

HF_COMPONENT(LineRenderer, "LineRenderer")

}  // namespace hf

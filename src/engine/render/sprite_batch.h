#pragma once
// Quads built on the CPU each frame (3D text, lines, particles, the screen's 2D list),
// uploaded and drawn in one call per texture.
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/gl.h"

namespace hf {

struct SpriteVertex {
  Vec3 position;
  Vec2 uv;  // (0, 0) is the top left of the texture
  Vec4 color;
};

class SpriteBatch {
 public:
  void clear() { vertices_.clear(); }
  bool empty() const { return vertices_.empty(); }
  // Corners in order around the quad: a, b, c, d with uvs to match.
  void add_quad(const Vec3 (&corner)[4], const Vec2 (&uv)[4], Vec4 color);
  // Draws what was added since clear() with the program and texture already bound.
  void draw();

 private:
  std::vector<SpriteVertex> vertices_;
  gl::VertexArray vao_;
  gl::Buffer buffer_;
  unsigned generation_ = 0;
};

}  // namespace hf

#pragma once
// Quads built on the CPU (3D text, lines, particles, the screen's 2D list), drawn from a
// vertex buffer of their own. The buffer is uploaded again only when the quads differ from
// what it holds, so a sign, a still menu or a paused effect costs no upload frame after frame.
#include <cstddef>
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
  // Vertices added since clear(): six a quad.
  std::size_t size() const { return vertices_.size(); }
  // Corners in order around the quad: a, b, c, d with uvs to match.
  void add_quad(const Vec3 (&corner)[4], const Vec2 (&uv)[4], Vec4 color);
  // Draws what was added since clear() with the program and texture already bound.
  void draw() { draw(0, vertices_.size()); }
  // Draws `count` vertices from `first` of what was added since clear().
  void draw(std::size_t first, std::size_t count);

 private:
  void upload();
  std::vector<SpriteVertex> vertices_;
  std::vector<SpriteVertex> uploaded_;  // what the buffer holds
  gl::VertexArray vao_;
  gl::Buffer buffer_;
  unsigned generation_ = 0;
};

}  // namespace hf

#pragma once
// A linked GLSL 3.30 program. Uniforms are named by `Uniform` handles, interned once, so a draw
// finds a location by index rather than by hashing its name; each location is asked of GL once
// per program. The program remembers the last value it sent to each uniform and sends a value
// again only when it differs, so a run of draws sets only what changes between them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/gl.h"

namespace hf {

// A uniform's name, given once (a static beside its drawer). Equal names share one index.
class Uniform {
 public:
  explicit Uniform(std::string_view name);
  std::size_t index() const { return index_; }
  const std::string& name() const;

 private:
  std::size_t index_;
};

class ShaderProgram {
 public:
  // Compiles and links; on failure `error` holds the driver's log with the stage named.
  static std::optional<ShaderProgram> build(std::string_view vertex, std::string_view fragment,
                                            std::string& error);

  // Binds the program (counted: the renderer binds one once per run of draws).
  void use() const;
  GLuint id() const { return program_.id(); }
  // -1 when the program has no such active uniform (setting it then does nothing).
  GLint location(const Uniform& u) const;

  void set(const Uniform& u, int v) const;
  void set(const Uniform& u, float v) const;
  void set(const Uniform& u, Vec2 v) const;
  void set(const Uniform& u, Vec3 v) const;
  void set(const Uniform& u, Vec4 v) const;
  void set(const Uniform& u, Color c) const { set(u, c.vec()); }
  void set(const Uniform& u, const Mat4& m) const;
  void set(const Uniform& u, const glm::mat3& m) const;
  // The first `count` elements of an array uniform, named by its element 0 ("u_x[0]").
  void set_array(const Uniform& u, const int* v, int count) const;
  void set_array(const Uniform& u, const float* v, int count) const;
  void set_array(const Uniform& u, const Vec4* v, int count) const;
  void set_array(const Uniform& u, const Mat4* v, int count) const;
  // Binds `texture` to `unit` and points the sampler uniform at it.
  void set_texture(const Uniform& u, int unit, GLuint texture) const;

  // By name, for passes drawn once a frame (image effects); the name is interned each call.
  void set(std::string_view name, int v) const { set(Uniform(name), v); }
  void set(std::string_view name, float v) const { set(Uniform(name), v); }
  void set(std::string_view name, Vec2 v) const { set(Uniform(name), v); }
  void set(std::string_view name, Vec3 v) const { set(Uniform(name), v); }
  void set(std::string_view name, Vec4 v) const { set(Uniform(name), v); }
  void set(std::string_view name, Color c) const { set(Uniform(name), c); }
  void set(std::string_view name, const Mat4& m) const { set(Uniform(name), m); }
  void set(std::string_view name, const glm::mat3& m) const { set(Uniform(name), m); }
  void set_texture(std::string_view name, int unit, GLuint texture) const {
    set_texture(Uniform(name), unit, texture);
  }

 private:
  struct Slot {
    bool resolved = false;
    GLint location = -1;
    std::vector<unsigned char> last;  // the bytes last sent
  };
  // The uniform's location when `bytes` differ from what it holds, else -1; records them.
  GLint changed(const Uniform& u, const void* bytes, std::size_t size) const;
  Slot& slot(const Uniform& u) const;

  gl::ProgramName program_;
  mutable std::vector<Slot> slots_;  // by uniform index
};

}  // namespace hf

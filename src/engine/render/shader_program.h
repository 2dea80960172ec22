#pragma once
// A linked GLSL 3.30 program with its uniforms looked up by name once.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/maths.h"
#include "engine/render/gl.h"

namespace hf {

class ShaderProgram {
 public:
  // Compiles and links; on failure `error` holds the driver's log with the stage named.
  static std::optional<ShaderProgram> build(std::string_view vertex, std::string_view fragment,
                                            std::string& error);

  void use() const { glUseProgram(program_.id()); }
  GLuint id() const { return program_.id(); }
  // -1 when the program has no such active uniform (setting it then does nothing).
  GLint location(const std::string& name) const;

  void set(const std::string& name, int v) const { glUniform1i(location(name), v); }
  void set(const std::string& name, float v) const { glUniform1f(location(name), v); }
  void set(const std::string& name, Vec2 v) const { glUniform2f(location(name), v.x, v.y); }
  void set(const std::string& name, Vec3 v) const { glUniform3f(location(name), v.x, v.y, v.z); }
  void set(const std::string& name, Vec4 v) const {
    glUniform4f(location(name), v.x, v.y, v.z, v.w);
  }
  void set(const std::string& name, Color c) const { set(name, c.vec()); }
  void set(const std::string& name, const Mat4& m) const;
  void set(const std::string& name, const glm::mat3& m) const;
  // Binds `texture` to `unit` and points the sampler uniform at it.
  void set_texture(const std::string& name, int unit, GLuint texture) const;

 private:
  gl::ProgramName program_;
  mutable std::unordered_map<std::string, GLint> locations_;
};

}  // namespace hf

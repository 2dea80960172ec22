/*
 * Builds GLSL programs and sends uniform values through a per-program cache. A Uniform turns its
 * name into an index in one process-wide table, and that index picks the program's Slot, holding
 * the GL location and the bytes last sent. The set functions ask changed() whether a GL call is
 * needed. glUniform calls act on the program in use, so use() must come first; otherwise a slot
 * records a value this program never received.
 */
#include "engine/render/shader_program.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstring>
#include <unordered_map>

#include "engine/render/draw_counts.h"

namespace hf {

namespace {

// is_transparent, together with std::equal_to<> in the map, lets find() take a string_view without
// building a std::string.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Every uniform name the renderer has used, by index.
struct UniformNames {
  std::vector<std::string> names;
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index;
};
// A function-local static is built on first call, so Uniform objects at namespace scope in other
// source files can be constructed during static initialisation, whatever the order.
UniformNames& uniform_names() {
  static UniformNames n;
  return n;
}

std::string shader_log(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the closing zero. One byte is kept even for an empty log, and returning
  // c_str() cuts the text at the zero.
  std::string log(std::max(length, 1), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  return log.c_str();
}

GLuint compile(GLenum stage, std::string_view source, std::string& error) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.data();
  // A string_view need not end in a zero, so the length is passed explicitly.
  GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = fmt::format("{} shader: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                        shader_log(shader));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

Uniform::Uniform(std::string_view name) {
  UniformNames& n = uniform_names();
  auto it = n.index.find(name);
  if (it == n.index.end()) {
    // The new index is the table's size before the name is appended: with 3 names held, the fourth
    // gets 3.
    it = n.index.emplace(std::string(name), n.names.size()).first;
    n.names.emplace_back(name);
  }
  index_ = it->second;
}

const std::string& Uniform::name() const { return uniform_names().names[index_]; }

std::optional<ShaderProgram> ShaderProgram::build(std::string_view vertex,
                                                  std::string_view fragment, std::string& error) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
  if (!vs) return std::nullopt;
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, error);
  if (!fs) {
    glDeleteShader(vs);
    return std::nullopt;
  }
  ShaderProgram p;
  p.program_ = gl::ProgramName(glCreateProgram());
  glAttachShader(p.program_.id(), vs);
  glAttachShader(p.program_.id(), fs);
  glLinkProgram(p.program_.id());
  // Attached shaders are only marked for deletion here; GL frees them when the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p.program_.id(), GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(p.program_.id(), GL_INFO_LOG_LENGTH, &length);
    std::string log(std::max(length, 1), '\0');
    glGetProgramInfoLog(p.program_.id(), length, nullptr, log.data());
    error = fmt::format("link: {}", log.c_str());
    return std::nullopt;
  }
  return p;
}

void ShaderProgram::use() const {
  glUseProgram(program_.id());
  count_program_bind();
}

ShaderProgram::Slot& ShaderProgram::slot(const Uniform& u) const {
  // Growing the vector can move the slots, so a Slot reference must not be kept across a lookup of
  // another uniform.
  if (u.index() >= slots_.size()) slots_.resize(u.index() + 1);
  Slot& s = slots_[u.index()];
  // The flag is separate because -1 is also a real answer: an absent uniform is asked for once,
  // not at each set.
  if (!s.resolved) {
    s.location = glGetUniformLocation(program_.id(), u.name().c_str());
    s.resolved = true;
  }
  return s;
}

GLint ShaderProgram::location(const Uniform& u) const { return slot(u).location; }

// Compares raw bytes and their count, so an array sent with 3 elements and then with 2 is sent
// again. A caller given a location must send the value, as the bytes are already recorded.
GLint ShaderProgram::changed(const Uniform& u, const void* bytes, std::size_t size) const {
  Slot& s = slot(u);
  if (s.location < 0) return -1;
  auto* b = static_cast<const unsigned char*>(bytes);
  if (s.last.size() == size && std::memcmp(s.last.data(), b, size) == 0) return -1;
  s.last.assign(b, b + size);
  count_uniform_set();
  return s.location;
}

void ShaderProgram::set(const Uniform& u, int v) const {
  if (GLint l = changed(u, &v, sizeof v); l >= 0) glUniform1i(l, v);
}

void ShaderProgram::set(const Uniform& u, float v) const {
  if (GLint l = changed(u, &v, sizeof v); l >= 0) glUniform1f(l, v);
}

void ShaderProgram::set(const Uniform& u, Vec2 v) const {
  if (GLint l = changed(u, &v, sizeof v); l >= 0) glUniform2f(l, v.x, v.y);
}

void ShaderProgram::set(const Uniform& u, Vec3 v) const {
  if (GLint l = changed(u, &v, sizeof v); l >= 0) glUniform3f(l, v.x, v.y, v.z);
}

void ShaderProgram::set(const Uniform& u, Vec4 v) const {
  if (GLint l = changed(u, &v, sizeof v); l >= 0) glUniform4f(l, v.x, v.y, v.z, v.w);
}

void ShaderProgram::set(const Uniform& u, const Mat4& m) const {
  if (GLint l = changed(u, glm::value_ptr(m), sizeof m); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(m));
}

void ShaderProgram::set(const Uniform& u, const glm::mat3& m) const {
  if (GLint l = changed(u, glm::value_ptr(m), sizeof m); l >= 0) glUniformMatrix3fv(l, 1, GL_FALSE, glm::value_ptr(m));
}

void ShaderProgram::set_array(const Uniform& u, const int* v, int count) const {
  // A negative count would become a huge size_t in the byte size below.
  if (count <= 0) return;
  if (GLint l = changed(u, v, sizeof(*v) * std::size_t(count)); l >= 0) glUniform1iv(l, count, v);
}

void ShaderProgram::set_array(const Uniform& u, const float* v, int count) const {
  if (count <= 0) return;
  if (GLint l = changed(u, v, sizeof(*v) * std::size_t(count)); l >= 0) glUniform1fv(l, count, v);
}

void ShaderProgram::set_array(const Uniform& u, const Vec4* v, int count) const {
  if (count <= 0) return;
  if (GLint l = changed(u, v, sizeof(*v) * std::size_t(count)); l >= 0) glUniform4fv(l, count, &v[0].x);
}

void ShaderProgram::set_array(const Uniform& u, const Mat4* v, int count) const {
  if (count <= 0) return;
  if (GLint l = changed(u, v, sizeof(*v) * std::size_t(count)); l >= 0)
    glUniformMatrix4fv(l, count, GL_FALSE, glm::value_ptr(v[0]));
}

void ShaderProgram::set_texture(const Uniform& u, int unit, GLuint texture) const {
  // The texture is bound on each call; only the sampler's unit number goes through the cache.
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture);
  set(u, unit);
}

}  // namespace hf

#pragma once
// The shaders a material can name. Each is a way of lighting a surface; the renderer has the
// GLSL for each. Scene files and materials name them as they stand: "Diffuse" (lit, the
// default), "Self-Illumin/Diffuse" (lit and glowing in its own colour), "Transparent/Diffuse"
// (lit, blended by alpha), "Unlit" (its colour as it is) and "Dissolve" (lit, burnt away by
// a noise texture as "_DissolvePower" falls, with a glowing edge).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/registry.h"

namespace hf {

class Shader {
 public:
  enum class Kind { diffuse, self_illumin, transparent, unlit, dissolve };

  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  bool transparent() const { return kind_ == Kind::transparent; }

  // nullptr for a name no shader has.
  static const Shader* find(std::string_view name);
  static const Shader& default_shader();  // "Diffuse"
  static std::vector<std::string> names();

  Shader(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}

 private:
  std::string name_;
  Kind kind_;
};

// A shader field in a scene file is the shader's name ("dissolveShader: Dissolve").
template <>
struct FieldCodec<const Shader*> {
  static void read(const YAML::Node& n, const Shader*& v, LoadContext& ctx);
  static void copy(const Shader* const& s, const Shader*& d, const CloneMap&) { d = s; }
  static std::string show(const Shader* const& v) { return v ? v->name() : "none"; }
};

}  // namespace hf

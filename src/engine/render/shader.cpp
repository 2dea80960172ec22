/*
 * Holds the fixed table of shaders and looks them up by exact name, for code and for scene files.
 */
#include "engine/render/shader.h"

#include <array>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace hf {

namespace {

// Built on first use and not changed afterwards, so pointers from find() stay good until exit. The
// first entry is the default shader.
const std::array<Shader, 5>& shaders() {
  static const std::array<Shader, 5> all = {
      Shader{"Diffuse", Shader::Kind::diffuse},
      Shader{"Self-Illumin/Diffuse", Shader::Kind::self_illumin},
      Shader{"Transparent/Diffuse", Shader::Kind::transparent},
      Shader{"Unlit", Shader::Kind::unlit},
      Shader{"Dissolve", Shader::Kind::dissolve}};
  return all;
}

}  // namespace

const Shader* Shader::find(std::string_view name) {
  for (const Shader& s : shaders())
    if (s.name() == name) return &s;
  return nullptr;
}

const Shader& Shader::default_shader() { return shaders()[0]; }

std::vector<std::string> Shader::names() {
  std::vector<std::string> out;
  for (const Shader& s : shaders()) out.push_back(s.name());
  return out;
}

// Null clears the field; an unknown name, or a node that is no scalar, is reported and leaves v as
// it was.
void FieldCodec<const Shader*>::read(const YAML::Node& n, const Shader*& v, LoadContext& ctx) {
  if (n.IsNull()) {
    v = nullptr;
    return;
  }
  std::string name = codec::node_text(n);
  if (const Shader* s = n.IsScalar() ? Shader::find(name) : nullptr) {
    v = s;
    return;
  }
  ctx.error(n, fmt::format("unknown shader '{}' (one of: {})", name, fmt::join(Shader::names(), ", ")));
}

}  // namespace hf

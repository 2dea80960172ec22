/*
 * Turns a scene's `render` settings from YAML into the one shared set of values that `current`
 * hands out. `read` does the parsing and reports the first problem as text; it serves both the
 * check registered at the bottom and `load_for`, which replaces the shared values for a scene.
 * Keys left out keep whatever the target already held, so both callers pass freshly defaulted
 * settings.
 */
#include "engine/render/render_settings.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/field_codec.h"
#include "engine/core/assets.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"

namespace hf {

namespace {

bool read_color(const YAML::Node& n, Color& out) {
  float f[4] = {0, 0, 0, 1};
  // A list of three numbers leaves alpha at the 1 set above; on failure `out` is untouched.
  if (!codec::read_floats(n, f, 4, 3)) return false;
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

std::string read_fog(const YAML::Node& n, RenderSettings& out) {
  bool on = false;
  if (n.IsScalar() && codec::read_scalar(n, on)) {
    out.fog = on;
    return "";
  }
  if (!n.IsMap()) return "fog: expected off, on or {color, density}";
  // Giving a map is enough to turn fog on, so `fog: {density: 0.1}` fogs with the default colour.
  out.fog = true;
  for (auto it = n.begin(); it != n.end(); ++it) {
    std::string key = codec::node_text(it->first);
    YAML::Node v = it->second;
    if (key == "color") {
      if (!read_color(v, out.fog_color)) return "fog.color: expected [r, g, b] or [r, g, b, a]";
    } else if (key == "density") {
      if (!codec::read_scalar(v, out.fog_density) || out.fog_density < 0)
        return "fog.density: expected a number of 0 or more";
    } else {
      return fmt::format("fog: unknown key '{}' (color, density)", key);
    }
  }
  return "";
}

}  // namespace

RenderSettings& RenderSettings::current() {
  static RenderSettings s;
  return s;
}

std::string RenderSettings::read(const YAML::Node& node, RenderSettings& out) {
  if (!node.IsMap()) return "expected a map (ambient, sky, horizon, fog, sky_texture)";
  for (auto it = node.begin(); it != node.end(); ++it) {
    std::string key = codec::node_text(it->first);
    YAML::Node v = it->second;
    Color* target = key == "ambient" ? &out.ambient
                    : key == "sky"   ? &out.sky
                    : key == "horizon" ? &out.horizon
                                       : nullptr;
    if (target) {
      if (!read_color(v, *target)) return fmt::format("{}: expected [r, g, b] or [r, g, b, a]", key);
    } else if (key == "fog") {
      if (std::string problem = read_fog(v, out); !problem.empty()) return problem;
    } else if (key == "sky_texture") {
      std::string error;
      // `error` stays empty when the value is no scalar, which picks the generic message below.
      out.sky_texture = v.IsScalar() ? Assets::instance().load<Texture>(v.Scalar(), &error) : nullptr;
      if (!out.sky_texture) return fmt::format("sky_texture: {}", error.empty() ? "expected a texture's path" : error);
    } else {
      return fmt::format("unknown key '{}' (ambient, sky, horizon, fog, sky_texture)", key);
    }
  }
  return "";
}

void RenderSettings::load_for(const Scene& scene) {
  // Starting from defaults keeps the previous scene's values from leaking into this one.
  RenderSettings s;
  YAML::Node node = scene.settings("render");
  if (node) read(node, s);  // checked when the scene was built
  current() = s;
}

// Runs during static initialisation; the values read are thrown away and only the error text
// counts.
static const bool render_settings_key = register_scene_settings("render", [](const YAML::Node& n) {
  RenderSettings ignored;
  return RenderSettings::read(n, ignored);
});

}  // namespace hf

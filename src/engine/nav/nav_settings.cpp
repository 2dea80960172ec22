/*
 * Reads bake settings from YAML through one table that ties each key to a member and its range.
 * The check registered for the "navigation" key and the loading of a scene's values share the same
 * read, so both apply the same rules.
 */
#include "engine/nav/nav_settings.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/scene.h"

namespace hf {

namespace {
struct Key {
  const char* name;
  float NavSettings::*member;
  float low, high;
};
constexpr Key kKeys[] = {
    {"agent_radius", &NavSettings::agent_radius, 0, 5},
    {"agent_height", &NavSettings::agent_height, 0.1f, 10},
    {"step_height", &NavSettings::step_height, 0, 5},
    {"max_slope", &NavSettings::max_slope, 0, 89},
    {"cell_size", &NavSettings::cell_size, 0.05f, 2},
};
}  // namespace

// Stops at the first problem, with the keys before it already written to `out`; keys not given
// keep the values `out` came with.
std::string NavSettings::read(const YAML::Node& node, NavSettings& out) {
  if (!node.IsMap()) return "navigation: expected a map of bake settings";
  for (auto it = node.begin(); it != node.end(); ++it) {
    std::string name = it->first.Scalar();
    const Key* key = nullptr;
    for (const Key& k : kKeys)
      if (name == k.name) key = &k;
    if (!key)
      return fmt::format("navigation: unknown key '{}' (agent_radius, agent_height, step_height, "
                         "max_slope, cell_size)", name);
    float v = 0;
    try {
      v = it->second.as<float>();
    } catch (const YAML::Exception&) {
      return fmt::format("navigation: {}: expected a number", name);
    }
    // NaN fails both comparisons, so it needs the isfinite test. The bounds are inclusive:
    // max_slope 89 passes, 90 is refused.
    if (!std::isfinite(v) || v < key->low || v > key->high)
      return fmt::format("navigation: {}: {} is outside {}..{}", name, it->second.Scalar(), key->low,
                         key->high);
    out.*(key->member) = v;
  }
  return "";
}

NavSettings NavSettings::of(const Scene& scene) {
  NavSettings s;
  if (YAML::Node node = scene.settings("navigation")) read(node, s);  // checked at build
  return s;
}

// The variable exists so that the registration runs during static initialisation.
static const bool navigation_settings_key =
    register_scene_settings("navigation", [](const YAML::Node& n) {
      NavSettings ignored;
      return NavSettings::read(n, ignored);
    });

}  // namespace hf

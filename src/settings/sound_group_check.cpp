#include "settings/sound_group_check.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <set>
#include <utility>

namespace game {

namespace {

namespace fs = std::filesystem;

bool is_component(const YAML::Node& c, const char* type) {
  return c.IsMap() && c["type"] && c["type"].IsScalar() && c["type"].Scalar() == type;
}

bool loops(const YAML::Node& source) {
  const YAML::Node loop = source["loop"];
  return loop && loop.IsScalar() && loop.Scalar() == "true";
}

void check_components(const YAML::Node& components, const fs::path& file, std::vector<std::string>& faults) {
  bool cycle = std::any_of(components.begin(), components.end(),
                           [](const YAML::Node& c) { return is_component(c, "SaundRandomVawe"); });
  for (const YAML::Node& c : components) {
    if (!is_component(c, "AudioSource") || c["group"] || !(cycle || loops(c))) continue;
    faults.push_back(fmt::format("{}:{}: this AudioSource {} but names no volume group (group: ambience, music or effects)",
                                 file.string(), c.Mark().line + 1, cycle ? "plays an ambient cycle" : "loops"));
  }
}

using Seen = std::set<std::pair<int, int>>;  // the places of the lists and maps walked

// Every component list in the file, at any depth (objects, children, a prefab's additions).
// An alias is walked once, where it is anchored, so aliases of aliases cannot blow up.
void walk(const YAML::Node& node, const fs::path& file, std::vector<std::string>& faults, Seen& seen) {
  if (!(node.IsMap() || node.IsSequence()) || !seen.emplace(node.Mark().line, node.Mark().column).second) return;
  if (node.IsMap()) {
    for (const auto& entry : node) {
      if (entry.first.IsScalar() && entry.first.Scalar() == "components" && entry.second.IsSequence())
        check_components(entry.second, file, faults);
      else
        walk(entry.second, file, faults, seen);
    }
  } else {
    for (const YAML::Node& item : node) walk(item, file, faults, seen);
  }
}

}  // namespace

std::vector<std::string> check_sound_groups(const fs::path& content_dir) {
  std::vector<std::string> faults;
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(content_dir))
    if (e.is_regular_file() && (e.path().extension() == ".scene" || e.path().extension() == ".prefab"))
      files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    try {
      Seen seen;
      walk(YAML::LoadFile(file.string()), file, faults, seen);
    } catch (const YAML::Exception&) {
      // the scene loader names the file's syntax faults
    }
  }
  return faults;
}

}  // namespace game

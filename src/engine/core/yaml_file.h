#pragma once
// Every YAML file of the game (scenes, prefabs, clips, animators, materials, skins) is parsed
// here, so that each is held to the same bounds: a document whose aliases would repeat it past
// max_yaml_nodes is refused before anything walks it, since every reader would walk each copy.
#include <cstddef>
#include <filesystem>
#include <string>

#include <yaml-cpp/yaml.h>

namespace hf {

inline constexpr size_t max_yaml_nodes = 2'000'000;

struct YamlFault {
  int line = 0;  // 1-based; 0 when unknown
  std::string message;
};

// Parses `text` into `doc`; false with the fault when it is no YAML or expands too far.
bool parse_yaml(const std::string& text, YAML::Node& doc, YamlFault& fault);
// The same for a file, which must be a regular one: a folder, a pipe or a device is not read.
bool parse_yaml_file(const std::filesystem::path& file, YAML::Node& doc, YamlFault& fault);
// The same with the fault as "file:line: message".
bool parse_yaml_file(const std::filesystem::path& file, YAML::Node& doc, std::string& error);
// The same, but a file read once stays parsed for the rest of the process, for the files every
// level load reads again: scenes, and the asset files (prefabs, clips, animators, materials)
// once the asset cache has let them go. The file is parsed again when its size or time changes.
// The tree is shared, across threads too: callers only read it, through const nodes (a
// subscript of a non-const node adds the key it misses). A file that fails to parse is not
// kept, so each reader names its fault.
bool parse_kept_yaml_file(const std::filesystem::path& file, YAML::Node& doc, YamlFault& fault);
bool parse_kept_yaml_file(const std::filesystem::path& file, YAML::Node& doc, std::string& error);
// The line of a node for a message, 1-based; 0 when unknown.
int yaml_line(const YAML::Node& n);

}  // namespace hf

#pragma once
// The animation assets (clips, animators) are YAML files read the same way: every fault is
// reported against the node it concerns, and the file fails to load when there is any.
#include <filesystem>
#include <functional>
#include <string>

#include <yaml-cpp/yaml.h>

namespace hf {

using YamlErrorSink = std::function<void(const YAML::Node& at, const std::string& message)>;

// Parses `file` and hands the document to `read`. False when it cannot be read or `read`
// reported anything; `error` then holds every fault as "file:line: message", one a line.
bool read_yaml_asset(const std::filesystem::path& file, std::string& error,
                     const std::function<void(const YAML::Node& doc, const YamlErrorSink&)>& read);

}  // namespace hf

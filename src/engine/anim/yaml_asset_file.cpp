#include "engine/anim/yaml_asset_file.h"

#include <fmt/format.h>

namespace hf {

bool read_yaml_asset(const std::filesystem::path& file, std::string& error,
                     const std::function<void(const YAML::Node& doc, const YamlErrorSink&)>& read) {
  YAML::Node doc;
  try {
    doc = YAML::LoadFile(file.string());
  } catch (const YAML::BadFile&) {
    error = fmt::format("{}: cannot read the file", file.string());
    return false;
  } catch (const YAML::Exception& e) {
    error = fmt::format("{}:{}: {}", file.string(), e.mark.line + 1, e.msg);
    return false;
  }
  error.clear();
  read(doc, [&](const YAML::Node& at, const std::string& message) {
    if (!error.empty()) error += "\n";
    error += fmt::format("{}:{}: {}", file.string(), at.Mark().line + 1, message);
  });
  return error.empty();
}

}  // namespace hf

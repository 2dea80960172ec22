/*
 * Gathers the faults of parsing and reading into one text. A fault reported through the sink
 * doesn't end the read, so one load can list several; success means the text is still empty at the
 * end.
 */
#include "engine/anim/yaml_asset_file.h"

#include <fmt/format.h>

#include "engine/core/yaml_file.h"

namespace hf {

bool read_yaml_asset(const std::filesystem::path& file, std::string& error,
                     const std::function<void(const YAML::Node& doc, const YamlErrorSink&)>& read) {
  YAML::Node doc;
  if (!parse_kept_yaml_file(file, doc, error)) return false;
  auto report = [&](int line, const std::string& message) {
    if (!error.empty()) error += "\n";
    error += line > 0 ? fmt::format("{}:{}: {}", file.string(), line, message)
                      : fmt::format("{}: {}", file.string(), message);
  };
  try {
    read(doc, [&](const YAML::Node& at, const std::string& message) { report(yaml_line(at), message); });
  } catch (const YAML::Exception& e) {
    // A shape no reader foresaw is still one fault at its line.
    report(e.mark.line >= 0 ? e.mark.line + 1 : 0, e.msg);
  }
  return error.empty();
}

}  // namespace hf

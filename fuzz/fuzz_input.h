#pragma once
// What the fuzz targets share: the bytes as text, assets from the game's content folder, a
// log that drops what reading bad files says, and a load context for readers that need one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/registry.h"
#include "engine/core/yaml_file.h"

namespace hf::fuzz {

inline std::string text_of(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The bytes as a YAML document; false for text the parser refuses (a fault of its own, with
// its line, which the targets behind it need not see again).
inline bool yaml_of(const std::uint8_t* data, std::size_t size, YAML::Node& doc) {
  YamlFault fault;
  return parse_yaml(text_of(data, size), doc, fault);
}

// Once per process, from LLVMFuzzerInitialize.
void set_up();

// Keeps the last error only, loads assets from content/, and resolves no references.
class Context final : public LoadContext {
 public:
  void error(const YAML::Node& at, const std::string& message) override;
  void defer_reference(const YAML::Node& at, std::string path, AssignReference assign) override;
  std::shared_ptr<void> load_asset(std::type_index type, const std::string& path,
                                   const YAML::Node& at) override;
  int errors = 0;
};

}  // namespace hf::fuzz

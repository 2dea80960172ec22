#include "fuzz_input.h"

#include "engine/core/assets.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"

namespace hf::fuzz {

void set_up() {
  Assets::instance().set_root(HUSHFALL_CONTENT_DIR);
  // Scene files name the project's layers.
  load_project_layers(HUSHFALL_CONTENT_DIR);
  // Every bad input logs; printing it would be most of the time spent.
  set_log_sink([](const LogLine&) {});
}

void Context::error(const YAML::Node&, const std::string&) { ++errors; }

void Context::defer_reference(const YAML::Node&, std::string, AssignReference) {}

std::shared_ptr<void> Context::load_asset(std::type_index type, const std::string& path,
                                          const YAML::Node&) {
  std::string error;
  auto asset = Assets::instance().load(type, path, error);
  if (!asset) ++errors;
  return asset;
}

}  // namespace hf::fuzz

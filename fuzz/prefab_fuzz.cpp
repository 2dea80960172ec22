// Prefab text through the builder, as scene-check reads a prefab file on its own.
#include "engine/core/scene_builder.h"
#include "engine/core/yaml_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hf::fuzz::set_up();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  YAML::Node root;
  hf::YamlFault fault;
  if (!hf::parse_yaml(hf::fuzz::text_of(data, size), root, fault)) return 0;
  hf::SceneBuilder builder("fuzz.prefab");
  builder.build_prefab(root);
  return 0;
}

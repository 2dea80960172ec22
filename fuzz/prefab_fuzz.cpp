// Prefab text through the builder, as scene-check reads a prefab file on its own.
#include "engine/core/scene_builder.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hf::fuzz::set_up();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  YAML::Node root;
  if (!hf::fuzz::yaml_of(data, size, root)) return 0;
  hf::SceneBuilder builder("fuzz.prefab");
  builder.build_prefab(root);
  return 0;
}

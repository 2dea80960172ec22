// Scene text through the builder, with every component of the game registered.
#include <vector>

#include "engine/core/scene_builder.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hf::fuzz::set_up();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<hf::SceneError> errors;
  hf::build_scene_text(hf::fuzz::text_of(data, size), "fuzz.scene", errors);
  return 0;
}

// Animation clips (content/clips/*.clip).
#include "engine/anim/animation_clip.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hf::fuzz::set_up();
  return 0;
}

// Faults the reader finds go to a sink that drops them, since a refused clip is an expected
// outcome here, not a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  YAML::Node doc;
  if (!hf::fuzz::yaml_of(data, size, doc)) return 0;
  hf::AnimationClip clip;
  hf::AnimationClip::read(doc, clip, [](const YAML::Node&, const std::string&) {});
  return 0;
}

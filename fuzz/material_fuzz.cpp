// Materials, as a .mat file or a renderer's field holds them; textures load from content/.
#include "engine/render/material.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hf::fuzz::set_up();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  YAML::Node doc;
  if (!hf::fuzz::yaml_of(data, size, doc)) return 0;
  hf::Material material;
  hf::fuzz::Context ctx;
  hf::FieldCodec<hf::Material>::read(doc, material, ctx);
  return 0;
}

#pragma once
// A field naming one layer, by its name in content/layers.yaml or by number; unset is -1.
#include <string>

#include "engine/core/registry.h"

namespace hf {

struct LayerField {
  int layer = -1;
};

template <>
struct FieldCodec<LayerField> {
  static void read(const YAML::Node& n, LayerField& v, LoadContext& ctx);
  static void copy(const LayerField& s, LayerField& d, const CloneMap&) { d = s; }
  static std::string show(const LayerField& v);
};

}  // namespace hf

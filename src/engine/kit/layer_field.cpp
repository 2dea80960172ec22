/*
 * Turns a scene value into a layer number and back into text; a bad value is reported at its node
 * and leaves the field unchanged.
 */
#include "engine/kit/layer_field.h"

#include <fmt/format.h>

#include "engine/core/field_codec.h"
#include "engine/core/layers.h"

namespace hf {

void FieldCodec<LayerField>::read(const YAML::Node& n, LayerField& v, LoadContext& ctx) {
  if (n.IsNull()) {
    v.layer = -1;
    return;
  }
  int number = -1;
  // Numbers are tried before names, so 7 means layer 7 even if some layer is named "7".
  if (n.IsScalar() && codec::read_scalar(n, number)) {
    if (number < 0 || number > 31) ctx.error(n, fmt::format("layer {} is not one of 0 to 31", number));
    else v.layer = number;
    return;
  }
  std::string name = codec::node_text(n);
  int layer = layer_from_name(name);
  if (layer < 0) ctx.error(n, fmt::format("unknown layer '{}'", name));
  else v.layer = layer;
}

std::string FieldCodec<LayerField>::show(const LayerField& v) {
  // An unnamed layer shows as its number, which `read` takes back.
  return v.layer < 0 ? "none" : layer_name(v.layer).empty() ? std::to_string(v.layer) : layer_name(v.layer);
}

}  // namespace hf

#pragma once
// A key a component listens for, as a field. Scene files write it by name ("f", "left shift",
// "f5") or by code (102); a name the input module does not know, or a code outside the key
// table, is an error at its line and leaves the default in place.
#include <fmt/format.h>

#include <string>

#include "engine/core/field_codec.h"
#include "engine/input/key_code.h"

namespace hf {

struct BoundKey {
  KeyCode code = key_none;
  bool operator==(const BoundKey&) const = default;
};

template <>
struct FieldCodec<BoundKey> {
  static void read(const YAML::Node& n, BoundKey& v, LoadContext& ctx) {
    if (!n.IsScalar()) {
      ctx.error(n, "expected a key name or key code");
      return;
    }
    long long code = 0;
    if (codec::read_whole(n, 0, key_code_limit - 1, code)) {
      v.code = static_cast<KeyCode>(code);
      return;
    }
    if (auto named = key_from_name(n.Scalar())) {
      v.code = *named;
      return;
    }
    ctx.error(n, fmt::format("'{}' is no key name or key code (0..{})", n.Scalar(), key_code_limit - 1));
  }
  static void copy(const BoundKey& s, BoundKey& d, const CloneMap&) { d = s; }
  static std::string show(const BoundKey& v) {
    std::string name = key_name(v.code);
    return name.empty() ? fmt::format("{}", v.code) : name;
  }
};

}  // namespace hf

#include "engine/core/field_codec.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace hf {

namespace codec {

std::string node_text(const YAML::Node& n) {
  if (n.IsScalar()) return n.Scalar();
  if (n.IsNull()) return "(nothing)";
  if (n.IsSequence()) return "(a list)";
  return "(a map)";
}

bool read_scalar(const YAML::Node& n, bool& out) {
  if (!n.IsScalar()) return false;
  const std::string& s = n.Scalar();
  if (s == "true" || s == "True" || s == "yes") return out = true, true;
  if (s == "false" || s == "False" || s == "no") return out = false, true;
  return false;
}

bool read_scalar(const YAML::Node& n, int& out) {
  if (!n.IsScalar()) return false;
  const std::string& s = n.Scalar();
  try {
    size_t used = 0;
    long v = std::stol(s, &used, 0);
    if (used != s.size()) return false;
    out = static_cast<int>(v);
    return true;
  } catch (...) {
    return false;
  }
}

bool read_scalar(const YAML::Node& n, double& out) {
  if (!n.IsScalar()) return false;
  const std::string& s = n.Scalar();
  try {
    size_t used = 0;
    double v = std::stod(s, &used);
    if (used != s.size()) return false;
    out = v;
    return true;
  } catch (...) {
    return false;
  }
}

bool read_scalar(const YAML::Node& n, float& out) {
  double d;
  if (!read_scalar(n, d)) return false;
  out = static_cast<float>(d);
  return true;
}

bool read_floats(const YAML::Node& n, float* out, size_t count, size_t min_count) {
  if (!n.IsSequence() || n.size() < min_count || n.size() > count) return false;
  for (size_t i = 0; i < n.size(); ++i)
    if (!read_scalar(n[i], out[i])) return false;
  return true;
}

std::string show_floats(const float* v, size_t count) {
  std::string out = "[";
  for (size_t i = 0; i < count; ++i) out += fmt::format("{}{:g}", i ? ", " : "", v[i]);
  return out + "]";
}

void unknown_field(const YAML::Node& at, const std::string& name, LoadContext& ctx) {
  ctx.error(at, fmt::format("unknown field '{}'", name));
}

bool KeySet::insert(const std::string& key) {
  if (std::find(keys_.begin(), keys_.end(), key) != keys_.end()) return false;
  keys_.push_back(key);
  return true;
}

bool KeySet::first_time(const YAML::Node& key_node, const std::string& key, LoadContext& ctx) {
  if (insert(key)) return true;
  ctx.error(key_node, fmt::format("'{}' is written twice", key));
  return false;
}

std::pair<std::string, std::string> split_reference(const std::string& text) {
  auto hash = text.find('#');
  if (hash == std::string::npos) return {text, ""};
  return {text.substr(0, hash), text.substr(hash + 1)};
}

Component* find_component_for(GameObject& object, const std::string& type_name,
                              const std::function<bool(Component*)>& castable) {
  for (auto& c : object.components()) {
    if (!type_name.empty() && c->type_name() != type_name) continue;
    if (castable(c.get())) return c.get();
  }
  return nullptr;
}

std::string show_object(const GameObject* o) {
  if (!o) return "none";
  std::string path = o->name();
  for (GameObject* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

}  // namespace codec

void FieldCodec<std::string>::read(const YAML::Node& n, std::string& v, LoadContext& ctx) {
  if (n.IsNull()) {
    v.clear();
    return;
  }
  if (!n.IsScalar()) {
    ctx.error(n, "expected text");
    return;
  }
  v = n.Scalar();
}

void FieldCodec<Quat>::read(const YAML::Node& n, Quat& v, LoadContext& ctx) {
  float e[3];
  if (!codec::read_floats(n, e, 3, 3)) {
    ctx.error(n, "expected Euler angles [x, y, z] in degrees");
    return;
  }
  v = euler(e[0], e[1], e[2]);
}

std::string FieldCodec<Quat>::show(const Quat& v) {
  Vec3 e = euler_angles(v);
  float f[3] = {e.x, e.y, e.z};
  return codec::show_floats(f, 3);
}

void FieldCodec<Color>::read(const YAML::Node& n, Color& v, LoadContext& ctx) {
  float c[4] = {1, 1, 1, 1};
  if (!codec::read_floats(n, c, 4, 3)) {
    ctx.error(n, "expected a colour [r, g, b] or [r, g, b, a]");
    return;
  }
  v = Color{c[0], c[1], c[2], c[3]};
}

std::string FieldCodec<Color>::show(const Color& v) {
  float f[4] = {v.r, v.g, v.b, v.a};
  return codec::show_floats(f, 4);
}

void FieldCodec<Rect>::read(const YAML::Node& n, Rect& v, LoadContext& ctx) {
  float r[4];
  if (!codec::read_floats(n, r, 4, 4)) {
    ctx.error(n, "expected a rectangle [x, y, width, height]");
    return;
  }
  v = Rect{r[0], r[1], r[2], r[3]};
}

std::string FieldCodec<Rect>::show(const Rect& v) {
  float f[4] = {v.x, v.y, v.width, v.height};
  return codec::show_floats(f, 4);
}

void FieldCodec<LayerMask>::read(const YAML::Node& n, LayerMask& v, LoadContext& ctx) {
  int bits = 0;
  if (n.IsScalar() && codec::read_scalar(n, bits)) {
    v.bits = static_cast<std::uint32_t>(bits);
    return;
  }
  if (n.IsScalar() && (n.Scalar() == "Everything" || n.Scalar() == "Nothing")) {
    v = n.Scalar() == "Everything" ? LayerMask::all() : LayerMask{};
    return;
  }
  if (n.IsMap() && n.size() == 1 && n["except"]) {
    // Every layer but those listed: a camera or a ray that leaves out the player's body.
    read(n["except"], v, ctx);
    v.bits = ~v.bits;
    return;
  }
  if (!n.IsSequence()) {
    ctx.error(n, "expected a layer mask: a list of layer names or numbers, or {except: [...]}");
    return;
  }
  v.bits = 0;
  for (auto item : n) {
    int layer = -1;
    if (!codec::read_scalar(item, layer)) layer = layer_from_name(codec::node_text(item));
    if (layer < 0 || layer > 31) {
      ctx.error(item, fmt::format("unknown layer '{}'", codec::node_text(item)));
      continue;
    }
    v.bits |= 1u << layer;
  }
}

std::string FieldCodec<LayerMask>::show(const LayerMask& v) { return fmt::format("0x{:08x}", v.bits); }

void FieldCodec<Curve>::read(const YAML::Node& n, Curve& v, LoadContext& ctx) {
  if (!n.IsSequence()) {
    ctx.error(n, "expected a curve: a list of [time, value] keys");
    return;
  }
  v.keys.clear();
  for (auto k : n) {
    float tv[2];
    if (!codec::read_floats(k, tv, 2, 2)) {
      ctx.error(k, "expected a curve key [time, value]");
      continue;
    }
    v.keys.push_back({tv[0], tv[1]});
  }
}

std::string FieldCodec<Curve>::show(const Curve& v) {
  std::string out = "[";
  for (size_t i = 0; i < v.keys.size(); ++i)
    out += fmt::format("{}[{:g}, {:g}]", i ? ", " : "", v.keys[i].time, v.keys[i].value);
  return out + "]";
}

std::string Value::describe() const {
  return std::visit(
      [](auto&& x) -> std::string {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::monostate>) return "(none)";
        else if constexpr (std::is_same_v<X, std::string>) return '"' + x + '"';
        else if constexpr (std::is_same_v<X, Vec3>) return fmt::format("({}, {}, {})", x.x, x.y, x.z);
        else if constexpr (std::is_same_v<X, Ref<GameObject>>) return codec::show_object(x.get());
        else return fmt::format("{}", x);
      },
      data);
}

}  // namespace hf

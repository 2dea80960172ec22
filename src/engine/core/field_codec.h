#pragma once
// How field values are written in scene files:
//   bool true/false; int 3; float 0.5; string "text";
//   Vec2/3/4 [x, y, z]; Quat [x, y, z] Euler degrees; Color [r, g, b] or [r, g, b, a];
//   Rect [x, y, w, h]; LayerMask [Default, 9] (names or numbers), {except: [PlayerBody]},
//   Everything, Nothing, or a bit mask int;
//   Curve [[time, value], ...]; enums by name; lists as YAML sequences; an optional value
//   as the value, or left out;
//   records as maps of their fields; object references as paths "Menu/NewGame";
//   component references as "Menu/NewGame#TextMesh" (or a path: the first of that type).
#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/registry.h"

namespace hf {

class GameObject;
class Transform;

namespace codec {
std::string node_text(const YAML::Node& n);
bool read_scalar(const YAML::Node& n, bool& out);
bool read_scalar(const YAML::Node& n, int& out);
bool read_scalar(const YAML::Node& n, float& out);
bool read_scalar(const YAML::Node& n, double& out);
// A whole number in [low, high]; numbers beyond it are refused, never wrapped.
bool read_whole(const YAML::Node& n, long long low, long long high, long long& out);
// Numbers are finite: NaN and infinities are refused, and so is a float beyond float's range.
enum class NumberKind { truth, whole, single, real };
// Why `n` is not a value of that kind ("" when it is one), e.g. "'nan' is not a finite number".
std::string number_problem(const YAML::Node& n, NumberKind kind);
bool read_floats(const YAML::Node& n, float* out, size_t count, size_t min_count);
// Reports why read_floats refused `n`: its first element that is no number, or its shape.
void floats_error(const YAML::Node& n, size_t count, size_t min_count, const std::string& shape,
                  LoadContext& ctx);
std::string show_floats(const float* v, size_t count);
}  // namespace codec

template <class T>
  requires(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
           std::is_same_v<T, double>)
struct FieldCodec<T> {
  static void read(const YAML::Node& n, T& v, LoadContext& ctx) {
    if (!codec::read_scalar(n, v))
      ctx.error(n, codec::number_problem(n, std::is_same_v<T, bool>    ? codec::NumberKind::truth
                                            : std::is_same_v<T, int>   ? codec::NumberKind::whole
                                            : std::is_same_v<T, float> ? codec::NumberKind::single
                                                                       : codec::NumberKind::real));
  }
  static void copy(const T& s, T& d, const CloneMap&) { d = s; }
  static std::string show(const T& v) { return fmt::format("{}", v); }
};

template <>
struct FieldCodec<std::string> {
  static void read(const YAML::Node& n, std::string& v, LoadContext& ctx);
  static void copy(const std::string& s, std::string& d, const CloneMap&) { d = s; }
  static std::string show(const std::string& v) { return '"' + v + '"'; }
};

template <int N>
struct VecCodec {
  template <class V>
  static void read(const YAML::Node& n, V& v, LoadContext& ctx) {
    float f[N];
    if (!codec::read_floats(n, f, N, N)) {
      codec::floats_error(n, N, N, fmt::format("expected a list of {} numbers", N), ctx);
      return;
    }
    for (int i = 0; i < N; ++i) v[i] = f[i];
  }
  template <class V>
  static void copy(const V& s, V& d, const CloneMap&) { d = s; }
  template <class V>
  static std::string show(const V& v) {
    float f[N];
    for (int i = 0; i < N; ++i) f[i] = v[i];
    return codec::show_floats(f, N);
  }
};
template <>
struct FieldCodec<Vec2> : VecCodec<2> {};
template <>
struct FieldCodec<Vec3> : VecCodec<3> {};
template <>
struct FieldCodec<Vec4> : VecCodec<4> {};

template <>
struct FieldCodec<Quat> {
  static void read(const YAML::Node& n, Quat& v, LoadContext& ctx);
  static void copy(const Quat& s, Quat& d, const CloneMap&) { d = s; }
  static std::string show(const Quat& v);
};

template <>
struct FieldCodec<Color> {
  static void read(const YAML::Node& n, Color& v, LoadContext& ctx);
  static void copy(const Color& s, Color& d, const CloneMap&) { d = s; }
  static std::string show(const Color& v);
};

template <>
struct FieldCodec<Rect> {
  static void read(const YAML::Node& n, Rect& v, LoadContext& ctx);
  static void copy(const Rect& s, Rect& d, const CloneMap&) { d = s; }
  static std::string show(const Rect& v);
};

template <>
struct FieldCodec<LayerMask> {
  static void read(const YAML::Node& n, LayerMask& v, LoadContext& ctx);
  static void copy(const LayerMask& s, LayerMask& d, const CloneMap&) { d = s; }
  static std::string show(const LayerMask& v);
};

template <>
struct FieldCodec<Curve> {
  static void read(const YAML::Node& n, Curve& v, LoadContext& ctx);
  static void copy(const Curve& s, Curve& d, const CloneMap&) { d = s; }
  static std::string show(const Curve& v);
};

// Enumerations: specialise EnumNames<E> with a table of {value, "Name"} pairs.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::table; };

template <NamedEnum E>
struct FieldCodec<E> {
  static void read(const YAML::Node& n, E& v, LoadContext& ctx) {
    std::string s = codec::node_text(n);
    for (auto& [value, name] : EnumNames<E>::table)
      if (s == name) {
        v = value;
        return;
      }
    int i = 0;
    if (n.IsScalar() && codec::read_scalar(n, i))
      for (auto& [value, name] : EnumNames<E>::table)
        if (static_cast<int>(value) == i) {
          v = value;
          return;
        }
    std::string names;
    for (auto& [value, name] : EnumNames<E>::table) names += (names.empty() ? "" : ", ") + std::string(name);
    ctx.error(n, fmt::format("unknown value '{}' (one of: {})", s, names));
  }
  static void copy(const E& s, E& d, const CloneMap&) { d = s; }
  static std::string show(const E& v) {
    for (auto& [value, name] : EnumNames<E>::table)
      if (value == v) return name;
    return fmt::format("{}", static_cast<int>(v));
  }
};

// Lists.
template <Codable T>
struct FieldCodec<std::vector<T>> {
  static void read(const YAML::Node& n, std::vector<T>& v, LoadContext& ctx) {
    if (n.IsNull()) {
      v.clear();
      return;
    }
    if (!n.IsSequence()) {
      ctx.error(n, "expected a list");
      return;
    }
    v.clear();
    v.resize(n.size());
    for (size_t i = 0; i < n.size(); ++i) {
      LoadContext::Step step(ctx, i);
      FieldCodec<T>::read(n[i], v[i], ctx);
    }
  }
  static void* locate(std::vector<T>& v, SlotPath path) {
    if (path.empty()) return &v;
    return path[0] < v.size() ? locate_slot(v[path[0]], path.subspan(1)) : nullptr;
  }
  static void copy(const std::vector<T>& s, std::vector<T>& d, const CloneMap& m) {
    d.clear();
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) FieldCodec<T>::copy(s[i], d[i], m);
  }
  static std::string show(const std::vector<T>& v) {
    std::string out = "[";
    for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + FieldCodec<T>::show(v[i]);
    return out + "]";
  }
};

// A value a scene file may leave unsaid: written, it is read as the value; `null` unsays it.
template <Codable T>
struct FieldCodec<std::optional<T>> {
  static void read(const YAML::Node& n, std::optional<T>& v, LoadContext& ctx) {
    if (n.IsNull()) {
      v.reset();
      return;
    }
    T value{};
    FieldCodec<T>::read(n, value, ctx);
    v = std::move(value);
  }
  static void copy(const std::optional<T>& s, std::optional<T>& d, const CloneMap& m) {
    if (!s) {
      d.reset();
      return;
    }
    T value{};
    FieldCodec<T>::copy(*s, value, m);
    d = std::move(value);
  }
  static std::string show(const std::optional<T>& v) { return v ? FieldCodec<T>::show(*v) : "unset"; }
};

// Nested records: plain structs with `static void describe(hf::Describe<R>&)`.
template <class R>
concept Record = Describable<R> && !std::is_base_of_v<Component, R>;

namespace codec {
void unknown_field(const YAML::Node& at, const std::string& name, LoadContext& ctx);

// The keys met so far in one map: a key written twice is an error at its second place, and
// that second value is not read.
class KeySet {
 public:
  bool first_time(const YAML::Node& key_node, const std::string& key, LoadContext& ctx);
  bool insert(const std::string& key);  // false when met already

 private:
  std::vector<std::string> keys_;
};
}  // namespace codec

template <Record R>
struct FieldCodec<R> {
  static const Describe<R>& fields() {
    static const Describe<R> d = [] {
      Describe<R> out;
      R::describe(out);
      return out;
    }();
    return d;
  }
  static void read(const YAML::Node& n, R& v, LoadContext& ctx) {
    if (n.IsNull()) return;
    if (!n.IsMap()) {
      ctx.error(n, "expected a record (a map of fields)");
      return;
    }
    codec::KeySet seen;
    for (const auto& entry : n) {
      std::string key = codec::node_text(entry.first);
      if (!seen.first_time(entry.first, key, ctx)) continue;
      const auto& all = fields().fields;
      auto f = std::find_if(all.begin(), all.end(), [&](auto& x) { return x.name == key; });
      if (f == all.end()) {
        codec::unknown_field(entry.first, key, ctx);
        continue;
      }
      LoadContext::Step step(ctx, static_cast<size_t>(f - all.begin()));
      f->read(v, entry.second, ctx);
    }
  }
  static void* locate(R& v, SlotPath path) {
    if (path.empty()) return &v;
    return path[0] < fields().fields.size() ? fields().fields[path[0]].locate(v, path.subspan(1))
                                            : nullptr;
  }
  static void copy(const R& s, R& d, const CloneMap& m) {
    for (auto& f : fields().fields) f.copy(s, d, m);
  }
  static std::string show(const R& v) {
    std::string out = "{";
    bool first = true;
    for (auto& f : fields().fields) {
      out += (first ? "" : ", ") + f.name + ": " + f.show(v);
      first = false;
    }
    return out + "}";
  }
};

// References to objects and components of the same scene.
namespace codec {
// Splits "Path/To#Type" into the path and the type name ("" when absent).
std::pair<std::string, std::string> split_reference(const std::string& text);
// Finds the component of `type_name` (or the first castable when empty) on `object`.
Component* find_component_for(GameObject& object, const std::string& type_name,
                              const std::function<bool(Component*)>& castable);
std::string show_object(const GameObject* o);
}  // namespace codec

template <class T>
struct FieldCodec<Ref<T>> {
  static void read(const YAML::Node& n, Ref<T>& v, LoadContext& ctx);
  static void copy(const Ref<T>& s, Ref<T>& d, const CloneMap& m) { d = Ref<T>(m.remap(s.get())); }
  static std::string show(const Ref<T>& v);
};

}  // namespace hf

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace hf {
template <class T>
void FieldCodec<Ref<T>>::read(const YAML::Node& n, Ref<T>& v, LoadContext& ctx) {
  v.reset();
  if (n.IsNull()) return;
  if (!n.IsScalar()) {
    ctx.error(n, "expected a reference (an object path)");
    return;
  }
  // Not a structured binding: the lambdas below capture both, which clang 14 refuses.
  std::pair<std::string, std::string> parts = codec::split_reference(n.Scalar());
  std::string path = std::move(parts.first);
  std::string type = std::move(parts.second);
  if (path.empty() && type.empty()) return;
  if constexpr (std::is_same_v<T, GameObject>) {
    ctx.defer<Ref<T>>(n, std::move(path), [](GameObject& o, Ref<T>& out) {
      out = Ref<GameObject>(&o);
      return std::string();
    });
  } else if constexpr (std::is_same_v<T, Transform>) {
    ctx.defer<Ref<T>>(n, std::move(path), [](GameObject& o, Ref<T>& out) {
      out = Ref<Transform>(&o.transform());
      return std::string();
    });
  } else {
    ctx.defer<Ref<T>>(n, path, [type, path](GameObject& o, Ref<T>& out) -> std::string {
      Component* comp = codec::find_component_for(
          o, type, [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
      if (!comp)
        return fmt::format("'{}' has no component {}", path,
                           type.empty() ? "of the expected type" : type);
      out = Ref<T>(dynamic_cast<T*>(comp));
      return {};
    });
  }
}

template <class T>
std::string FieldCodec<Ref<T>>::show(const Ref<T>& v) {
  T* p = v.get();
  if (!p) return "none";
  if constexpr (std::is_same_v<T, GameObject>)
    return codec::show_object(p);
  else
    return codec::show_object(&p->object());
}
}  // namespace hf

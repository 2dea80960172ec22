#pragma once
// The type registry: every component type's scene name, factory, editor-set fields and
// operations callable by name. Scene loading, messages, event lists, delayed calls, the
// scene checker and the inspector all go through it.
//
// A component describes itself once:
//
//   struct Door : hf::Component {
//     float speed = 1;
//     float width = 1;
//     hf::Ref<hf::AudioSource> creak;
//     void opendoor();
//     void knock(float strength, hf::Vec3 at);  // operations take up to two arguments
//     static void describe(hf::Describe<Door>& d) {
//       d.field("speed", &Door::speed);
//       d.field("width", &Door::width).above(0);   // a number's range, checked as it is read
//       d.field("creak", &Door::creak);
//       d.op("opendoor", &Door::opendoor);
//       d.op("knock", &Door::knock);
//     }
//   };
//   HF_COMPONENT(Door, "Door")                 // in door.cpp
//
// A record others read (a waypoint) calls d.passive_record(): its hooks never mark it used,
// only a reader's mark_read() does (usage_report.h).
//   HF_COMPONENT_FAMILY(Load, "Load0", "Load1") // one class under several names
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "engine/core/component.h"
#include "engine/core/value.h"

namespace hf {

class GameObject;

// Where a value sits inside the field being read: list positions and record fields, outermost
// first. A deferred reference finds its slot again by this path, never by address, because
// reading the same list again moves its elements.
using SlotPath = std::span<const std::uint32_t>;

// What reading a field can ask of the file being loaded.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Reports `message` against the line of `at` and the field being read.
  virtual void error(const YAML::Node& at, const std::string& message) = 0;
  // Object paths resolve once every object of the file exists. `assign` then receives the
  // object at `path` and the reference's slot, found again from the component, its field and
  // the steps entered (see Step) when it was deferred; its type is the one the reader
  // deferred (see defer). It returns "" or what is wrong, reported at `at`. It is not called
  // when the path names nothing (an error is reported) or when the field was read again
  // since (the later reading wins).
  using AssignReference = std::function<std::string(GameObject& target, void* slot)>;
  virtual void defer_reference(const YAML::Node& at, std::string path, AssignReference assign) = 0;
  // Loads an asset of `type` by its path under content/; nullptr (and an error) if missing.
  virtual std::shared_ptr<void> load_asset(std::type_index type, const std::string& path,
                                           const YAML::Node& at) = 0;

  // defer_reference for a reader whose slot is an S.
  template <class S, class F>
  void defer(const YAML::Node& at, std::string path, F assign) {
    defer_reference(at, std::move(path), [assign = std::move(assign)](GameObject& o, void* slot) {
      return assign(o, *static_cast<S*>(slot));
    });
  }

  // Readers of lists and records enter each element or field they read, by its position.
  class Step {
   public:
    Step(LoadContext& ctx, size_t index) : ctx_(ctx) {
      ctx_.steps_.push_back(static_cast<std::uint32_t>(index));
    }
    ~Step() { ctx_.steps_.pop_back(); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    LoadContext& ctx_;
  };

 protected:
  SlotPath steps() const { return steps_; }

 private:
  std::vector<std::uint32_t> steps_;
};

// Maps the objects and components of a copied tree to their copies.
struct CloneMap {
  std::unordered_map<const Object*, Object*> map;
  template <class T>
  T* remap(T* p) const {
    if (!p) return nullptr;
    auto it = map.find(static_cast<const Object*>(p));
    return it == map.end() ? p : static_cast<T*>(it->second);
  }
};

// How one kind of field value is read from a file, copied into a clone and shown.
// Specialised per type in field_codec.h (and by modules for their own types).
template <class T, class Enable = void>
struct FieldCodec;

template <class T>
concept Codable = requires(const YAML::Node& n, T& v, const T& cv, LoadContext& ctx,
                           const CloneMap& m) {
  FieldCodec<T>::read(n, v, ctx);
  FieldCodec<T>::copy(cv, v, m);
  { FieldCodec<T>::show(cv) } -> std::convertible_to<std::string>;
};

// The slot at `path` inside `v`, or nullptr when the path no longer leads anywhere. Codecs of
// values that hold others (lists, records, event lists) define `locate`; any other value is
// a slot of its own.
template <class T>
void* locate_slot(T& v, SlotPath path) {
  if constexpr (requires { FieldCodec<T>::locate(v, path); })
    return FieldCodec<T>::locate(v, path);
  else
    return path.empty() ? &v : nullptr;
}

template <class T>
struct FieldT {
  std::string name;
  std::function<void(T&, const YAML::Node&, LoadContext&)> read;
  std::function<void(const T&, T&, const CloneMap&)> copy;
  std::function<std::string(const T&)> show;
  std::function<void*(T&, SlotPath)> locate;
};

// An operation takes none, one or two arguments. One without any ignores what it is given;
// one with parameters takes exactly as many arguments, each readable as its parameter.
struct OpInfo {
  std::string name;
  std::vector<std::string> parameters;  // what each takes, in words ("a number")
  std::function<bool(std::span<const Value>)> fits;
  // Returns false, calling nothing, when the arguments do not fit.
  std::function<bool(Component&, std::span<const Value>)> call;
};

namespace detail {
template <class A>
std::string parameter_kind() {
  if constexpr (std::is_same_v<A, bool>) return "true or false";
  else if constexpr (std::is_arithmetic_v<A>) return "a number";
  else if constexpr (std::is_same_v<A, std::string>) return "text";
  else if constexpr (std::is_same_v<A, Vec3>) return "a vector [x, y, z]";
  else if constexpr (std::is_same_v<A, GameObject*> || std::is_same_v<A, Ref<GameObject>>)
    return "an object";
  else return "a value";
}

template <class... A, size_t... I>
bool read_arguments(std::span<const Value> args, std::tuple<A...>& out, std::index_sequence<I...>) {
  if constexpr (sizeof...(A) == 0) return true;
  else return args.size() == sizeof...(A) && (args[I].get(std::get<I>(out)) && ...);
}
template <class... A>
bool read_arguments(std::span<const Value> args, std::tuple<A...>& out) {
  return read_arguments(args, out, std::index_sequence_for<A...>{});
}
}  // namespace detail

// The numbers a field may hold, written where it is declared: a size or a radius that must be
// positive says so once, and every file that sets it is checked as it is read.
struct FieldRange {
  double low = -std::numeric_limits<double>::infinity();
  bool low_open = false;  // the value must be above `low`, not equal to it
  double high = std::numeric_limits<double>::infinity();

  bool bounded() const { return low_open || std::isfinite(low) || std::isfinite(high); }
  // "" when `v` is in range, else what it must be.
  std::string problem(double v) const;
};

namespace detail {
// The numbers inside a value a range applies to: a number, each coordinate of a vector, each
// element of a list of those.
template <class M>
concept RangedNumbers = std::is_arithmetic_v<M> && !std::is_same_v<M, bool>;
template <class M>
constexpr bool has_numbers() {
  if constexpr (RangedNumbers<M>) return true;
  else if constexpr (std::is_same_v<M, Vec2> || std::is_same_v<M, Vec3> || std::is_same_v<M, Vec4>)
    return true;
  else if constexpr (requires { typename M::value_type; }) {
    if constexpr (std::is_same_v<M, std::vector<typename M::value_type>>)
      return has_numbers<typename M::value_type>();
    else return false;
  } else return false;
}
template <class M>
std::string range_problem(const M& v, const FieldRange& range) {
  if constexpr (RangedNumbers<M>) {
    return range.problem(static_cast<double>(v));
  } else if constexpr (requires { v.length(); v[0]; } && !requires { v.size(); }) {
    for (int i = 0; i < v.length(); ++i)
      if (auto p = range.problem(v[i]); !p.empty()) return p;
    return {};
  } else {
    for (const auto& x : v)
      if (auto p = range_problem(x, range); !p.empty()) return p;
    return {};
  }
}
}  // namespace detail

// What Describe::field returns: the field's range, if it has one.
template <class M>
class FieldDeclaration {
 public:
  explicit FieldDeclaration(FieldRange& range) : range_(range) {}
  FieldDeclaration& min(double low) { return limit(low, false); }
  FieldDeclaration& above(double low) { return limit(low, true); }
  FieldDeclaration& max(double high) {
    static_assert(detail::has_numbers<M>(), "only numbers have a range");
    range_.high = high;
    return *this;
  }

 private:
  FieldDeclaration& limit(double low, bool open) {
    static_assert(detail::has_numbers<M>(), "only numbers have a range");
    range_.low = low;
    range_.low_open = open;
    return *this;
  }
  FieldRange& range_;
};

namespace detail {
// Reads a field and checks its range; a value out of range is reported and not kept.
template <class M>
void read_in_range(const YAML::Node& n, M& v, const FieldRange& range, LoadContext& ctx) {
  if constexpr (has_numbers<M>()) {
    if (range.bounded()) {
      M before = v;
      FieldCodec<M>::read(n, v, ctx);
      if (std::string p = range_problem(v, range); !p.empty()) {
        ctx.error(n, p);
        v = std::move(before);
      }
      return;
    }
  }
  FieldCodec<M>::read(n, v, ctx);
}
}  // namespace detail

template <class T>
class Describe {
 public:
  template <class C, class M>
  FieldDeclaration<M> field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    static_assert(Codable<M>, "no FieldCodec for this field's type");
    auto range = std::make_shared<FieldRange>();
    fields.push_back(FieldT<T>{
        std::move(name),
        [member, range](T& obj, const YAML::Node& n, LoadContext& ctx) {
          detail::read_in_range(n, obj.*member, *range, ctx);
        },
        [member](const T& src, T& dst, const CloneMap& m) {
          FieldCodec<M>::copy(src.*member, dst.*member, m);
        },
        [member](const T& obj) { return std::string(FieldCodec<M>::show(obj.*member)); },
        [member](T& obj, SlotPath path) { return locate_slot(obj.*member, path); }});
    return FieldDeclaration<M>(*range);
  }

  template <class C, class R, class... A>
    requires(sizeof...(A) <= 2)
  void op(std::string name, R (C::*method)(A...)) {
    using Args = std::tuple<std::remove_cvref_t<A>...>;
    ops.push_back(OpInfo{std::move(name),
                         {detail::parameter_kind<std::remove_cvref_t<A>>()...},
                         [](std::span<const Value> v) {
                           Args a{};
                           return detail::read_arguments(v, a);
                         },
                         [method](Component& c, std::span<const Value> v) {
                           Args a{};
                           if (!detail::read_arguments(v, a)) return false;
                           std::apply([&](auto&... x) { (static_cast<T&>(c).*method)(x...); }, a);
                           return true;
                         }});
  }

  void passive_record() { passive = true; }

  std::vector<FieldT<T>> fields;
  std::vector<OpInfo> ops;
  bool passive = false;
};

template <class T>
concept Describable = requires(Describe<T>& d) { T::describe(d); };

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const YAML::Node&, LoadContext&)> read;
  std::function<void(const Component&, Component&, const CloneMap&)> copy;
  std::function<std::string(const Component&)> show;
  std::function<void*(Component&, SlotPath)> locate;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  const void* class_tag = nullptr;  // &hf::class_tag<T> of the class
  std::function<std::unique_ptr<Component>()> make;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  std::uint8_t frame_hooks = kEveryFrameHook;  // the frame hooks the class overrides
  std::uint32_t usage_hooks = kEveryUsageHook;  // the hooks whose running marks it used
  std::uint32_t overridden_hooks = kEveryUsageHook;  // the counted hooks the class overrides

  const FieldInfo* field(std::string_view n) const;
  const OpInfo* op(std::string_view n) const;
  // A new component of this type, knowing its scene name.
  std::unique_ptr<Component> create() const;
};

class Registry {
 public:
  static Registry& instance();
  void add(std::unique_ptr<TypeInfo> info);
  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  std::vector<const TypeInfo*> all() const;

 private:
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> by_name_;
  std::unordered_map<std::type_index, const TypeInfo*> by_type_;
};

template <class T>
std::unique_ptr<TypeInfo> make_type_info(std::string name) {
  auto info = std::make_unique<TypeInfo>();
  info->name = std::move(name);
  info->type = typeid(T);
  info->class_tag = &class_tag<T>;
  info->make = [] { return std::unique_ptr<Component>(new T()); };
  info->frame_hooks = frame_hooks_of<T>();
  info->usage_hooks = usage_hooks_of<T>();
  info->overridden_hooks = info->usage_hooks;
  if constexpr (Describable<T>) {
    Describe<T> d;
    T::describe(d);
    for (auto& f : d.fields)
      info->fields.push_back(FieldInfo{
          f.name,
          [r = f.read](Component& c, const YAML::Node& n, LoadContext& ctx) {
            r(static_cast<T&>(c), n, ctx);
          },
          [cp = f.copy](const Component& s, Component& d2, const CloneMap& m) {
            cp(static_cast<const T&>(s), static_cast<T&>(d2), m);
          },
          [sh = f.show](const Component& c) { return sh(static_cast<const T&>(c)); },
          [lo = f.locate](Component& c, SlotPath path) { return lo(static_cast<T&>(c), path); }});
    info->ops = std::move(d.ops);
    if (d.passive) {
      info->usage_hooks = 0;
      return info;
    }
  }
  // A class with nothing of its own to run (a light, a mesh) is used by being switched on.
  if (!info->usage_hooks && info->ops.empty()) info->usage_hooks = usage_bit(UsageHook::enable);
  return info;
}

template <class T>
bool register_component(std::string name) {
  Registry::instance().add(make_type_info<T>(std::move(name)));
  return true;
}

template <class T>
bool register_component_family(std::initializer_list<const char*> names) {
  for (const char* n : names) Registry::instance().add(make_type_info<T>(n));
  return true;
}

// Calls `op` on `target` if its type offers it, with one argument (an empty Value is none)
// or two. False when it has no such operation or the arguments do not fit (a warning is
// logged for the latter).
bool invoke_operation(Component& target, std::string_view op, const Value& arg);
bool invoke_operation(Component& target, std::string_view op, const Value& first,
                      const Value& second);
// The same with the arguments in a list (none, one or two).
bool invoke_operation_with(Component& target, std::string_view op, std::span<const Value> args);

}  // namespace hf

#define HF_CONCAT_INNER(a, b) a##b
#define HF_CONCAT(a, b) HF_CONCAT_INNER(a, b)
#define HF_COMPONENT(Class, SceneName)                                         \
  [[maybe_unused]] static const bool HF_CONCAT(hf_registered_, __LINE__) = \
      ::hf::register_component<Class>(SceneName);
#define HF_COMPONENT_FAMILY(Class, ...)                                        \
  [[maybe_unused]] static const bool HF_CONCAT(hf_registered_, __LINE__) = \
      ::hf::register_component_family<Class>({__VA_ARGS__});

#include "engine/core/field_codec.h"

#pragma once
// The type registry: every component type's scene name, factory, editor-set fields and
// operations callable by name. Scene loading, messages, event lists, delayed calls, the
// scene checker and the inspector all go through it.
//
// A component describes itself once:
//
//   struct Door : hf::Component {
//     float speed = 1;
//     hf::Ref<hf::AudioSource> creak;
//     void opendoor();
//     static void describe(hf::Describe<Door>& d) {
//       d.field("speed", &Door::speed);
//       d.field("creak", &Door::creak);
//       d.op("opendoor", &Door::opendoor);
//     }
//   };
//   HF_COMPONENT(Door, "Door")                 // in door.cpp
//   HF_COMPONENT_FAMILY(Load, "Load0", "Load1") // one class under several names
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "engine/core/component.h"
#include "engine/core/value.h"

namespace hf {

class GameObject;

// What reading a field can ask of the file being loaded.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Reports `message` against the line of `at` and the field being read.
  virtual void error(const YAML::Node& at, const std::string& message) = 0;
  // Object paths resolve once every object of the file exists. `assign` receives the
  // object at `path`, or is not called when the path names nothing (an error is reported).
  virtual void defer_reference(const YAML::Node& at, std::string path,
                               std::function<void(GameObject&)> assign) = 0;
  // Loads an asset of `type` by its path under content/; nullptr (and an error) if missing.
  virtual std::shared_ptr<void> load_asset(std::type_index type, const std::string& path,
                                           const YAML::Node& at) = 0;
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

template <class T>
struct FieldT {
  std::string name;
  std::function<void(T&, const YAML::Node&, LoadContext&)> read;
  std::function<void(const T&, T&, const CloneMap&)> copy;
  std::function<std::string(const T&)> show;
};

struct OpInfo {
  std::string name;
  bool takes_argument = false;
  std::string argument_kind;
  // Returns false when the argument does not fit the operation.
  std::function<bool(Component&, const Value&)> call;
};

template <class T>
class Describe {
 public:
  template <class C, class M>
  void field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    static_assert(Codable<M>, "no FieldCodec for this field's type");
    fields.push_back(FieldT<T>{
        std::move(name),
        [member](T& obj, const YAML::Node& n, LoadContext& ctx) {
          FieldCodec<M>::read(n, obj.*member, ctx);
        },
        [member](const T& src, T& dst, const CloneMap& m) {
          FieldCodec<M>::copy(src.*member, dst.*member, m);
        },
        [member](const T& obj) { return std::string(FieldCodec<M>::show(obj.*member)); }});
  }

  template <class C, class R>
  void op(std::string name, R (C::*method)()) {
    ops.push_back(OpInfo{std::move(name), false, "",
                         [method](Component& c, const Value&) {
                           (static_cast<T&>(c).*method)();
                           return true;
                         }});
  }

  template <class C, class R, class A>
  void op(std::string name, R (C::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    ops.push_back(OpInfo{std::move(name), true, typeid(Arg).name(),
                         [method](Component& c, const Value& v) {
                           Arg a{};
                           if (!v.get(a)) return false;
                           (static_cast<T&>(c).*method)(a);
                           return true;
                         }});
  }

  std::vector<FieldT<T>> fields;
  std::vector<OpInfo> ops;
};

template <class T>
concept Describable = requires(Describe<T>& d) { T::describe(d); };

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const YAML::Node&, LoadContext&)> read;
  std::function<void(const Component&, Component&, const CloneMap&)> copy;
  std::function<std::string(const Component&)> show;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> make;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  std::uint8_t frame_hooks = kEveryFrameHook;  // the frame hooks the class overrides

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
  info->make = [] { return std::unique_ptr<Component>(new T()); };
  info->frame_hooks = frame_hooks_of<T>();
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
          [sh = f.show](const Component& c) { return sh(static_cast<const T&>(c)); }});
    info->ops = std::move(d.ops);
  }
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

// Calls `op` on `target` if its type offers it. False when it has no such operation or the
// argument does not fit (a warning is logged for the latter).
bool invoke_operation(Component& target, std::string_view op, const Value& arg);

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

#pragma once
// The argument of a message, an event-list call or an operation called by name.
#include <string>
#include <variant>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace hf {

class GameObject;

struct Value {
  using Data = std::variant<std::monostate, bool, int, float, std::string, Vec3, Ref<GameObject>>;
  Data data;

  Value() = default;
  Value(bool v) : data(v) {}
  Value(int v) : data(v) {}
  Value(float v) : data(v) {}
  Value(double v) : data(static_cast<float>(v)) {}
  Value(const char* v) : data(std::string(v)) {}
  Value(std::string v) : data(std::move(v)) {}
  Value(Vec3 v) : data(v) {}
  Value(GameObject* v) : data(Ref<GameObject>(v)) {}

  bool empty() const { return std::holds_alternative<std::monostate>(data); }
  // Reads the value as T where that makes sense (an int reads as a float and back);
  // false when it does not.
  template <class T>
  bool get(T& out) const;
  std::string describe() const;
};

template <class T>
bool Value::get(T& out) const {
  if constexpr (std::is_same_v<T, GameObject*>) {
    auto* r = std::get_if<Ref<GameObject>>(&data);
    if (r) out = r->get();
    return r != nullptr;
  } else if (auto* p = std::get_if<T>(&data)) {
    out = *p;
    return true;
  }
  if constexpr (std::is_same_v<T, float>) {
    if (auto* i = std::get_if<int>(&data)) {
      out = static_cast<float>(*i);
      return true;
    }
  }
  if constexpr (std::is_same_v<T, int>) {
    if (auto* f = std::get_if<float>(&data)) {
      out = static_cast<int>(*f);
      return true;
    }
  }
  return false;
}

}  // namespace hf

#pragma once
// A list of callbacks raised in order: calls set in the scene file (a target object or
// component, an operation and a fixed argument or the event's own), then listeners added at
// run time in the order they were added. Raising works on a snapshot, so listeners may add or
// remove listeners (their own included) while it runs.
//
// In a scene file:
//   onDeath:
//     - {target: DeathExit, call: SetActive, arg: true}
//     - {target: "Hud#Notebook", call: Close}
//     - {target: Door, call: Open, pass: true}   # hands the event's argument on
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/value.h"

namespace hf {

struct PersistentCall {
  Ref<GameObject> object;
  std::string component_type;  // "" calls every component of the object offering `op`
  std::string op;
  Value arg;
  bool pass_event_argument = false;
};

void invoke_persistent_call(const PersistentCall& call, const Value& event_arg);

namespace detail {
template <class A>
Value to_event_value(const A& a) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_constructible_v<Value, D>)
    return Value(a);
  else if constexpr (std::is_base_of_v<Component, D>)
    return Value(&a.object());
  else if constexpr (std::is_pointer_v<D> &&
                     std::is_base_of_v<Component, std::remove_pointer_t<D>>)
    return a ? Value(&a->object()) : Value();
  else
    return Value();
}
}  // namespace detail

template <class... Args>
class EventList {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;

  ListenerId add_listener(Listener l) {
    ListenerId id = next_id_++;
    listeners_.push_back({id, std::make_shared<Listener>(std::move(l))});
    return id;
  }
  void remove_listener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& e) { return e.first == id; });
  }
  void remove_all_listeners() { listeners_.clear(); }
  size_t listener_count() const { return listeners_.size(); }

  void raise(Args... args) const {
    Value event_arg;
    if constexpr (sizeof...(Args) >= 1) event_arg = first_value(args...);
    auto calls = this->calls;
    auto snapshot = listeners_;
    for (auto& c : calls) invoke_persistent_call(c, event_arg);
    for (auto& [id, l] : snapshot) (*l)(args...);
  }

  std::vector<PersistentCall> calls;

 private:
  template <class A, class... Rest>
  static Value first_value(const A& a, const Rest&...) {
    return detail::to_event_value(a);
  }
  std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> listeners_;
  ListenerId next_id_ = 1;
};

namespace codec {
// An argument written in a file: a bool, a whole number, a number, [x, y, z] or text.
Value read_value(const YAML::Node& n);
void read_persistent_calls(const YAML::Node& n, std::vector<PersistentCall>& calls,
                           LoadContext& ctx);
void copy_persistent_calls(const std::vector<PersistentCall>& s, std::vector<PersistentCall>& d,
                           const CloneMap& m);
std::string show_persistent_calls(const std::vector<PersistentCall>& calls);
}  // namespace codec

template <class... Args>
struct FieldCodec<EventList<Args...>> {
  static void read(const YAML::Node& n, EventList<Args...>& v, LoadContext& ctx) {
    codec::read_persistent_calls(n, v.calls, ctx);
  }
  static void copy(const EventList<Args...>& s, EventList<Args...>& d, const CloneMap& m) {
    codec::copy_persistent_calls(s.calls, d.calls, m);
  }
  static std::string show(const EventList<Args...>& v) {
    return codec::show_persistent_calls(v.calls);
  }
};

}  // namespace hf

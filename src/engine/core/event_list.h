#pragma once
// A list of callbacks raised in order: calls set in the scene file (a target object or
// component, an operation and its fixed arguments or the event's own), then listeners added
// at run time in the order they were added. Raising works on a snapshot, so listeners may add
// or remove listeners (their own included) while it runs: one added is first called at the
// next raise, one removed by its id still runs in the raise under way.
//
// Every listener has an owner, and is skipped and dropped as soon as its owner is gone:
//   add_listener(component, f)  lives as long as the component (and until remove_listener);
//   add_listener(f)             lives as long as the ListenerToken it returns.
//
// In a scene file:
//   onDeath:
//     - {target: DeathExit, call: SetActive, arg: true}
//     - {target: "Hud#Notebook", call: Close}
//     - {target: Door, call: Open, pass: true}            # hands the event's argument on
//     - {target: Player, call: Hit, args: [40, [1, 2, 3]]}  # two fixed arguments
// `arg` gives one fixed argument, `args` exactly two, `pass` the event's own; at most one of
// them. The operation must take that many arguments, of those kinds (one that takes none
// ignores a single `arg`); the scene is checked at load.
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
  std::vector<Value> args;  // the fixed arguments: none, one or two
  bool pass_event_argument = false;
};

void invoke_persistent_call(const PersistentCall& call, const Value& event_arg);

namespace detail {
// What an event's first argument is handed on as: components as their object.
template <class A>
Value to_event_value(const A& a) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Component, std::remove_pointer_t<D>>)
    return a ? Value(&a->object()) : Value(static_cast<GameObject*>(nullptr));
  else if constexpr (std::is_base_of_v<Component, D>)
    return Value(&a.object());
  else if constexpr (std::is_constructible_v<Value, D>)
    return Value(a);
  else
    return Value();
}

// A value of the kind the event hands on (empty when it has no argument), for checking `pass`.
template <class... Args>
Value event_value_kind() {
  if constexpr (sizeof...(Args) == 0) {
    return Value();
  } else {
    using First = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>;
    if constexpr (std::is_pointer_v<First> || std::is_base_of_v<Component, First>)
      return Value(static_cast<GameObject*>(nullptr));
    else if constexpr (std::is_default_constructible_v<First>)
      return to_event_value(First{});
    else
      return Value();
  }
}
}  // namespace detail

// Keeps a listener registered while it lives; destroying or resetting it removes the listener.
// It may outlive the list.
class [[nodiscard]] ListenerToken {
 public:
  ListenerToken() = default;
  ListenerToken(ListenerToken&&) = default;
  ListenerToken& operator=(ListenerToken&&) = default;
  ListenerToken(const ListenerToken&) = delete;
  ListenerToken& operator=(const ListenerToken&) = delete;
  void reset() { alive_.reset(); }

 private:
  template <class...>
  friend class EventList;
  std::shared_ptr<const bool> alive_;
};

template <class... Args>
class EventList {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;

  ListenerId add_listener(Component& owner, Listener l) {
    ListenerId id = next_id_++;
    listeners_.push_back({id, Ref<Component>(&owner), {}, std::make_shared<Listener>(std::move(l))});
    return id;
  }
  ListenerToken add_listener(Listener l) {
    ListenerToken token;
    token.alive_ = std::make_shared<const bool>(true);
    listeners_.push_back({next_id_++, {}, token.alive_, std::make_shared<Listener>(std::move(l))});
    return token;
  }
  void remove_listener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void remove_all_listeners() { listeners_.clear(); }
  size_t listener_count() const {
    drop_gone();
    return listeners_.size();
  }

  void raise(Args... args) const {
    Value event_arg;
    if constexpr (sizeof...(Args) >= 1) event_arg = first_value(args...);
    drop_gone();
    auto calls = this->calls;
    auto snapshot = listeners_;
    for (auto& c : calls) invoke_persistent_call(c, event_arg);
    for (auto& e : snapshot)
      if (e.owner_alive()) (*e.call)(args...);
  }

  std::vector<PersistentCall> calls;

 private:
  struct Entry {
    ListenerId id;
    Ref<Component> component;          // the owner, when a component
    std::weak_ptr<const bool> token;   // the owner, when a token
    std::shared_ptr<Listener> call;
    bool owner_alive() const { return component || !token.expired(); }
  };
  template <class A, class... Rest>
  static Value first_value(const A& a, const Rest&...) {
    return detail::to_event_value(a);
  }
  void drop_gone() const {
    std::erase_if(listeners_, [](const Entry& e) { return !e.owner_alive(); });
  }
  // Raising is const to its callers; dropping listeners whose owner is gone changes nothing
  // they can see.
  mutable std::vector<Entry> listeners_;
  ListenerId next_id_ = 1;
};

namespace codec {
// An argument written in a file: a bool, a whole number, a number, [x, y, z] or text; empty
// (and `error` told why, unless it is empty in the file too) when it is none of those.
using ValueErrorSink = std::function<void(const YAML::Node& at, const std::string& message)>;
Value read_value(const YAML::Node& n, const ValueErrorSink& error);
// `event_kind` is a value of the kind the list hands on, for checking entries with `pass`.
void read_persistent_calls(const YAML::Node& n, std::vector<PersistentCall>& calls,
                           const Value& event_kind, LoadContext& ctx);
void copy_persistent_calls(const std::vector<PersistentCall>& s, std::vector<PersistentCall>& d,
                           const CloneMap& m);
std::string show_persistent_calls(const std::vector<PersistentCall>& calls);
}  // namespace codec

template <class... Args>
struct FieldCodec<EventList<Args...>> {
  static void read(const YAML::Node& n, EventList<Args...>& v, LoadContext& ctx) {
    codec::read_persistent_calls(n, v.calls, detail::event_value_kind<Args...>(), ctx);
  }
  static void copy(const EventList<Args...>& s, EventList<Args...>& d, const CloneMap& m) {
    codec::copy_persistent_calls(s.calls, d.calls, m);
  }
  static std::string show(const EventList<Args...>& v) {
    return codec::show_persistent_calls(v.calls);
  }
  static void* locate(EventList<Args...>& v, SlotPath path) {
    return path.size() == 1 && path[0] < v.calls.size() ? &v.calls[path[0]] : nullptr;
  }
};

}  // namespace hf

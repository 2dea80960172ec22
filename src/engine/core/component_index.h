#pragma once
// The scene's components by per-frame hook and by class, kept up to date as they wake and
// sleep, so that the frame's passes and finds by type cost what they return, not the size of
// the scene.
//
// - By hook: the enabled components whose class overrides on_physics_step, on_frame,
//   on_late_frame or on_gui (see frame_hooks_of in component.h). Entered on enable, left on
//   disable.
// - By class: the components on objects active in the hierarchy, whatever their enabled flag
//   (what a find by type has always seen). Entered when the object becomes active in the
//   hierarchy or the component is added to an active one, left when it stops being or the
//   component is torn down.
//
// Both read out in scene order. Each object carries its place in scene order as a number;
// a new root is numbered after the rest at once, removals keep the numbers ordered, and any
// other change (a child added or moved) renumbers the scene in one walk the next time an
// ordered read needs it. A list is re-sorted only when its members were added out of order
// or the numbering changed.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"

namespace hf {

class Scene;

// Members in scene order. Removal leaves a hole (null) and adding appends, so a pass can walk
// it by index while its members come and go; holes are closed and order restored at the next
// ordered read outside a pass.
class ComponentList {
 public:
  explicit ComponentList(int slot) : slot_(slot) {}
  ComponentList(const ComponentList&) = delete;
  void add(Component& c);
  void remove(Component& c);
  bool contains(const Component& c) const { return c.list_slots_[slot_] >= 0; }
  const std::vector<Component*>& ordered(Scene& scene);
  Component* any_member() const;
  // While a pass walks the list it is not compacted or sorted.
  struct Pass {
    explicit Pass(ComponentList& l) : list(l) { ++list.passes_; }
    ~Pass() { --list.passes_; }
    ComponentList& list;
  };

 private:
  std::vector<Component*> items_;
  size_t holes_ = 0;
  bool sorted_ = true;
  std::uint64_t sorted_for_ = 0;  // the scene's order stamp it was sorted under
  int slot_;
  int passes_ = 0;
};

class ComponentIndex {
 public:
  explicit ComponentIndex(Scene& scene);
  ~ComponentIndex();
  ComponentIndex(const ComponentIndex&) = delete;

  // Kept by the engine's lifecycle.
  void enabled(Component& c);
  void disabled(Component& c);
  void entered(Component& c);
  void left(Component& c);
  void forget(Component& c);  // a component going away while still listed

  // The enabled components overriding `hook`, in scene order (for the frame's passes).
  ComponentList& with_hook(FrameHook hook) { return *hooks_[static_cast<int>(hook)]; }
  const std::vector<Component*>& ordered(ComponentList& list) { return list.ordered(scene_); }

  // Components of class T or derived from it on active objects, in scene order.
  template <class T>
  std::vector<T*> of_type();
  template <class T>
  T* first_of_type();
  // Changes whenever a component enters or leaves a class list (added, removed, activated or
  // deactivated with its object): what caches of found components watch.
  std::uint64_t class_changes() const { return class_changes_; }
  // How many components are listed under each hook (for the profiler and the inspector).
  size_t count_with_hook(FrameHook hook);

 private:
  struct TypeQuery {
    std::vector<ComponentList*> lists;    // classes known to be T
    std::vector<ComponentList*> unknown;  // classes not yet seen with a member to ask
    size_t seen = 0;                      // classes looked at so far
    std::vector<Component*> merged;       // the last answer, while nothing changed
    std::uint64_t merged_changes = ~0ull;  // class_changes_ and order stamp it was made at
    std::uint64_t merged_stamp = 0;
  };
  using IsA = bool (*)(Component*);
  const std::vector<Component*>& answer(std::type_index query, IsA is_a);
  ComponentList& list_of_class(Component& c);

  Scene& scene_;
  std::unique_ptr<ComponentList> hooks_[kFrameHooks];
  std::unordered_map<std::type_index, std::unique_ptr<ComponentList>> by_class_;
  // The same lists by the address of the class's type_info: a pointer hash where type_index
  // hashes the class's name on every entry and exit.
  std::unordered_map<const std::type_info*, ComponentList*> by_type_info_;
  std::vector<ComponentList*> classes_;  // in the order they first appeared
  std::unordered_map<std::type_index, TypeQuery> queries_;
  std::uint64_t class_changes_ = 0;  // any entry or exit of a class list
};

template <class T>
std::vector<T*> ComponentIndex::of_type() {
  const std::vector<Component*>& all =
      answer(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
  std::vector<T*> out;
  out.reserve(all.size());
  for (Component* c : all) {
    if constexpr (std::is_base_of_v<Component, T>)
      out.push_back(static_cast<T*>(c));  // the class was checked once
    else
      out.push_back(dynamic_cast<T*>(c));
  }
  return out;
}

template <class T>
T* ComponentIndex::first_of_type() {
  const std::vector<Component*>& all =
      answer(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
  if (all.empty()) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>)
    return static_cast<T*>(all.front());
  else
    return dynamic_cast<T*>(all.front());
}

}  // namespace hf

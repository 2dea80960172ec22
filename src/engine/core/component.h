#pragma once
// Base of every behaviour attached to a scene object. The engine calls the hooks; all are
// no-ops unless a component overrides them. See docs/engine.md for when each one runs.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/hook_usage.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace hf {

class GameObject;
class Transform;
class Scene;
struct TypeInfo;
// Defined by the physics module.
class Collider;
struct Collision;
struct ControllerHit;
class ComponentIndex;
class ComponentList;

// The hooks the engine calls every frame (or physics step). Each is called only on the
// components whose class overrides it.
enum class FrameHook : std::uint8_t { physics_step, frame, late_frame, gui };
constexpr int kFrameHooks = 4;
constexpr std::uint8_t kEveryFrameHook = (1u << kFrameHooks) - 1;
constexpr std::uint8_t bit(FrameHook h) { return static_cast<std::uint8_t>(1u << static_cast<int>(h)); }

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& object() const { return *object_; }
  Transform& transform() const;
  const std::string& name() const;  // the object's name

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, on an object active in the hierarchy, in a live scene.
  bool is_active_and_enabled() const;

  // The name this component has in scene files ("LW4-3Dead" for that family member).
  const std::string& type_name() const;
  const TypeInfo* type_info() const { return type_; }
  // One address per registered class (see class_tag), or null for a class built outside
  // the registry: what a find by a final class compares instead of asking RTTI.
  const void* class_tag() const { return class_tag_; }

  template <class T>
  T* get_component() const;

  // ---- hooks ----
  virtual void on_create() {}  // once, the first time the object is active (even if disabled)
  virtual void on_enable() {}
  virtual void on_disable() {}
  virtual void on_start() {}  // once, before the first on_frame, when active and enabled
  virtual void on_frame() {}
  virtual void on_late_frame() {}
  virtual void on_physics_step() {}
  virtual void on_trigger_enter(Collider&) {}
  virtual void on_trigger_stay(Collider&) {}
  virtual void on_trigger_exit(Collider&) {}
  virtual void on_collision(const Collision&) {}
  virtual void on_controller_hit(const ControllerHit&) {}
  virtual void on_pointer_down() {}
  virtual void on_pointer_up() {}
  virtual void on_pointer_enter() {}
  virtual void on_pointer_exit() {}
  virtual void on_gui() {}
  virtual void on_destroy() {}

  // ---- timed sequences ----
  // Runs the sequence at once up to its first wait. It belongs to this component: it ends
  // when the object leaves the active hierarchy, is destroyed, or the scene is replaced.
  SequenceHandle start_sequence(Sequence sequence);
  SequenceHandle start_sequence(std::string name, Sequence sequence);
  void stop_sequence(SequenceHandle handle);
  void stop_sequences(std::string_view name);
  void stop_all_sequences();
  // Calls this component's operation `op` (registered, no argument) after `seconds`. Not
  // cancelled by stopping sequences; dropped when the object is destroyed or the scene goes.
  void call_later(std::string op, double seconds);

  // ---- usage (usage_report.h) ----
  // Hooks its class overrides, operations called by name and resumed sequences mark a
  // component used on their own; a component whose work shows nowhere else says so itself.
  void mark_used() { usage_ |= kUsedMark; }
  // A passive record (d.passive_record()) is used when another component reads it.
  void mark_read() { usage_ |= kReadMark; }
  bool used() const { return usage_ & kUsedMark; }
  bool was_read() const { return usage_ & kReadMark; }
  // Marks it used if running `hook` counts for its class (see hook_usage.h).
  void note_hook(std::string_view hook) {
    if (!usage_ && (counted_hooks() & usage_bit(hook))) usage_ |= kUsedMark;
  }

  // The frame hooks this component's class overrides (bits of FrameHook).
  std::uint8_t frame_hooks() const { return frame_hooks_; }
  // Its place among its object's components (they keep the order they were added in).
  std::uint32_t order_in_object() const { return order_in_object_; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class SceneBuilder;
  friend class ComponentIndex;
  friend class ComponentList;
  friend struct TypeInfo;
  friend void report_hook_failure(Component&, const char*);
  static constexpr std::uint8_t kUsedMark = 1, kReadMark = 2;
  std::uint32_t counted_hooks() const;  // of its class; every one when unregistered
  GameObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  const void* class_tag_ = nullptr;  // type_'s, kept here for checks that see no TypeInfo
  bool enabled_ = true;
  bool created_ = false;   // on_create ran
  bool live_ = false;      // on_enable ran and on_disable has not since
  bool started_ = false;   // on_start ran
  bool start_queued_ = false;
  bool destroying_ = false;
  bool failed_ = false;  // a hook threw; reported once
  std::uint8_t usage_ = 0;  // kUsedMark, kReadMark
  // Unknown classes (made outside the registry and add_component<T>) get every hook.
  std::uint8_t frame_hooks_ = kEveryFrameHook;
  std::uint32_t order_in_object_ = 0;   // added order on its object
  std::int32_t list_slots_[1 + kFrameHooks] = {-1, -1, -1, -1, -1};  // places in the index
  ComponentIndex* listed_in_ = nullptr;
};

// Runs hook `hook` of `c` through `call`. What the hook throws is logged once, naming the
// object's path, the component's type and the hook, and the component is switched off; the
// caller carries on with the rest of the frame. Running it marks `c` used when its class
// overrides that hook.
void report_hook_failure(Component& c, const char* hook);  // from inside a catch
template <class F>
void run_hook(Component& c, const char* hook, F&& call) {
  c.note_hook(hook);
  try {
    call();
  } catch (...) {
    report_hook_failure(c, hook);
  }
}

// Which frame hooks class T overrides, read from the class at compile time: `&T::on_frame`
// names the member of the most derived class that declares it, so it is a member of
// Component exactly when nobody between Component and T overrides it (an override hidden
// from us by access counts as one).
template <class T, FrameHook H>
constexpr bool overrides_frame_hook() {
  using Base = void (Component::*)();
  if constexpr (H == FrameHook::physics_step)
    return !requires { { &T::on_physics_step } -> std::same_as<Base>; };
  else if constexpr (H == FrameHook::frame)
    return !requires { { &T::on_frame } -> std::same_as<Base>; };
  else if constexpr (H == FrameHook::late_frame)
    return !requires { { &T::on_late_frame } -> std::same_as<Base>; };
  else
    return !requires { { &T::on_gui } -> std::same_as<Base>; };
}

template <class T>
constexpr std::uint8_t frame_hooks_of() {
  std::uint8_t m = 0;
  if (overrides_frame_hook<T, FrameHook::physics_step>()) m |= bit(FrameHook::physics_step);
  if (overrides_frame_hook<T, FrameHook::frame>()) m |= bit(FrameHook::frame);
  if (overrides_frame_hook<T, FrameHook::late_frame>()) m |= bit(FrameHook::late_frame);
  if (overrides_frame_hook<T, FrameHook::gui>()) m |= bit(FrameHook::gui);
  return m;
}

// One address per class in the whole program, which its registry records carry.
template <class T>
inline constexpr char class_tag = 0;

// `c` as a T, or null. A final class is told by its registry record, not by RTTI; any other
// class may have subclasses, which only RTTI knows.
template <class T>
T* component_cast(Component* c) {
  if constexpr (std::is_final_v<T> && std::derived_from<T, Component>)
    if (const void* tag = c->class_tag()) return tag == &class_tag<T> ? static_cast<T*>(c) : nullptr;
  return dynamic_cast<T*>(c);
}

}  // namespace hf

// Component::get_component is defined in game_object.h, which every user includes.

#pragma once
// Which hooks count as a component being used (see usage_report.h): a hook counts only when
// the component's class overrides it, so a class that leaves on_start to Component is not
// "used" by starting. Creation, disable and destroy never count: they set up and tear down.
#include <concepts>
#include <cstdint>
#include <string_view>

namespace hf {

class Component;
class Collider;
struct Collision;
struct ControllerHit;

// In the order of kUsageHookNames.
enum class UsageHook : std::uint8_t {
  enable, start, physics_step, frame, late_frame, gui, trigger_enter, trigger_stay,
  trigger_exit, collision, controller_hit, pointer_down, pointer_up, pointer_enter, pointer_exit
};
inline constexpr std::string_view kUsageHookNames[] = {
    "on_enable",        "on_start",          "on_physics_step", "on_frame",
    "on_late_frame",    "on_gui",            "on_trigger_enter", "on_trigger_stay",
    "on_trigger_exit",  "on_collision",      "on_controller_hit", "on_pointer_down",
    "on_pointer_up",    "on_pointer_enter",  "on_pointer_exit"};
inline constexpr std::uint32_t kEveryUsageHook = (1u << std::size(kUsageHookNames)) - 1;

constexpr std::uint32_t usage_bit(UsageHook h) { return 1u << static_cast<int>(h); }
// The bit of a hook by the name run_hook is given; 0 for hooks that never count.
constexpr std::uint32_t usage_bit(std::string_view hook) {
  for (std::uint32_t i = 0; i < std::size(kUsageHookNames); ++i)
    if (kUsageHookNames[i] == hook) return 1u << i;
  return 0;
}

template <class Signature>
using ComponentMember = Signature Component::*;

// The counted hooks class T overrides, read at compile time as frame_hooks_of does: `&T::hook`
// is a member of Component exactly when nobody between Component and T overrides it.
template <class T>
constexpr std::uint32_t usage_hooks_of() {
  std::uint32_t m = 0;
  auto count = [&m](bool overridden, UsageHook h) {
    if (overridden) m |= usage_bit(h);
  };
#define HF_OVERRIDES(hook, Signature) \
  (!requires { { &T::hook } -> std::same_as<ComponentMember<Signature>>; })
  count(HF_OVERRIDES(on_enable, void()), UsageHook::enable);
  count(HF_OVERRIDES(on_start, void()), UsageHook::start);
  count(HF_OVERRIDES(on_physics_step, void()), UsageHook::physics_step);
  count(HF_OVERRIDES(on_frame, void()), UsageHook::frame);
  count(HF_OVERRIDES(on_late_frame, void()), UsageHook::late_frame);
  count(HF_OVERRIDES(on_gui, void()), UsageHook::gui);
  count(HF_OVERRIDES(on_trigger_enter, void(Collider&)), UsageHook::trigger_enter);
  count(HF_OVERRIDES(on_trigger_stay, void(Collider&)), UsageHook::trigger_stay);
  count(HF_OVERRIDES(on_trigger_exit, void(Collider&)), UsageHook::trigger_exit);
  count(HF_OVERRIDES(on_collision, void(const Collision&)), UsageHook::collision);
  count(HF_OVERRIDES(on_controller_hit, void(const ControllerHit&)), UsageHook::controller_hit);
  count(HF_OVERRIDES(on_pointer_down, void()), UsageHook::pointer_down);
  count(HF_OVERRIDES(on_pointer_up, void()), UsageHook::pointer_up);
  count(HF_OVERRIDES(on_pointer_enter, void()), UsageHook::pointer_enter);
  count(HF_OVERRIDES(on_pointer_exit, void()), UsageHook::pointer_exit);
#undef HF_OVERRIDES
  return m;
}

}  // namespace hf

#pragma once
// A world object that reacts to being looked at from close by. When the gaze activates it,
// its `enable` list is switched on (or copied) and its `disable` list off; when the gaze
// leaves, its flags say whether to undo at once, after `deactivateTime`, or never. By default
// it destroys itself on activation: walk up, look, and it is done.
#include <vector>

#include "engine/core/registry.h"
#include "engine/physics/collider.h"

namespace game {

enum ACTIONS : int { EveryTime = 1, Create = 2, Enable = 4, Lock = 8 };
enum class STATE : int { None = 0, Activated = 1, Deactivated = 2, Transition = 3 };

// The item's flags; scene files write a number or a list of flag names ([Enable, EveryTime]).
struct ActionFlags {
  int bits = 0;
  bool has(ACTIONS a) const { return (bits & a) != 0; }
};

struct InteractiveItem : hf::Component {
  bool selfDestroy = true;
  ActionFlags actionType;
  float activateDistance = 1;
  float deactivateTime = 0;
  hf::Ref<hf::Collider> m_Collider;
  std::vector<hf::Ref<hf::GameObject>> enable;
  std::vector<hf::Ref<hf::GameObject>> disable;

  bool Activate(hf::Vec3 target_position);
  void Deactivate();
  STATE State() const { return m_state; }
  hf::Collider* Collider() const { return collider_.get(); }
  // The collider this item was settled on at creation (its registry key), even once gone.
  const hf::Collider* registry_key() const { return registry_key_; }
  const std::vector<hf::Ref<hf::GameObject>>& activated() const { return activated_; }

  void on_create() override;
  void on_destroy() override;
  static void describe(hf::Describe<InteractiveItem>& d);

 private:
  void switch_on(const std::vector<hf::Ref<hf::GameObject>>& list, ActionFlags flags);
  void switch_off(const std::vector<hf::Ref<hf::GameObject>>& list, ActionFlags flags);
  void undo();
  hf::Sequence undo_later();

  hf::Ref<hf::Collider> collider_;
  const hf::Collider* registry_key_ = nullptr;
  std::vector<hf::Ref<hf::GameObject>> activated_;
  STATE m_state = STATE::None;
};

}  // namespace game

namespace hf {
template <>
struct FieldCodec<game::ActionFlags> {
  static void read(const YAML::Node& n, game::ActionFlags& v, LoadContext& ctx);
  static void copy(const game::ActionFlags& s, game::ActionFlags& d, const CloneMap&) { d = s; }
  static std::string show(const game::ActionFlags& v);
};
}  // namespace hf

/*
 * Runs an item through its states: Activate switches the two lists and enters Activated,
 * Deactivate enters Transition and undoes the change at once or after a delay. The item registers
 * itself with Look under its collider, which is how a ray hit leads back to it. Only with
 * EveryTime does undo() end in Deactivated, from which the item can be activated again; otherwise
 * it stays in Transition, which both calls refuse.
 */
#include "player/interactive_item.h"

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "player/look.h"

namespace game {

void InteractiveItem::describe(hf::Describe<InteractiveItem>& d) {
  d.field("selfDestroy", &InteractiveItem::selfDestroy);
  d.field("actionType", &InteractiveItem::actionType);
  d.field("activateDistance", &InteractiveItem::activateDistance);
  d.field("deactivateTime", &InteractiveItem::deactivateTime);
  d.field("m_Collider", &InteractiveItem::m_Collider);
  d.field("enable", &InteractiveItem::enable);
  d.field("disable", &InteractiveItem::disable);
}

void InteractiveItem::on_create() {
  collider_ = m_Collider ? m_Collider : hf::Ref<hf::Collider>(get_component<hf::Collider>());
  registry_key_ = collider_.get();
  if (!collider_)
    hf::log_error("Add component [Collider] at: {}", name());
  else
    Look::AddInteractiveItem(*this);
  if (!actionType.has(Create) && !actionType.has(Enable))
    hf::log_warning("Doesn't set activation flag(Enable|Create) on {}", name());
  if (actionType.has(EveryTime) && actionType.has(Lock)) {
    // Lock makes Deactivate return early, so the repeat that EveryTime asks for could never come.
    // EveryTime, Enable and Lock together are 1 + 4 + 8 = 13, which becomes 5 here.
    actionType.bits &= ~Lock;
    hf::log_warning("Use EveryTime or Lock flag. Lock flag was removed.");
  }
}

// An item that shared its collider with another takes that entry away with it all the same.
void InteractiveItem::on_destroy() {
  if (registry_key_) Look::RemoveInteractiveItem(*this);
}

bool InteractiveItem::Activate(hf::Vec3 target_position) {
  if (m_state == STATE::Activated || m_state == STATE::Transition) return false;
  // Measured from the item's own position, not from the point the ray hit; a distance equal to
  // activateDistance still counts. A refusal leaves the state alone, so Look tries again at its
  // next test.
  if (glm::distance(transform().position(), target_position) > activateDistance) return false;
  switch_on(enable, actionType);
  switch_off(disable, actionType);
  m_state = STATE::Activated;
  mark_used();  // the gaze calls it directly, not by name
  return true;
}

void InteractiveItem::Deactivate() {
  // Does not check that the item was ever activated; Look calls it only for an item whose Activate
  // returned true.
  if (actionType.has(Lock) || m_state == STATE::Transition) return;
  // Set before the wait, so a gaze that returns in the meantime cannot activate the item again.
  m_state = STATE::Transition;
  if (actionType.has(EveryTime))
    undo();
  else
    start_sequence(undo_later());
}

hf::Sequence InteractiveItem::undo_later() {
  co_await hf::wait(deactivateTime);
  undo();
}

void InteractiveItem::switch_on(const std::vector<hf::Ref<hf::GameObject>>& list,
                                ActionFlags flags) {
  // Create takes precedence: with Enable also set, the copies are switched on and the originals
  // are left alone. Each copy keeps its source's index, so a list of three with the second unset
  // gives three slots, the middle one empty.
  if (flags.has(Create)) {
    activated_.assign(list.size(), {});
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i]) activated_[i] = hf::engine().instantiate(*list[i]);
    if (flags.has(Enable))
      for (auto& copy : activated_)
        if (copy) copy->set_active(true);
  } else if (flags.has(Enable)) {
    for (auto& o : list)
      if (o) o->set_active(true);
  }
  if (selfDestroy) hf::destroy(object());
}

void InteractiveItem::switch_off(const std::vector<hf::Ref<hf::GameObject>>& list,
                                 ActionFlags flags) {
  if (!flags.has(Create) && !flags.has(Enable)) return;
  for (auto& o : list)
    if (o) o->set_active(false);
}

void InteractiveItem::undo() {
  if (actionType.has(Create)) {
    for (auto& copy : activated_)
      if (copy) hf::destroy(*copy);
    if (selfDestroy) hf::destroy(object());
    // Passes a plain Enable, because actionType still holds Create and would copy the `disable`
    // list instead of switching it back on.
    switch_on(disable, ActionFlags{Enable});
  } else if (actionType.has(Enable)) {
    switch_on(disable, actionType);
    switch_off(enable, actionType);
  }
  if (actionType.has(EveryTime)) m_state = STATE::Deactivated;
}

}  // namespace game

namespace hf {

void FieldCodec<game::ActionFlags>::read(const YAML::Node& n, game::ActionFlags& v,
                                         LoadContext& ctx) {
  int bits = 0;
  // A number is taken as the raw bits, so 5 means EveryTime and Enable. A scalar that is not a
  // number falls through to the error below, and v keeps its value.
  if (n.IsScalar() && codec::read_scalar(n, bits)) {
    v.bits = bits;
    return;
  }
  if (!n.IsSequence()) {
    ctx.error(n, "expected a number or a list of flags (EveryTime, Create, Enable, Lock)");
    return;
  }
  static const std::pair<const char*, int> names[] = {
      {"EveryTime", game::EveryTime}, {"Create", game::Create}, {"Enable", game::Enable},
      {"Lock", game::Lock}};
  v.bits = 0;
  // Flags combine by OR: [Enable, EveryTime] gives 4 | 1 = 5, and a repeated name changes nothing.
  for (auto item : n) {
    std::string s = codec::node_text(item);
    bool known = false;
    for (auto& [name, bit] : names)
      if (s == name) {
        v.bits |= bit;
        known = true;
      }
    if (!known) ctx.error(item, fmt::format("unknown flag '{}' (EveryTime, Create, Enable, Lock)", s));
  }
}

std::string FieldCodec<game::ActionFlags>::show(const game::ActionFlags& v) {
  return fmt::format("{}", v.bits);
}

}  // namespace hf

HF_COMPONENT(game::InteractiveItem, "InteractiveItem")

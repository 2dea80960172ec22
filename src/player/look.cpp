#include "player/look.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"

namespace game {

std::map<const hf::Collider*, hf::Ref<InteractiveItem>>& Look::itemHolder() {
  static std::map<const hf::Collider*, hf::Ref<InteractiveItem>> registry;
  return registry;
}

// The entry's item, if it is still alive and still on that very collider (an address can
// come back for a new collider once the old one is gone).
InteractiveItem* Look::live_entry(const hf::Collider* collider) {
  auto& reg = itemHolder();
  auto it = reg.find(collider);
  if (it == reg.end()) return nullptr;
  InteractiveItem* item = it->second.get();
  return item && item->Collider() == collider ? item : nullptr;
}

void Look::AddInteractiveItem(InteractiveItem& item) {
  const hf::Collider* c = item.Collider();
  if (InteractiveItem* first = live_entry(c)) {
    hf::log_error("Same component [Collider] for {} and {}", first->name(), item.name());
    return;
  }
  itemHolder()[c] = hf::Ref<InteractiveItem>(&item);
}

void Look::RemoveInteractiveItem(InteractiveItem& item) { itemHolder().erase(item.registry_key()); }

InteractiveItem* Look::registered(const hf::Collider* collider) { return live_entry(collider); }

void Look::on_enable() { start_sequence("gaze", gaze()); }

void Look::on_disable() { stop_sequences("gaze"); }

hf::Sequence Look::gaze() {
  for (;;) {
    test_gaze();
    co_await hf::wait(updateTime);
  }
}

void Look::test_gaze() {
  if (!m_camera) return;
  InteractiveItem* hit_item = nullptr;
  // Trigger volumes are seen through unless they are items themselves, so an item standing
  // inside a volume can still be looked at.
  auto solid_or_item = [](const hf::Collider& c) { return !c.is_trigger() || registered(&c); };
  if (auto hit = hf::raycast(m_camera->position(), m_camera->forward(), distanceOfSight, rayMask, solid_or_item))
    hit_item = registered(hit->collider);
  InteractiveItem* selected = selectedItem.get();
  if (hit_item) {
    if (selected == hit_item) return;
    if (selected) selected->Deactivate();
    if (hit_item->Activate(transform().position())) selectedItem = hf::Ref<InteractiveItem>(hit_item);
    return;
  }
  if (selected) {
    selected->Deactivate();
    selectedItem.reset();
  }
}

}  // namespace game

HF_COMPONENT(game::Look, "Look")

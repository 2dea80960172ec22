#pragma once
// The gaze: twice a second a ray from the view along its forward direction; an interactive
// item under it is activated when the player is within its reach, and undone when the gaze
// leaves it. The ray sees the layers of `rayMask` (the player prefab leaves out the player's
// own body) and passes through trigger volumes that are not items. The registry of items (by
// collider) is shared for the whole run.
#include <map>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "player/interactive_item.h"

namespace game {

struct Look : hf::Component {
  hf::Ref<hf::Transform> m_camera;
  float updateTime = 0.5f;
  float distanceOfSight = 1000;
  hf::LayerMask rayMask = hf::kDefaultQueryMask;

  static void AddInteractiveItem(InteractiveItem& item);
  static void RemoveInteractiveItem(InteractiveItem& item);
  static InteractiveItem* registered(const hf::Collider* collider);

  InteractiveItem* selected() const { return selectedItem.get(); }
  // The gaze runs while the view is switched on, from its first test at once; an intro that
  // switches the player off and on again gets it back.
  void on_enable() override;
  void on_disable() override;
  static void describe(hf::Describe<Look>& d) {
    d.field("m_camera", &Look::m_camera);
    d.field("updateTime", &Look::updateTime);
    d.field("distanceOfSight", &Look::distanceOfSight);
    d.field("rayMask", &Look::rayMask);
  }

 private:
  static InteractiveItem* live_entry(const hf::Collider* collider);
  hf::Sequence gaze();
  void test_gaze();
  hf::Ref<InteractiveItem> selectedItem;
  static std::map<const hf::Collider*, hf::Ref<InteractiveItem>>& itemHolder();
};

}  // namespace game

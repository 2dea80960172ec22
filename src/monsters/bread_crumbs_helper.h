#pragma once
// A decoy: at start it puts itself and its children on the crumbs' layer (8) and tags each
// child "Player", so every trigger looking for the player takes them for it. Keep it out of the
// story levels, where its crumbs would be found as the player.
#include "engine/core/registry.h"

namespace game {

class BreadCrumbsHelper final : public hf::Component {
 public:
  static constexpr int kCrumbLayer = 8;
  void on_start() override;
};

}  // namespace game

#pragma once
// The player's activities, found in the scene by type. Only running exists: the controller
// tries to start it while the run key or the run button is held and to stop it when both are
// let go; other components limit it by registering start and stop conditions.
//
//   auto* player = hf::engine().find_first<hf::PlayerEventHandler>();
//   player->run().add_start_condition(*this, [this] { return CanStart_Run(); });
//   ...
//   player->unregister(*this);
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/fps/player_activity.h"

namespace hf {

class PlayerEventHandler final : public Component {
 public:
  PlayerActivity& run() { return run_; }
  const PlayerActivity& run() const { return run_; }
  // Takes back every condition `owner` registered, with any activity.
  void unregister(const Object& owner) { run_.remove_conditions(owner); }

 private:
  PlayerActivity run_;
};

}  // namespace hf

#pragma once
// A nest that lets spiders out: each frame a roll of 1 in `SpawnSpeed` - 1 releases a copy of
// `Spider` at `SpawnLocation`, unrotated, up to `MaxSpiderAmount` in all (with 2 or less, one
// every frame).
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace game {

struct SpiderSpawn : hf::Component {
  int SpiderAmount = 0;  // released so far
  hf::Ref<hf::GameObject> Spider;
  hf::Ref<hf::GameObject> SpawnLocation;
  int MaxSpiderAmount = 200;
  int SpawnSpeed = 20;

  void on_frame() override;
  static void describe(hf::Describe<SpiderSpawn>& d) {
    d.field("Spider", &SpiderSpawn::Spider);
    d.field("SpawnLocation", &SpiderSpawn::SpawnLocation);
    d.field("MaxSpiderAmount", &SpiderSpawn::MaxSpiderAmount);
    d.field("SpawnSpeed", &SpiderSpawn::SpawnSpeed);
  }
};

}  // namespace game

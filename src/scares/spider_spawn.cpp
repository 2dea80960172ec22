/*
 * Rolls once a frame and, on a hit below the cap, instantiates and counts a spider; this code
 * never lowers the count.
 */
#include "scares/spider_spawn.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace game {

void SpiderSpawn::on_frame() {
  if (hf::random_int(1, SpawnSpeed) != 1 || SpiderAmount >= MaxSpiderAmount) return;
  if (!Spider || !SpawnLocation) return;
  hf::GameObject* spider = hf::engine().instantiate(*Spider, SpawnLocation->transform().position(), hf::Quat{1, 0, 0, 0});
  // Switched on explicitly, so an inactive template still yields an active spider.
  spider->set_active(true);
  ++SpiderAmount;
}

HF_COMPONENT(SpiderSpawn, "SpiderSpawn")

}  // namespace game

#pragma once
// The monster's eyes show what it is about: dim amber on patrol, red on the chase and the
// strike, orange while it pursues, searches or goes to a noise, pale blue in retreat or
// flight, dark once its behaviour has ended. It sits on the monster (or below it).
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/render/light.h"
#include "monsters/monster_ai.h"

namespace game {

class MonsterEyes final : public hf::Component {
 public:
  enum class Mode { patrol, chase, search, flee, dead };

  std::vector<hf::Ref<hf::Light>> eyes;
  hf::Color patrolColor{0.9f, 0.65f, 0.2f};
  hf::Color chaseColor{1, 0.05f, 0.02f};
  hf::Color searchColor{1, 0.4f, 0.05f};
  hf::Color fleeColor{0.45f, 0.6f, 1};

  static Mode mode_of(const AI::MonsterAI& monster);
  void on_create() override;
  void on_late_frame() override;

  static void describe(hf::Describe<MonsterEyes>& d) {
    d.field("eyes", &MonsterEyes::eyes);
    d.field("patrolColor", &MonsterEyes::patrolColor);
    d.field("chaseColor", &MonsterEyes::chaseColor);
    d.field("searchColor", &MonsterEyes::searchColor);
    d.field("fleeColor", &MonsterEyes::fleeColor);
  }

 private:
  hf::Ref<AI::MonsterAI> monster;  // on its own object or above
};

}  // namespace game

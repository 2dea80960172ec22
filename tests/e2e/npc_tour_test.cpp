// A tour of the arena: the player commands the allies, walks in among the enemies, and strikes
// everyone, first lightly, then down; every kit character passes through each of its states
// that can be seen from outside, at least once.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e/walk_up.h"
#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "engine/core/transform.h"
#include "npc/advanced_ai_companion.h"
#include "npc/advanced_ai_defender.h"
#include "npc/advanced_ai_enemy.h"
#include "npc/advanced_ai_npc_aggressive.h"
#include "npc/advanced_ai_npc_passive.h"
#include "support/harness.h"

namespace {

using States = std::map<std::string, std::set<std::string>>;

class Tour : public ::testing::Test {
 protected:
  hf::testing::Harness game;
  hf::testing::WalkUp walk{game};
  States seen;
  std::map<std::string, int> first_waypoint;

  // The player starts in the test room out of every enemy's sight through the doorway, by the
  // companion and beyond the defender's command range.
  void SetUp() override {
    game.start("Level1-Test2");
    walk.stand(-0.5f, -1.5f, 180);
  }

  template <class Brain>
  void hostile(const std::string& name, Brain& ai) {
    auto& s = seen[name];
    if (!first_waypoint.contains(name)) first_waypoint[name] = ai.waypoint_index();
    if (ai.waypoint_index() != first_waypoint[name]) s.insert("patrolling");
    if (ai.melee_running()) s.insert("melee");
    if (ai.ranged_running()) s.insert("shooting");
    if (ai.reloading()) s.insert("reloading");
    if (ai.hit_reacting()) s.insert("hit");
    if (ai.searching()) s.insert("searching");
    if (ai.retreating()) s.insert("retreating");
    if (ai.wounded()) s.insert("wounded");
    if (ai.fighting_companion()) s.insert("fighting ally");
    if (ai.peaceful()) s.insert("peaceful");
    if (ai.dead()) s.insert("dead");
  }

  // One frame, then what each character shows.
  void look() {
    game.frames(1);
    note();
  }
  // What each character shows now; a character whose object is gone has died (into a ragdoll,
  // or faded away).
  void note() {
    for (const char* name : {"Brute", "Gunner"}) {
      hf::GameObject* o = game.find(name);
      if (!o) {
        seen[name].insert("dead");
        continue;
      }
      if (auto* ai = o->get_component<game::AdvancedAiEnemy>()) hostile(name, *ai);
    }
    if (hf::GameObject* o = game.find("Hothead")) {
      if (auto* ai = o->get_component<game::AdvancedAiNpcAggressive>()) hostile("Hothead", *ai);
    } else {
      seen["Hothead"].insert("dead");
    }
    if (hf::GameObject* o = game.find("Bystander")) {
      auto* ai = o->get_component<game::AdvancedAiNpcPassive>();
      if (ai && ai->fleeing()) seen["Bystander"].insert("fleeing");
      if (ai && ai->turning()) seen["Bystander"].insert("turning");
      if (!ai || ai->dead()) seen["Bystander"].insert("dead");
    } else {
      seen["Bystander"].insert("dead");
    }
    if (hf::GameObject* o = game.find("Defender")) {
      auto* ai = o->get_component<game::AdvancedAiDefender>();
      if (ai && ai->following()) seen["Defender"].insert("following");
      if (ai && ai->attacking()) seen["Defender"].insert("attacking");
      if (ai && ai->turning()) seen["Defender"].insert("turning");
      if (!ai || ai->health() <= 0) seen["Defender"].insert("dead");
    } else {
      seen["Defender"].insert("dead");
    }
    if (hf::GameObject* o = game.find("Companion")) {
      auto* ai = o->get_component<game::AdvancedAiCompanion>();
      if (ai && ai->following()) seen["Companion"].insert("following");
      if (ai && ai->hit_reaction()) seen["Companion"].insert("hit");
      if (!ai || ai->dead()) seen["Companion"].insert("dead");
    } else {
      seen["Companion"].insert("dead");
    }
  }
  void watch(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) look();
  }
  void strike(const std::string& name, float damage) {
    if (hf::GameObject* o = game.find(name)) hf::send_message(*o, "GotHit", damage);
    note();  // a reaction without a clip is over by the next frame
  }
};

TEST_F(Tour, EveryKitCharacterPassesThroughEachOfItsStates) {
  game.key_tap("f");  // the companion follows; meanwhile the melee enemy walks its route
  strike("Companion", 5);
  watch(6);
  walk.stand(1.6f, -2.8f, 180);  // by the defender, and F
  game.key_tap("f");
  watch(0.5);
  walk.stand(2, -14, 180);  // into the arena, in everyone's view
  watch(12);
  if (hf::GameObject* gunner = game.find("Gunner"))  // left with 20 health, below its retreat health
    strike("Gunner", gunner->get_component<game::AdvancedAiEnemy>()->health() - 20);
  watch(4);
  // The defender is told where its striker stands, behind it, and turns there.
  if (hf::GameObject* d = game.find("Defender"))
    hf::send_message(*d, "GetEnemyPosition", d->transform().position() - d->transform().forward() * 5.0f);
  for (const char* name : {"Brute", "Gunner", "Hothead", "Bystander", "Defender", "Companion"}) strike(name, 5);
  watch(2);
  for (const char* name : {"Brute", "Gunner", "Hothead", "Bystander", "Defender", "Companion"}) strike(name, 1000);
  watch(6);

  const States want = {
      {"Brute", {"patrolling", "fighting ally", "melee", "hit", "searching", "dead"}},
      {"Gunner", {"shooting", "reloading", "hit", "retreating", "wounded", "dead"}},
      {"Hothead", {"patrolling", "peaceful", "hit", "dead"}},
      {"Bystander", {"turning", "fleeing", "dead"}},
      {"Defender", {"following", "attacking", "turning", "dead"}},
      {"Companion", {"following", "hit", "dead"}},
  };
  for (const auto& [name, states] : want)
    for (const std::string& state : states) EXPECT_TRUE(seen[name].contains(state)) << name << " never " << state << "; seen: " << ::testing::PrintToString(seen[name]);
}

}  // namespace

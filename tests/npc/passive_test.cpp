// The passive NPC: what makes it run in each flee mode, a flight with nowhere to go, and its
// death.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "engine/core/transform.h"
#include "npc/advanced_ai_npc_passive.h"
#include "support/harness.h"

namespace {

// The NPC at the origin facing +Z, the player 4 m ahead of it; `walls` may shut it in.
std::string field(const std::string& mode, const std::string& walls = "") {
  return R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [60, 1, 60]}]
  - name: Player
    tag: Player
    position: [0, 0, 4]
    components: [{type: CharacterController, radius: 0.35, height: 1.8, center: [0, 0.9, 0]}]
  - name: Shy
    components:
      - {type: AdvancedAiNpcPassive, fleeMode: )" + mode + R"(, navigationParameters: {fleeDistance: 10}}
    children:
      - name: Model
)" + walls;
}

// A closed pen round the NPC and the player, too small for any flight point.
const char* pen = R"(
  - {name: N, position: [0, 1, 6], components: [{type: BoxCollider, size: [6, 2, 0.4]}]}
  - {name: S, position: [0, 1, -2], components: [{type: BoxCollider, size: [6, 2, 0.4]}]}
  - {name: E, position: [3, 1, 2], components: [{type: BoxCollider, size: [0.4, 2, 8]}]}
  - {name: W, position: [-3, 1, 2], components: [{type: BoxCollider, size: [0.4, 2, 8]}]}
)";

class Passive : public ::testing::Test {
 protected:
  hf::testing::Harness game;
  void start(const std::string& text) {
    game.start_text(text);
    game.frames(2);
  }
  game::AdvancedAiNpcPassive& shy() { return *game.find("Shy")->get_component<game::AdvancedAiNpcPassive>(); }
  float from_player() {
    return glm::distance(game.find("Shy")->transform().position(), game.find("Player")->transform().position());
  }
};

TEST_F(Passive, EachFleeModeRunsFromWhatItShould) {
  struct Case {
    const char* mode;
    bool flees_on_sight;
    bool flees_after_hit;
  } cases[] = {
      {"On_Sight", true, false},
      {"On_Hit", false, true},
      {"Both", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    start(field(c.mode));
    game.run(3);
    EXPECT_EQ(from_player() > 7, c.flees_on_sight) << from_player();
    if (c.flees_on_sight) continue;
    hf::send_message(*game.find("Shy"), "GotHit", 10.0f);
    game.run(4);  // the turn to the player, then the flight
    EXPECT_EQ(from_player() > 7, c.flees_after_hit) << from_player();
    EXPECT_FLOAT_EQ(shy().health(), 90);
  }
}

// Mended: with no flight point reachable, the flight is over where it stands, and the frames
// go on (no frame retries without end).
TEST_F(Passive, WithNowhereToRunItStaysAndFramesGoOn) {
  start(field("On_Sight", pen));
  hf::Vec3 was = game.find("Shy")->transform().position();
  game.run(2);
  EXPECT_LT(glm::distance(game.find("Shy")->transform().position(), was), 0.3f);
  EXPECT_FALSE(shy().fleeing());
}

TEST_F(Passive, AtZeroItDiesOnceAndFurtherHitsDoNothing) {
  start(field("On_Hit"));
  hf::send_message(*game.find("Shy"), "Damage", 100.0f);
  game.frames(2);
  EXPECT_EQ(game.find("Shy")->get_component<game::AdvancedAiNpcPassive>(), nullptr) << "the body stays without behaviour";
  hf::send_message(*game.find("Shy"), "GotHit", 10.0f);  // nobody answers: harmless
  game.frames(2);
}

}  // namespace

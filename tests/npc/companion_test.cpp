// The companion: it stays until told to follow within its command range, follows and idles
// near the player, stops for a hit, and dies at 0 health.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_agent.h"
#include "npc/advanced_ai_companion.h"
#include "npc/ally_yard.h"
#include "support/harness.h"

namespace {

std::string buddy_object(const std::string& general, const std::string& sounds) {
  return R"(
  - name: Buddy
    position: [0, 0, 6]
    components:
      - type: AdvancedAiCompanion
        animations: {gotHitAnim: clips/box_open.clip}
        generalParameters: {)" + general + R"(}
        sounds: {)" + sounds + R"(}
    children:
      - name: Model
)";
}

class Companion : public AllyYard {
 public:
  void start(const std::string& general = "", const std::string& sounds = "") {
    AllyYard::start("Buddy", buddy_object(general, sounds), {0, 0, 0});
  }
  game::AdvancedAiCompanion* buddy() { return ally_as<game::AdvancedAiCompanion>(); }
};

TEST_F(Companion, FollowsOnTheKeyOrTheButtonWithinRangeAndStaysWhenTold) {
  struct Case {
    const char* name;
    void (*follow)(Companion&);
    void (*stay)(Companion&);
  } cases[] = {
      {"keys", [](Companion& t) { t.game.script("0 key_tap f"); }, [](Companion& t) { t.game.script("0 key_tap g"); }},
      {"buttons", [](Companion& t) { hf::send_message(*t.game.find("Buddy"), "FollowCommand"); },
       [](Companion& t) { hf::send_message(*t.game.find("Buddy"), "StayCommand"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    move_player({0, 0, -6});  // 12 m off: out of the 10 m command range
    game.frames(2);
    c.follow(*this);
    game.run(1);
    EXPECT_FALSE(buddy()->following()) << "too far to hear it";
    EXPECT_NEAR(at().z, 6, 0.05);

    move_player({0, 0, 0});
    game.frames(2);
    c.follow(*this);
    game.run(4);
    EXPECT_TRUE(buddy()->following());
    EXPECT_LE(from_player(), 2.3f);  // within its arrival distance (2 m), idling there
    hf::Vec3 resting = at();
    game.run(1);
    EXPECT_LT(glm::distance(at(), resting), 0.05f);

    move_player({8, 0, 0});  // away again: it walks after
    game.run(5);
    EXPECT_LE(from_player(), 2.3f);

    c.stay(*this);
    game.frames(2);
    EXPECT_FALSE(buddy()->following());
    resting = at();
    move_player({-8, 0, 0});
    game.run(3);
    EXPECT_LT(glm::distance(at(), resting), 0.05f) << "it stays";
  }
}

TEST_F(Companion, AHitStopsItUntilTheHitClipEndsThenItWalksOn) {
  start();
  move_player({0, 0, 2});
  game.frames(2);
  game.script("0 key_tap f");
  game.frames(2);
  move_player({0, 0, -12});
  game.run(0.5);
  hf::send_message(*game.find("Buddy"), "GotHit", 10.0f);
  game.frames(2);
  EXPECT_TRUE(buddy()->hit_reaction());
  hf::Vec3 struck = at();
  game.run(1.0);  // the 1.2 s hit clip still plays: it stands
  EXPECT_LT(glm::distance(at(), struck), 0.1f);
  EXPECT_FLOAT_EQ(buddy()->health(), 90);
  game.run(1.5);
  EXPECT_FALSE(buddy()->hit_reaction());
  EXPECT_GT(glm::distance(at(), struck), 1.0f) << "walking on after the player";
}

TEST_F(Companion, FoughtToZeroItDiesAndAFadingCorpseGoesDespiteItsLoopingSound) {
  // Staying, a hit leaves it standing; the one that brings it to 0 kills it at once.
  start();
  hf::GameObject& o = *game.find("Buddy");
  hf::send_message(o, "GotHit", 40.0f);
  game.run(0.5);
  EXPECT_NEAR(at().z, 6, 0.05);
  hf::send_message(o, "GotHit", 60.0f);
  game.frames(2);
  EXPECT_EQ(game.find("Buddy")->get_component<game::AdvancedAiCompanion>(), nullptr) << "the body stays without behaviour";
  EXPECT_EQ(game.find("Buddy")->get_component<hf::NavMeshAgent>(), nullptr);

  start("disappearOnDeath: true, disappearDelay: 1", "idleSfx: sounds/heartbeat.wav");
  hf::send_message(*game.find("Buddy"), "GotHit", 150.0f);  // below 0: dies the next frame
  game.frames(2);
  ASSERT_NE(game.find("Buddy"), nullptr);
  EXPECT_TRUE(buddy()->dead());
  game.run(1.5);
  EXPECT_EQ(game.find("Buddy"), nullptr) << "removed after its delay";
}

}  // namespace

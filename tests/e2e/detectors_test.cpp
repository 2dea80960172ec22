// The two anomaly detectors of the test room: taken by looking and pressing E within 3 m,
// switched with 1 and 2, one in hand at a time, with the hint while one is looked at.
#include <gtest/gtest.h>

#include "e2e/walk_up.h"
#include "engine/core/game_object.h"
#include "player/detectors.h"
#include "support/harness.h"

namespace {

class DetectorRoom : public ::testing::Test {
 public:
  hf::testing::Harness game;
  hf::testing::WalkUp walk{game};
  void SetUp() override {
    game.start("Level1-Test2");
    game.run(0.5);
  }
  game::Detectors& kit() { return *game.find("DetectorKit")->get_component<game::Detectors>(); }
  bool held(const char* view) { return game.find(std::string("PlayerRig/View/Hands/") + view)->active_self(); }
  // From `distance` metres in front of the detector's table, looking at it.
  void look_at(const std::string& detector, float z, float distance) {
    walk.stand(-2.6f + distance, z, -90);
    walk.look_at(detector);
  }
  void tap(const std::string& keys) {
    game.script(keys);
    game.frames(2);
  }
};

TEST_F(DetectorRoom, ADetectorIsTakenFromWithinThreeMetresAndGoesInHand) {
  look_at("DetectorA", -2.2f, 3.5f);
  EXPECT_FALSE(kit().text) << "too far for the hint";
  tap("0 key_tap e");
  EXPECT_TRUE(game.find("DetectorA"));
  look_at("DetectorA", -2.2f, 2);
  EXPECT_TRUE(kit().text);
  tap("0 key_tap e");
  EXPECT_FALSE(game.find("DetectorA"));
  EXPECT_TRUE(held("Detector2"));
  EXPECT_FALSE(held("Detector3"));
  EXPECT_FALSE(kit().text);
  tap("0 key_tap 2");  // the second is not picked up yet
  EXPECT_TRUE(held("Detector2"));
}

TEST_F(DetectorRoom, TheKeysTakeOneAtATimeAndBothAtOnceLeaveTheSecond) {
  look_at("DetectorA", -2.2f, 1.5f);
  tap("0 key_tap e");
  tap("0 key_tap 1");
  EXPECT_FALSE(held("Detector2")) << "stowed";
  EXPECT_FALSE(held("Detector3"));
  look_at("DetectorB", -1.0f, 1.5f);
  tap("0 key_tap e");
  EXPECT_TRUE(held("Detector3"));
  tap("0 key_tap 1");
  EXPECT_TRUE(held("Detector2"));
  EXPECT_FALSE(held("Detector3"));
  tap("0 key_tap 1\n0 key_tap 2");
  EXPECT_FALSE(held("Detector2"));
  EXPECT_TRUE(held("Detector3"));
}

}  // namespace

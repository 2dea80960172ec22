// The scare gallery walked through: the player steps onto each pad and each scare goes off, the
// dolls speak, the ravens and the spiders keep busy, the dogs sit and Zaze turns.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/film_grain.h"
#include "engine/render/mesh_renderer.h"
#include "player/look_at_target.h"
#include "scares/ruro_close_door.h"
#include "support/harness.h"
#include "scare_walk.h"
#include "walk_up.h"

namespace {

class ScareGallery : public hf::testing::ScareWalk {
 protected:
  void SetUp() override {
    game.start("ScareGallery");
    game.frames(1);
  }
};

TEST_F(ScareGallery, EveryScareGoesOffOnAWalkThroughInAMinute) {
  EXPECT_FALSE(shown("WindowRuro"));
  step_onto("WindowPad");
  EXPECT_TRUE(shown("WindowRuro"));
  EXPECT_TRUE(noise());
  run(3.5);
  EXPECT_FALSE(shown("WindowRuro"));
  EXPECT_FALSE(noise());

  step_onto("TakeOffPad");
  EXPECT_TRUE(playing("FlightLeftAnchor/FlightLeft/Raven", "takeoff"));
  run(2);
  EXPECT_TRUE(playing("FlightLeftAnchor/FlightLeft", "path_left"));
  run(3);
  EXPECT_EQ(game.find("FlightLeftAnchor/FlightLeft"), nullptr);
  EXPECT_EQ(game.find("FlightRightAnchor/FlightRight"), nullptr);

  step_onto("DashPad");
  EXPECT_FALSE(playing("ScreamerRun/Path", "screamer_rush"));
  run(2.1);
  EXPECT_EQ(game.find("DashStart/Ruro"), nullptr);

  step_onto("ScreamerPad");
  EXPECT_TRUE(playing("ScreamerRun/Path", "screamer_rush"));
  EXPECT_TRUE(shown("Shriek"));

  step_onto("BloodPad");
  step_onto("WardPad");
  EXPECT_TRUE(playing("WardMonster/Body", "monster_open"));
  step_onto("MannequinPad");
  EXPECT_TRUE(playing("MannequinStand2/Mannequin", "mannequin_turn"));
  run(3.1);
  EXPECT_TRUE(shown("Blood") && shown("BloodSmear"));
  EXPECT_EQ(game.find("WardMonster/Body"), nullptr);

  step_onto("SlamPad");
  run(0.7);
  EXPECT_TRUE(game.find("Cellar")->get_component<game::RuroCloseDoor>()->dclosed);
  EXPECT_FALSE(shown("CellarRuro"));
  EXPECT_TRUE(shown("CellarRuroGone"));

  // Meanwhile, from the start: the dolls' voices, the ravens' caws, the dogs and the spiders.
  run(8);
  for (const char* voice : {"doll_giggle", "doll_cry", "music_box", "spring_boing", "cymbals", "swing_creak",
                            "dummy_hello", "raven_caw", "door_slam_ruro", "screamer_shriek"})
    EXPECT_TRUE(heard.count(voice)) << voice;
  for (const char* dog : {"DogStart0/Path", "DogStart1/Path"}) {  // at their places, sitting
    EXPECT_GT(game.find(dog)->transform().local_position().z, 2.3f) << dog;
    EXPECT_NEAR(game.find(std::string(dog) + "/Dog/Body")->transform().local_euler_angles().x, 330, 0.5f) << dog;
  }
  EXPECT_TRUE(game.find("Zaze")->get_component<game::LookAtTarget>()->enabled());
  EXPECT_EQ(game.find("ScreamerRun/Path"), nullptr);  // the screamer's timers ran out
  EXPECT_EQ(game.find("Shriek"), nullptr);
  EXPECT_GT(game.engine().find_all_with_tag("Spider").size(), 10u);
  EXPECT_LT(game.now(), 60);
}

TEST_F(ScareGallery, EachApparitionBurnsAtItsTriggerOrButton) {
  EXPECT_TRUE(game.find("HumGhostHum")->get_component<hf::AudioSource>()->is_playing());
  // A held pointer makes spiders where it points, right in front of what it is pressing: the
  // spider table is put away for these clicks. The clicks come first: looking round takes a while.
  game.find("SpiderTable")->set_active(false);
  click_on("ClickGhost/Face", 7.0, 3.2);
  EXPECT_TRUE(burning("ClickGhost"));
  click_on("Bell", 7.5, 4.8);
  EXPECT_TRUE(burning("BellGhost"));
  for (const char* pad : {"MirrorPad", "TwinPad", "HumGhost", "StayGhost", "PassGhost"}) step_onto(pad);
  for (const char* ghost :
       {"MirrorGhost", "BellGhost", "TwinGhost", "TwinGhost1", "HumGhost", "ClickGhost", "StayGhost", "PassGhost"})
    EXPECT_TRUE(burning(ghost)) << ghost;
  run(5.2);
  for (const char* gone : {"MirrorGhost", "BellGhost", "TwinGhost", "HumGhost", "ClickGhost", "PassGhost"})
    EXPECT_EQ(game.find(gone), nullptr) << gone;
  for (const char* stays : {"TwinGhost1", "StayGhost"}) EXPECT_TRUE(shown(stays)) << stays;
}

}  // namespace

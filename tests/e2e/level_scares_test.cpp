// The scares placed in the levels go off where the player meets them, off the way to the exit.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/film_grain.h"
#include "engine/render/mesh_renderer.h"
#include "player/look_at_target.h"
#include "scares/ruro_close_door.h"
#include "support/harness.h"
#include "scare_walk.h"
#include "walk_up.h"

namespace {

using LevelScares = hf::testing::ScareWalk;

TEST_F(LevelScares, TheGraveyardsRavenCawsAfterEachPassOfItsIdles) {
  game.start("Dead");
  run(7);
  EXPECT_TRUE(heard.count("raven_caw"));
  // Either idle will do, since the raven alternates and the test does not depend on which one 7 s
  // lands in.
  EXPECT_TRUE(playing("Graves/Cross1/Raven", "raven_idle") || playing("Graves/Cross1/Raven", "idle2"));
}

TEST_F(LevelScares, TheWitchsRavenFliesOffCryingInTheClosingFilm) {
  game.start("Level1");
  run(1);
  step_onto("ExitTrigger");
  // 0.2 s past their entrance, early enough to catch the take-off clip before the flight path
  // takes over.
  run(8.2);  // the witch and her ravens come 8 s into the film
  EXPECT_TRUE(shown("Voroni"));
  EXPECT_TRUE(playing("Voroni/Flight/Raven1", "takeoff"));
  run(1);
  EXPECT_TRUE(heard.count("raven_cry"));
  EXPECT_TRUE(playing("Voroni/Flight", "path_left"));
  run(4);
  // The flight is gone from the scene altogether, while the second raven, which hangs beside it
  // under Voroni, stays.
  EXPECT_EQ(game.find("Voroni/Flight"), nullptr);
  EXPECT_TRUE(shown("Voroni/Raven2"));
}

TEST_F(LevelScares, TheNurseryRuroDashesZazeTurnsTheDollComesAliveAndTheMonsterOpens) {
  game.start("Level3");
  run(0.5);
  // An assertion, not an expectation, because the next two lines dereference what it finds.
  ASSERT_NE(game.find("RuroDashStart/Ruro"), nullptr);
  EXPECT_TRUE(game.find("RuroDashStart/Ruro")->get_component<hf::Animator>()->current_state().is_name("Dash"));
  EXPECT_GT(game.find("RuroDashStart/Ruro")->transform().local_position().x, 1);  // on its way across
  // With the half second above, 2.1 s into the level: the dash is over and its figure removed.
  run(1.6);
  EXPECT_EQ(game.find("RuroDashStart/Ruro"), nullptr);
  step_onto("NurseryPad");
  EXPECT_TRUE(shown("NurseryFilmCamera"));
  run(5);
  EXPECT_TRUE(heard.count("doll_giggle"));
  EXPECT_TRUE(heard.count("doll_cry"));
  // 9.6 s after the pad the first doll has been exchanged for the second; 2.5 s later, at 12.1 s,
  // the film camera is off and the third doll is in place.
  run(4.6);
  EXPECT_FALSE(shown("Kukla"));
  EXPECT_TRUE(shown("Kukla2"));
  EXPECT_TRUE(game.find("Zaze")->get_component<game::LookAtTarget>()->enabled());
  run(2.5);
  EXPECT_FALSE(shown("NurseryFilmCamera"));
  EXPECT_TRUE(shown("Kukla3"));
  step_onto("WardPad");
  EXPECT_TRUE(playing("WardMonster/Body", "monster_open"));
  run(3.1);
  EXPECT_EQ(game.find("WardMonster/Body"), nullptr);
}

TEST_F(LevelScares, TheBasementsRuroShowsAtTheWindowAndTheVentLetsSpidersOut) {
  game.start("Level5");
  run(8);  // the opening
  step_onto("WindowPad");
  EXPECT_TRUE(shown("WindowRuro"));
  EXPECT_TRUE(noise());
  run(3.5);
  EXPECT_FALSE(shown("WindowRuro"));
  EXPECT_FALSE(noise());
  // 13.5 s after the pad in all. Spiders are counted by tag, and more than 3 means at least four
  // must be out.
  run(10);
  EXPECT_GT(game.engine().find_all_with_tag("Spider").size(), 3u);
}

TEST_F(LevelScares, TheLibrarysMonkeyClashesAndRuroSlamsTheCellarDoor) {
  game.start("Level6");
  run(20);  // the opening
  EXPECT_TRUE(heard.count("cymbals"));
  EXPECT_TRUE(heard.count("monkey_screech") || heard.count("monkey_chatter"));
  step_onto("CellarPad");
  run(0.7);
  EXPECT_TRUE(game.find("Cellar")->get_component<game::RuroCloseDoor>()->dclosed);
  EXPECT_TRUE(heard.count("door_slam_ruro"));
  // Two objects stand for him: the one at the door goes and the other takes over once the door is
  // shut.
  EXPECT_FALSE(shown("CellarRuro"));
  EXPECT_TRUE(shown("CellarRuroGone"));
}

TEST_F(LevelScares, TheClearingsDollSwingsTheRavenCawsAndRuroWaitsAtTheCar) {
  game.start("Level7");
  run(15);  // the opening
  EXPECT_TRUE(heard.count("swing_creak"));
  EXPECT_TRUE(heard.count("raven_caw"));
  step_onto("SideTrigger");
  EXPECT_TRUE(shown("CarRuro"));
  EXPECT_TRUE(noise());
  // The two runs bracket the change: nothing at 3.3 s, but by 3.6 s the noise has stopped and
  // DeadLevel7Win is up.
  run(3.3);
  EXPECT_FALSE(shown("DeadLevel7Win"));
  run(0.3);
  EXPECT_FALSE(noise());
  EXPECT_TRUE(shown("DeadLevel7Win"));
}

TEST_F(LevelScares, TheHallsRavensPerchAndFlyOffAndTheDogsComeInAndSit) {
  game.start("Level1");
  run(1);
  EXPECT_TRUE(playing("ShelfRaven1", "raven_idle") || playing("ShelfRaven1", "idle2"));
  EXPECT_TRUE(playing("GateFlight1/Path", "path_right"));
  run(5);
  EXPECT_EQ(game.find("GateFlight1/Path"), nullptr);
  EXPECT_EQ(game.find("GateFlight2/Path"), nullptr);
  // This ends 10.6 s into the level. The first dog is seated at 5 + 4 + 0.8 = 9.8 s and the second
  // at 6 + 3.5 + 0.8 = 10.3 s, which leaves 0.3 s to spare.
  run(4.6);  // the dogs walk at 5 s and 6 s, for 4 s and 3.5 s, and sit in 0.8 s
  // 330 degrees is the same pitch as -30, the tilt of a sitting body.
  for (const char* dog : {"Dog1Start/Path", "Dog2Start/Path"})
    EXPECT_NEAR(game.find(std::string(dog) + "/Dog/Body")->transform().local_euler_angles().x, 330, 0.5f) << dog;
}

TEST_F(LevelScares, TheArchivesDeadEndShowsRuroAndTheDarkWingsScreamerRushes) {
  game.start("Level2");
  run(14.2);  // the opening film
  step_onto("DeadEndPad");
  EXPECT_TRUE(shown("DeadEndRuro"));
  EXPECT_TRUE(noise());
  run(3.5);
  EXPECT_FALSE(noise());
  step_onto("DarkWingPad");
  EXPECT_TRUE(playing("DarkWing/Path", "screamer_rush"));
  run(0.5);
  EXPECT_TRUE(heard.count("screamer_shriek"));
  // 0.5 + 4.7 = 5.2 s after the rush, just past the timers. Only the path and the shriek go; their
  // parent DarkWing must remain.
  run(4.7);  // their self-destruct timers run out 5.1 s after the rush
  EXPECT_EQ(game.find("DarkWing/Path"), nullptr);
  EXPECT_EQ(game.find("DarkWingShriek"), nullptr);
  EXPECT_NE(game.find("DarkWing"), nullptr);
}

TEST_F(LevelScares, TheCorridorBleedsAndItsMannequinTurns) {
  game.start("Level4");
  // Checked at 2.9 s and again at 3.1 s, so the blood has to appear about 3 s into the level,
  // neither early nor late.
  run(2.9);
  EXPECT_FALSE(shown("WallBlood"));
  run(0.2);
  EXPECT_TRUE(shown("WallBlood"));
  run(20);  // the camera run
  step_onto("CorridorMannequinPad");
  EXPECT_TRUE(playing("CorridorMannequin/Mannequin", "mannequin_turn"));
}

TEST_F(LevelScares, TheGlowstickReleasesARavenAndTheShedsMannequinsTurn) {
  game.start("Level7");
  run(15);
  step_onto("GlowPad");
  int ravens = 0;
  // Counted over the scene's roots because a lookup by name could not tell one raven from two. The
  // template lacks the "(Clone)" ending and is not counted.
  for (auto& r : game.engine().scene().roots()) ravens += r->name() == "GlowRavenTemplate(Clone)";
  EXPECT_EQ(ravens, 1);
  run(0.6);
  EXPECT_FALSE(shown("Glowstick"));
  run(0.3);  // the take-off is over: the cry
  EXPECT_TRUE(heard.count("raven_cry"));
  step_onto("ShedMannequinPad");
  for (const char* m : {"ShedMannequin0/Mannequin", "ShedMannequin1/Mannequin", "ShedMannequin2/Mannequin"})
    EXPECT_TRUE(playing(m, "mannequin_turn")) << m;
  // The raven has already lived 0.9 s, so this takes it to at least 10.9 s, beyond its 10.
  run(10);
  ravens = 0;
  for (auto& r : game.engine().scene().roots()) ravens += r->name() == "GlowRavenTemplate(Clone)";
  EXPECT_EQ(ravens, 0);  // gone after its 10 s
}

TEST_F(LevelScares, TheCellarsJackSpringsAndTheCourtyardsDummySpeaksAndRuroShows) {
  game.start("Level8");
  run(9);
  EXPECT_TRUE(heard.count("music_box"));
  EXPECT_TRUE(heard.count("jack_cackle"));
  // The names pile up over a test. Emptied here so that what is checked next was heard in the
  // second level.
  heard.clear();
  game.start("Level10");
  run(6);
  EXPECT_TRUE(heard.count("dummy_hello"));
  EXPECT_TRUE(heard.count("dummy_laugh"));
  step_onto("StatuePad");
  EXPECT_TRUE(shown("StatueRuro"));
  EXPECT_TRUE(noise());
}

TEST_F(LevelScares, TheCellarsGhostsBurnAtTheMirrorAtTheBellAndWhenThePlayerComes) {
  game.start("Level8");
  run(1);
  EXPECT_TRUE(game.find("NurseryGhostHum")->get_component<hf::AudioSource>()->is_playing());
  step_onto("MirrorPad");
  EXPECT_TRUE(burning("MirrorGhost"));
  // Each ghost answers to its own cause: the mirror's burning must not set off the one at the
  // bell.
  EXPECT_FALSE(burning("BellGhost"));
  click_on("Bell", 2.0, 4.2);
  EXPECT_TRUE(burning("BellGhost"));
  // This ghost has no pad; the player steps onto the ghost's own place.
  step_onto("NurseryGhost");
  EXPECT_TRUE(burning("NurseryGhost"));
  // The hum checked at the start falls silent as its ghost catches fire.
  EXPECT_FALSE(game.find("NurseryGhostHum")->get_component<hf::AudioSource>()->is_playing());
  EXPECT_TRUE(heard.count("ghost_burn"));
  // Timed from the last ghost to burn; the other two were lit earlier, so all three have had at
  // least 5.2 s.
  run(5.2);
  for (const char* ghost : {"MirrorGhost", "BellGhost", "NurseryGhost"}) EXPECT_EQ(game.find(ghost), nullptr) << ghost;
  EXPECT_FALSE(shown("BellGhostSound"));
  EXPECT_FALSE(shown("NurseryGhostSound"));
}

TEST_F(LevelScares, TheCourtyardsGhostBurnsWhenClickedAndTheCornersStaysBurnt) {
  game.start("Level10");
  run(1);
  click_on("TorchGhost/Face", -1.6, 3.3);
  EXPECT_TRUE(burning("TorchGhost"));
  step_onto("CornerGhost");
  EXPECT_TRUE(burning("CornerGhost"));
  // Long enough for the clicked ghost to be removed. The corner's has burnt for the same 8 s and
  // must still be there.
  run(8);
  EXPECT_EQ(game.find("TorchGhost"), nullptr);
  EXPECT_TRUE(shown("CornerGhost"));
}

TEST_F(LevelScares, TheChapelsGhostsBurnAwayOneStayingBurnt) {
  game.start("Level11");
  run(16);  // the opening clip
  EXPECT_FALSE(shown("ChapelGhost"));
  step_onto("ChapelGhostPad");
  // One pad lights both ghosts, but only the first is removed afterwards; ChapelGhost1 is the one
  // that stays.
  EXPECT_TRUE(burning("ChapelGhost") && burning("ChapelGhost1"));
  EXPECT_TRUE(shown("ChapelGhostSound"));
  step_onto("AisleGhost");
  EXPECT_TRUE(burning("AisleGhost"));
  run(5.3);
  EXPECT_EQ(game.find("ChapelGhost"), nullptr);
  EXPECT_TRUE(shown("ChapelGhost1"));
  EXPECT_EQ(game.find("AisleGhost"), nullptr);
  EXPECT_FALSE(shown("AisleGhostSound"));
}

TEST_F(LevelScares, OnTheRoofRuroStaresUnseenThenSeizesThePlayerWithinFiveMetresAndTheLevelEnds) {
  game.start("Level4");
  run(23);  // the camera run
  step_onto("RoofHatchClimb");
  hf::Transform& body = game.find("PlayerRig/Player")->transform();
  EXPECT_NEAR(body.position().y, 3.0f, 0.1f);  // up through the hatch
  EXPECT_FALSE(shown("RoofRuro"));
  // 4.2 m further back than the spot used below, so about 9 m from Ruro and well outside his five.
  body.set_position({0, 3.0f, 0.4f});
  run(0.2);
  EXPECT_TRUE(shown("RoofRuro"));
  // RoofRuro is active while its Figure child is hidden: the noise plays with nobody to be seen.
  EXPECT_FALSE(shown("RoofRuro/Figure"));
  EXPECT_TRUE(noise());
  // Just inside the five metres, so one step of 0.1 s is enough to show the figure, switch to the
  // horror camera and exchange the noise for that camera's grain.
  body.set_position({0, 3.0f, 4.6f});  // 4.8 m from Ruro
  run(0.1);
  EXPECT_TRUE(shown("RoofRuro/Figure"));
  EXPECT_TRUE(shown("RoofHorrorCamera"));
  EXPECT_FALSE(noise());
  EXPECT_TRUE(game.find("RoofHorrorCamera")->get_component<hf::FilmGrain>()->enabled());
  // Read 0.1 s after the player was moved, so the seizure may have begun slightly earlier; the 0.2
  // s tolerance on the 7 s covers that.
  const double seized = game.now();
  ASSERT_TRUE(game.run_until_scene("Load5", 8));
  EXPECT_NEAR(game.now() - seized, 7, 0.2);
}

}  // namespace


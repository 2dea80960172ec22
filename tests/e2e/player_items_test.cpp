// The player's things where the levels put them, played as a player would: walk up, tap the
// item, open the bag, take the item in hand and hold it out at the lock. Everything is behind
// the start, off the way the level's exits are walked.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/maths.h"
#include "engine/core/transform.h"
#include "engine/fps/first_person_controller.h"
#include "engine/fps/first_person_look.h"
#include "engine/gui/ui_rect.h"
#include "engine/gui/ui_label.h"
#include "engine/render/blur.h"
#include "engine/render/camera.h"
#include "engine/render/drunk_sway.h"
#include "engine/render/night_vision.h"
#include "engine/render/tv_noise.h"
#include "player/cine_camera.h"
#include "player/terminal_quest.h"
#include "e2e/level_visit.h"
#include "e2e/walk_up.h"
#include "support/harness.h"
#include "world/fade_in_out.h"

namespace {

// Plays short visits to the levels through taps, held keys and waits, then checks which objects
// are on, which components are enabled and what the prefs hold. A test enters a level, stands near
// the start, taps an item and, for a lock, takes that item in hand from the bag while in front of
// it. Time is moved on by the harness's run calls, so the waits between checks bracket how long an
// effect lasts. LockedCupboards and Batteries repeat the same steps over a table of levels.
class PlayerItems : public hf::testing::LevelVisit {
 public:
  hf::testing::WalkUp walk{game};

  void stand(float x, float z, float yaw) { walk.stand(x, z, yaw); }
  void pick_up(const std::string& path, float x, float z) { walk.pick_up(path, x, z); }
  void press_widget(const std::string& path) { walk.tap_widget(path); }
  // Takes the item of `icon` in hand from the bag, and closes the bag again.
  void take_in_hand(const std::string& icon) {
    // One button both opens and closes the bag, so the bag has to be closed on entry; otherwise
    // this press would shut it. The waits add up to two seconds, 1.5 of them after the icon, and
    // callers that check something timed have to count them in.
    press_widget("PlayerRig/Hud/Inventory");
    game.run(0.5);
    press_widget("PlayerRig/Hud/InventoryPanel/" + icon);
    game.run(1);
    press_widget("PlayerRig/Hud/Inventory");
    game.run(0.5);
  }
};

struct Lock {
  // Also becomes the test's name suffix, which googletest wants unique, so a level can have one
  // row.
  const char* level;
  const char* item;     // tapped where it lies
  const char* icon;     // what appears in the bag
  const char* shut;     // the lock's door, gone once opened
  const char* opened;   // what stands open then
};

// PlayerItems is already a googletest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class LockedCupboards : public PlayerItems, public ::testing::WithParamInterface<Lock> {};

TEST_P(LockedCupboards, OpenForTheItemPickedUpAndHeldOut) {
  const Lock& c = GetParam();
  enter(c.level);
  pick_up(c.item, 1.2, -0.4);  // from the stand behind the start
  EXPECT_FALSE(shown(c.item)) << c.level;
  ASSERT_TRUE(game.find(std::string("PlayerRig/Hud/InventoryPanel/") + c.icon)->active_self());
  stand(-1.2, -0.2, 180);  // before the cupboard: nothing in hand yet
  EXPECT_TRUE(shown(c.shut));
  // The player is already at the lock, so it is taking the item in hand that opens it, with no
  // further step or tap on the door.
  take_in_hand(c.icon);
  EXPECT_FALSE(game.find(c.shut)) << c.level;
  EXPECT_TRUE(shown(c.opened)) << c.level;
}

// Keys appear in the bag as KeyIcon and disks as DiskIcon. In Level1, tapping HallKey turns
// KeyIcon on, and holding it out removes HallCupboardShut and shows HallCupboardOpen.
const Lock locks[] = {
    {"Level1", "HallKey", "KeyIcon", "HallCupboardShut", "HallCupboardOpen"},
    {"Level3", "NurseryDisk", "DiskIcon", "NurseryCupboardShut", "NurseryCupboardOpen"},
    {"Level7", "ShedKey", "KeyIcon", "ShedCupboardShut", "ShedCupboardOpen"},
    {"Level10", "CellarDisk", "DiskIcon", "CellarCupboardShut", "CellarCupboardOpen"},
};
INSTANTIATE_TEST_SUITE_P(Levels, LockedCupboards, ::testing::ValuesIn(locks),
                         [](const auto& info) { return std::string(info.param.level); });

TEST_F(PlayerItems, TheCellarsDiskMovesTheTerminalQuestOn) {
  // The counter is static and outlives a test, so it is zeroed before the level starts and the 1
  // below counts from a known value.
  game::TerminalQuest::mainDialog = 0;
  enter("Level10");
  pick_up("CellarDisk", 1.2, -0.4);
  EXPECT_EQ(game::TerminalQuest::mainDialog, 1);
}

TEST_F(PlayerItems, TheStoreroomDoorSaysItIsStuckAndGivesWayToTheCrowbar) {
  enter("Level4");
  pick_up("StoreDoor/Tap", -1, -0.3);
  EXPECT_TRUE(shown("StoreStuck/ENG"));
  game.run(5.1);
  EXPECT_FALSE(shown("StoreStuck"));
  pick_up("Crowbar", 1.2, -0.6);
  EXPECT_FALSE(shown("Crowbar"));
  EXPECT_FALSE(shown("StoreDoor"));
  EXPECT_TRUE(shown("StoreDoorLom"));
  stand(-1, -0.3, 180);
  take_in_hand("LomIcon");
  EXPECT_FALSE(game.find("StoreDoorLom")) << "the crowbar is at work";
  EXPECT_FALSE(shown("StoreDoorOpen"));
  // The icon was tapped at least 1.5 seconds ago, inside take_in_hand, and the door is still
  // between states: the old one gone, the open one not yet on. It has to be open about 3.8 seconds
  // after that tap.
  game.run(2.3);
  EXPECT_TRUE(shown("StoreDoorOpen"));
  EXPECT_TRUE(shown("StoreForced/ENG"));
}

TEST_F(PlayerItems, TheBasementCameraWakesTheSpiders) {
  enter("Level5");
  pick_up("BasementCamera", 1.2, -0.4);
  EXPECT_FALSE(shown("BasementCamera"));
  EXPECT_TRUE(shown("Spiders"));
  EXPECT_TRUE(shown("Spiders/BasementButton"));
  EXPECT_TRUE(shown("PanelBox"));
  EXPECT_TRUE(shown("HorrorZone"));
  EXPECT_FALSE(shown("BasementDoorLight"));
}

TEST_F(PlayerItems, TheLibraryBookLetsRuroIntoTheCornerAndItsLampGoesOut) {
  enter("Level6");
  pick_up("LibraryBook", 1.2, -0.4);
  EXPECT_FALSE(shown("LibraryBook"));
  EXPECT_FALSE(shown("LibraryCat"));
  // No extra time is run before these checks, so the whole chain, from the message to the corner's
  // removal, has to be done by the time pick_up returns.
  EXPECT_TRUE(shown("LibraryMessage/ENG"));
  EXPECT_TRUE(shown("MonkeyAwake"));
  EXPECT_FALSE(shown("MonkeyAsleep"));
  EXPECT_TRUE(shown("LibraryRuro"));
  EXPECT_FALSE(shown("ReadingCornerLamp")) << "the corner answered the monster";
  EXPECT_FALSE(game.find("ReadingCorner"));
}

TEST_F(PlayerItems, TheCellarKeyOpensTheDoorAndArmsTheDraught) {
  enter("Level8");
  pick_up("CellarKey", 1.2, -0.4);
  EXPECT_FALSE(shown("CellarDoorShut"));
  EXPECT_TRUE(shown("CellarDoorOpen"));
  EXPECT_TRUE(shown("CellarPicture"));
  stand(-1.2, -1.1, 180);
  EXPECT_TRUE(shown("CellarWhisper"));
}

// ---------------------------------------------------------------- running and recording

TEST_F(PlayerItems, TheNurseryMedkitUnlocksRunningAndTheRunLastsTenSeconds) {
  enter("Level3");
  EXPECT_FALSE(shown("PlayerRig/Hud/Controls/RUNON"));
  pick_up("NurseryMedkit", 2.3, -0.4);
  game.run(1.6);  // the screen darkens, the kit goes, the screen clears
  EXPECT_FALSE(shown("NurseryMedkit"));
  EXPECT_TRUE(shown("PlayerRig/Hud/Controls/RUNON"));
  EXPECT_FALSE(shown("PlayerRig/Hud/Controls/RUNOFF"));
  EXPECT_EQ(game.prefs().get_int("RUN"), 1);
  // Running on the spot against the stand: the budget lasts ten seconds, then a blur.
  stand(2.3, -0.6, 0);
  auto* legs = game.find("PlayerRig/Player")->get_component<hf::FirstPersonController>();
  auto* blur = game.find("PlayerRig/View/PlayerCamera1")->get_component<hf::Blur>();
  // Both keys go down at once and stay down through the checks below, so the change in running()
  // comes from the budget and not from letting go.
  game.script("0 key_down left shift\n0 key_down s");
  game.run(9.8);
  EXPECT_TRUE(legs->running());
  // The checks at 9.8 and 10.1 seconds bracket the ten-second limit.
  game.run(0.3);
  EXPECT_FALSE(legs->running());
  EXPECT_TRUE(blur->enabled());
  // At 11.1 seconds the blur has cleared, but about 1.1 seconds of rest is short of the two
  // needed, so the held shift does not start a new run.
  game.run(1);
  EXPECT_FALSE(blur->enabled());
  EXPECT_FALSE(legs->running()) << "two seconds of breath are needed to run again";
  game.script("0 key_up s\n0 key_up left shift");
}

TEST_F(PlayerItems, ANewGamesCamcorderRecordsOnItsFirstBatteryFromTheRecordButton) {
  game.prefs().set_int("BatteryCount", 3);  // an earlier game's, wiped by the new one
  game.prefs().set_float("Time", 500);
  // The old values are already in the prefs by now, so the 1 and 0 read below show that entering
  // Level1 reset them.
  enter("Level1");
  game::CineCamera* camera = game::CineCamera::Instance();
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->BatteryCount(), 1);
  EXPECT_EQ(camera->recorded_time(), 0);
  press_widget("PlayerRig/Hud/CameraButton");
  // The camcorder takes about two seconds to start recording, so after 2.1 and 5 more seconds the
  // timer stands at five, not seven.
  game.run(2.1);
  ASSERT_TRUE(camera->recording());
  EXPECT_TRUE(game.find("PlayerRig/View/PlayerCamera1")->get_component<hf::NightVision>()->enabled());
  game.run(5);
  EXPECT_EQ(game.find("PlayerRig/Hud/Camcorder/Timer")->get_component<hf::UILabel>()->text, "00:00:05");
  EXPECT_TRUE(shown("PlayerRig/Hud/Camcorder/Battery"));
}

TEST_F(PlayerItems, BatteriesAndRecordedTimeCarryOverALevelEnd) {
  enter("Level2");
  game::CineCamera* camera = game::CineCamera::Instance();
  int before = camera->BatteryCount();
  pick_up("ArchiveBattery", 0, -0.4);
  EXPECT_FALSE(game.find("ArchiveBattery"));
  EXPECT_EQ(camera->BatteryCount(), before + 1);
  press_widget("PlayerRig/Hud/CameraButton");
  game.run(5);
  press_widget("PlayerRig/Hud/CameraButton");
  // Read after the second press has stopped the recording, so neither value moves during the walk
  // to the exit. Five seconds on, less about two of starting up, leave about three recorded.
  float time = camera->recorded_time();
  float charge = camera->batteries().front().Energy;
  EXPECT_NEAR(time, 3, 0.2);
  stand(0, 0, 0);
  game.script("0 key_down w");
  ASSERT_TRUE(game.run_until_scene("Level3", 15));
  game.script("0 key_up w");
  game.frames(2);
  // The camera held so far belonged to Level2, so the instance is fetched again before anything is
  // compared.
  camera = game::CineCamera::Instance();
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->BatteryCount(), before + 1);
  EXPECT_FLOAT_EQ(camera->recorded_time(), time);
  EXPECT_FLOAT_EQ(camera->batteries().front().Energy, charge);
}

struct BatteryPlace {
  const char* level;
  const char* battery;
};

class Batteries : public PlayerItems, public ::testing::WithParamInterface<BatteryPlace> {};

TEST_P(Batteries, LieBehindTheStartForTheCamcorder) {
  enter(GetParam().level);
  game::CineCamera* camera = game::CineCamera::Instance();
  ASSERT_TRUE(camera);
  int before = camera->BatteryCount();
  pick_up(GetParam().battery, 0, -0.4);
  EXPECT_EQ(camera->BatteryCount(), before + 1) << GetParam().level;
}

// Every row is tapped from the same spot, x 0 and z -0.4, so a battery added here has to be within
// reach of it.
const BatteryPlace batteries[] = {
    {"Level2", "ArchiveBattery"}, {"Level3", "NurseryBattery"}, {"Level5", "BasementBattery"},
    {"Level7", "ShedBattery"},    {"Level8", "CellarBattery"},  {"Level10", "VaultBattery"},
    {"Level11", "FinalBattery"},
};
INSTANTIATE_TEST_SUITE_P(Levels, Batteries, ::testing::ValuesIn(batteries),
                         [](const auto& info) { return std::string(info.param.level); });

// ---------------------------------------------------------------- the camera's moods

template <class Effect>
bool effect_on(hf::testing::Harness& game) {
  // The component is used without a null check, so Effect has to be one the player's camera
  // carries, switched on or off.
  return game.find("PlayerRig/View/PlayerCamera1")->get_component<Effect>()->enabled();
}

TEST_F(PlayerItems, TheNurseryCameraGivesItsSwitchAndBringsZazeThroughACameraOfHisOwn) {
  enter("Level3");
  EXPECT_TRUE(shown("PlayerRig/Hud/HandCameraLocked") || !shown("PlayerRig/Hud/HandCamera"));
  pick_up("NurseryCamera", -2.4f, -0.1f);
  EXPECT_FALSE(game.find("NurseryCamera"));
  EXPECT_EQ(game.prefs().get_int("Camera"), 1);
  EXPECT_TRUE(shown("PlayerRig/Hud/HandCamera"));
  auto* camera = game.find("PlayerRig/View/PlayerCamera1")->get_component<hf::Camera>();
  // After 1.1 seconds the view has passed to ZazeRig: the player's camera component is off but
  // stays in place, so the same pointer can be asked again when the view returns.
  game.run(1.1);
  EXPECT_FALSE(camera->enabled());
  EXPECT_TRUE(shown("ZazeRig"));
  EXPECT_TRUE(shown("ZazeArrives/Caption/Line/ENG"));
  game.run(7.1);  // six seconds of Zaze, a darkening and the way back
  EXPECT_TRUE(camera->enabled());
  EXPECT_FALSE(shown("ZazeRig"));
  game.run(1);
  EXPECT_FALSE(game.find("ZazeArrives"));
  press_widget("PlayerRig/Hud/HandCamera");
  game.run(1.6);
  EXPECT_TRUE(effect_on<hf::NightVision>(game));
  EXPECT_TRUE(shown("PlayerRig/View/Hands/HandCameraBody"));
}

// The archive's security monitor: five seconds through its camera, the player held, then back.
TEST_F(PlayerItems, TheArchivesMonitorShowsTheRoomThroughItsCameraForFiveSeconds) {
  enter("Level2");
  pick_up("SecurityMonitor", -0.7f, -0.9f);
  auto* camera = game.find("PlayerRig/View/PlayerCamera1")->get_component<hf::Camera>();
  auto* legs = game.find("PlayerRig/Player")->get_component<hf::FirstPersonController>();
  game.run(1.1);
  EXPECT_FALSE(camera->enabled());
  EXPECT_TRUE(legs->frozen());
  EXPECT_TRUE(shown("SecurityRig/Camera"));
  EXPECT_TRUE(shown("SecurityView/Caption/Line/ENG"));
  // Counted from the end of the pick-up: watching at 1.1 and still at 5.6 seconds, back in the
  // player's own view by 7.1, free to move by 8.6.
  game.run(4.5);
  EXPECT_TRUE(shown("SecurityRig")) << "still watching before five seconds are up";
  game.run(1.5);
  EXPECT_FALSE(shown("SecurityRig"));
  EXPECT_TRUE(camera->enabled());
  game.run(1.5);
  EXPECT_FALSE(legs->frozen());
  EXPECT_FALSE(game.find("SecurityView")) << "it plays once";
}

TEST_F(PlayerItems, FromLevelFourTheCameraSwitchShowsIfTheCameraCameAlong) {
  for (int picked : {0, 1}) {
    // Written before the level starts, since the switch is chosen from it: 1 shows HandCamera and
    // hides HandCameraLocked, 0 does the reverse.
    game.prefs().set_int("Camera", picked);
    enter("Level4");
    EXPECT_EQ(shown("PlayerRig/Hud/HandCamera"), picked == 1);
    EXPECT_EQ(shown("PlayerRig/Hud/HandCameraLocked"), picked == 0);
  }
}

TEST_F(PlayerItems, TheBasementsHorrorZoneFlickersAndItsButtonPutsTheLightsOut) {
  enter("Level5");
  // Taking the camera comes first, as it turns on both the horror zone and the button used below.
  pick_up("BasementCamera", 1.2, -0.4);
  stand(0, -0.7, 180);
  EXPECT_TRUE(effect_on<hf::TVNoise>(game));
  EXPECT_TRUE(shown("PlayerRig/View/Heartbeat"));
  stand(1.2, -0.1, 180);
  EXPECT_FALSE(effect_on<hf::TVNoise>(game));
  pick_up("Spiders/BasementButton", -0.6, -0.7);
  game.run(2);
  EXPECT_GT(game::FadeInOut::alpha, 0.9f);
  game.run(4);
  EXPECT_LT(game::FadeInOut::alpha, 0.1f) << "the lights come back";
}

TEST_F(PlayerItems, TheLibrarysColdSpotBlursTheView) {
  enter("Level6");
  stand(-0.2f, -1.1f, 180);
  EXPECT_TRUE(effect_on<hf::Blur>(game));
  stand(1.2f, -0.2f, 180);
  EXPECT_FALSE(effect_on<hf::Blur>(game));
}

TEST_F(PlayerItems, TheCellarsDizzyCornerSwaysTheViewAfterAMoment) {
  enter("Level8");
  stand(-2.8f, -1.1f, 180);
  EXPECT_FALSE(effect_on<hf::DrunkSway>(game));
  game.run(0.6);
  EXPECT_TRUE(effect_on<hf::DrunkSway>(game));
  stand(0, 0, 0);
  game.run(1.1);
  EXPECT_FALSE(effect_on<hf::DrunkSway>(game));
}

TEST_F(PlayerItems, TheHallCupboardBlinksTheScreenAsItOpens) {
  enter("Level1");
  pick_up("HallKey", 1.2, -0.4);
  stand(-1.2, -0.2, 180);
  // Cleared by hand so that the darkness measured below comes from the blink and not from a fade
  // left over from the level's start.
  game::FadeInOut::alpha = 0;
  take_in_hand("KeyIcon");
  EXPECT_TRUE(shown("HallCupboardOpen"));
  EXPECT_GT(game::FadeInOut::alpha, 0.3f) << "the blink darkens";
  game.run(2.5);
  EXPECT_LT(game::FadeInOut::alpha, 0.1f);
}

TEST_F(PlayerItems, TheFinalClipsCameraTakesThePlayersCamerasAway) {
  game.start("Level11");
  // The clip camera's moment is not assumed: up to 600 frames are stepped until it shows, and the
  // ASSERT after the loop tells success from running out.
  for (int i = 0; i < 600 && !shown("ClipCamera"); ++i) game.frames(1);
  ASSERT_TRUE(shown("ClipCamera"));
  game.frames(2);
  EXPECT_FALSE(game.find("PlayerRig/View/PlayerCamera1")->get_component<hf::Camera>()->enabled());
  EXPECT_FALSE(game.find("PlayerRig/View/PlayerCamera2")->get_component<hf::Camera>()->enabled());
}

TEST_F(PlayerItems, TheShedsCameraCaseGivesTheCameraThenItsHowToAndUnbarsTheBackGate) {
  enter("Level7");
  pick_up("CaseCamera", 2.4f, -0.5f);
  EXPECT_FALSE(shown("CaseCamera"));
  EXPECT_TRUE(shown("PlayerRig/Hud/HandCamera"));
  EXPECT_FALSE(shown("BackGateLock"));
  EXPECT_FALSE(shown("CameraHowTo"));
  game.run(2.1);
  EXPECT_TRUE(shown("CameraHowTo/ENG"));
  pick_up("BackGateBar", -2.8f, -0.6f);
  EXPECT_FALSE(shown("BackGateBar"));
  EXPECT_TRUE(shown("BackGateOpen"));
}

}  // namespace

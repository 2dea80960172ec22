// The doors, lights and effects placed in the level rooms, each tried where it stands: the
// ordinary door of every level, then what each level holds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "support/harness.h"
#include "world/dissolve.h"
#include "world/fade_in_out.h"
#include "world/toggle_door.h"
#include "world/tv_screen.h"

namespace {

// Loads one scene per test, sets its placed pieces off by message, by direct call or by moving a
// body, lets game time pass, then checks activity, leaf angles, sounds, materials and colliders.
// Nothing can be looked up before start() has loaded a scene. A wait written h.run(t - h.now())
// aims at an absolute time on the harness clock, so those steps must stay in rising order; a plain
// h.run(s) counts from the step before it. Adding a wait early in a test therefore eats into the
// next absolute one.
struct Pieces : ::testing::Test {
  // A returning English player, straight into `level`.
  void start(const std::string& level) {
    // These are statics, so a test run earlier in the same process could leave other values
    // behind; they are set before the scene loads.
    game::FadeInOut::alpha = 1;
    game::FadeInOut::fadeDir = -1;
    game::FadeInOut::fadeSpeed = 0.3f;
    h.prefs().set_int("LengSett", 1);
    h.prefs().set_int("NewLeng", 2);
    h.prefs().set_int("CON", 1);
    h.start(level);
    // One frame passes before a test's first check, so the clock already stands slightly past the
    // start when the timed steps begin.
    h.frames(1);
  }
  // A missing path throws with the path and scene in the message, so a renamed object fails its
  // test readably instead of crashing on null.
  hf::GameObject& at(const std::string& path) {
    hf::GameObject* o = h.find(path);
    if (!o) throw std::runtime_error("no " + path + " in " + h.scene());
    return *o;
  }
  // False both for an inactive object and for one that is gone; where a test needs the object
  // destroyed it compares h.find() with nullptr instead.
  bool on(const std::string& path) {
    hf::GameObject* o = h.find(path);
    return o && o->active_in_hierarchy();
  }
  void send(const std::string& path, const char* op) { hf::send_message(at(path), op); }
  // Degrees the door's leaf has turned on its hinge, -180..180.
  float leaf(const std::string& door) {
    // The angle can come back as 0..360: a leaf turned to -100 may read 260, and 260 - 360 gives
    // the -100 the tests expect. Exactly 180 is left as it is.
    float y = at(door + "/Leaf").transform().local_euler_angles().y;
    return y > 180 ? y - 360 : y;
  }
  bool collider_on(const std::string& path) { return at(path).get_component<hf::Collider>()->enabled(); }
  // Gives the clip assigned to the source, whether or not it is sounding at the moment.
  std::string sound_of(const std::string& path) { return at(path).get_component<hf::AudioSource>()->clip.path; }
  // A small kinematic body that walks in where the test puts it.
  hf::GameObject& visitor(const std::string& tag, hf::Vec3 where) {
    // Being kinematic, the body does not fall, so it keeps the height given here until the test
    // moves it. The engine owns it; the test holds a reference.
    hf::GameObject& o = h.engine().create_object("Visitor");
    o.set_tag(tag);
    o.add_component<hf::BoxCollider>().set_size({0.4f, 0.4f, 0.4f});
    o.add_component<hf::Rigidbody>().set_kinematic(true);
    o.transform().set_position(where);
    return o;
  }
  // Whether the light switched on and off within `seconds`.
  bool flickers(const std::string& path, double seconds) {
    // Looks once after each frame and needs to have seen both states. The loop does not stop
    // early, so a call always uses up the full time: flickers(path, 2) moves the clock on by about
    // 2 s, which later waits must allow for.
    bool lit = false, dark = false;
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      h.frames(1);
      (at(path).get_component<hf::Light>()->enabled() ? lit : dark) = true;
    }
    return lit && dark;
  }

  hf::testing::Harness h;
};

// Pieces already derives from ::testing::Test, so the level name comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class EveryLevel : public Pieces, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryLevel, HasADoorThatOpensAndShuts) {
  start(GetParam());
  auto& door = *at("WorldDoor").get_component<game::ToggleDoor>();
  // The same message toggles the door: the first one opens it, the second below shuts it. The clip
  // is checked at once, the angle after the swing has had 1.05 s.
  send("WorldDoor", "opendoor");
  EXPECT_EQ(sound_of("WorldDoor"), "sounds/door_creak.wav");
  h.run(1.05);
  EXPECT_FALSE(door.dclosed);
  EXPECT_NEAR(leaf("WorldDoor"), -100, 1);
  send("WorldDoor", "opendoor");
  h.run(1.05);
  EXPECT_TRUE(door.dclosed);
  EXPECT_NEAR(leaf("WorldDoor"), 0, 1);
  // Using the door must not lead out of the level.
  EXPECT_EQ(h.scene(), GetParam());
}

// A scene listed here must hold a WorldDoor with a ToggleDoor, an AudioSource and a child called
// Leaf. Level9 is not in the list.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel,
                         ::testing::Values("Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level7",
                                           "Level8", "Level10", "Level11"));

TEST_F(Pieces, LevelOne) {
  start("Level1");
  // The windows light in turn.
  h.run(1.1);
  for (const char* w : {"Window1", "Window2", "Window3"}) EXPECT_TRUE(on(w)) << w;
  // The television goes through its pictures and off again.
  auto& tv = *at("TV").get_component<game::TvScreen>();
  // The press handler is called directly, so neither the player's place nor the aim matters.
  tv.on_pointer_down();
  EXPECT_EQ(at("TV").get_component<hf::MeshRenderer>()->material.main_texture()->name(), "textures/intro_2.png");
  EXPECT_TRUE(at("TV").get_component<hf::AudioSource>()->is_playing());
  // Four presses in all go round the cycle: the first shows intro_2 and starts the sound, the
  // fourth is back at intro_1 and silent.
  for (int i = 0; i < 3; ++i) tv.on_pointer_down();
  EXPECT_EQ(at("TV").get_component<hf::MeshRenderer>()->material.main_texture()->name(), "textures/intro_1.png");
  EXPECT_FALSE(at("TV").get_component<hf::AudioSource>()->is_playing());
  // The slam: a knock, the door shuts, and 14 s later the way on lights.
  send("Slam", "DoorClose1");
  // No frame runs between the message and these checks, so the handler has to make the changes
  // within the call itself.
  EXPECT_FALSE(on("SlamShadow"));
  EXPECT_TRUE(on("SlamBefore"));
  EXPECT_EQ(sound_of("SlamDoor"), "sounds/knock.wav");
  h.run(3.6);
  EXPECT_EQ(sound_of("SlamDoor"), "sounds/door_slam.wav");
  h.run(1);
  EXPECT_NEAR(leaf("SlamDoor"), 0, 1);
  h.run(14);
  EXPECT_TRUE(on("SlamLamp"));
  EXPECT_FALSE(on("Slam"));
  // The siren dies away within the first minute.
  h.run(50.6 - h.now());
  // The steps above took about 20 s, so the wait to 50.6 s is some 31 s long. The volume is down
  // to 0.2 here, and by 57.7 s the siren is off.
  EXPECT_FLOAT_EQ(at("Siren").get_component<hf::AudioSource>()->volume(), 0.2f);
  h.run(7.1);
  EXPECT_FALSE(on("Siren"));
  EXPECT_EQ(h.scene(), "Level1");
}

TEST_F(Pieces, LevelTwo) {
  start("Level2");
  EXPECT_TRUE(flickers("FlickerBulb", 2));
  // The box fell off the shelf, knocked on the floor and lies there.
  h.run(1);
  // Checks that some clip is set, not which one. The flicker check took 2 s, so the box has had
  // about 3 s to land.
  EXPECT_TRUE(at("FallingBox").get_component<hf::AudioSource>()->clip);
  EXPECT_LT(at("FallingBox").transform().position().y, 0.5f);
  // The door that swings shut.
  send("ShutDoor", "Close");
  h.run(1.05);
  EXPECT_NEAR(leaf("ShutDoor"), 0, 1);
  // A monster walking into the monster door's volume opens it.
  auto& door = *at("BeastDoor/MonsterVolume").get_component<game::ToggleDoor>();
  hf::GameObject& beast = visitor("Monstr", {-3.2f, 1, 6.8f});
  h.run(1.1);
  EXPECT_FALSE(door.dclosed);
  // Moves the body 2.8 m along -x, out of the volume, after which the door has 2.2 s to shut
  // again.
  beast.transform().set_position({-6, 1, 6.8f});
  h.run(2.2);
  EXPECT_TRUE(door.dclosed);
}

TEST_F(Pieces, LevelThree) {
  start("Level3");
  h.run(1.1);
  EXPECT_NEAR(leaf("CreakDoor"), -100, 1);  // it opened by itself
  send("WimDoor", "CloseSMS");
  EXPECT_TRUE(on("WimMessage"));
  // The message alone changes nothing about the door: its open form stays and its shut form stays
  // hidden.
  EXPECT_FALSE(on("WimDoorShut"));
  EXPECT_TRUE(on("WimDoorOpen"));
  send("QuestDoor", "Win");
  EXPECT_TRUE(on("QuestTarget"));
  EXPECT_TRUE(on("QuestDoorOpen"));
  EXPECT_FALSE(on("QuestDoorShut"));
  send("OCExit", "DoorCloseS");
  EXPECT_TRUE(on("OCDoorSlammed"));
  EXPECT_FALSE(on("OCDoor"));
  // Checks at 3.9 s and 4.1 s after the slam hold the message's delay to about 4 s from both
  // sides.
  h.run(3.9);
  EXPECT_FALSE(on("OCMessage"));
  h.run(0.2);
  EXPECT_TRUE(on("OCMessage"));
  EXPECT_EQ(h.find("OCTeleport"), nullptr);
  send("OCExit", "DoorOpen");
  EXPECT_TRUE(on("OCWayOn"));
}

TEST_F(Pieces, LevelFour) {
  start("Level4");
  send("FomkaDoor", "Picap");
  // The note is the English one because start() sets NewLeng to 2.
  for (const char* o : {"FomkaMessage", "FomkaLomOn", "FomkaNoteENG"}) EXPECT_TRUE(on(o)) << o;
  EXPECT_FALSE(on("FomkaLomOff"));
  h.run(25.1 - h.now());
  // The prints go out in order: at 25.1 s the first has gone while the second and fourth remain,
  // and by 40.1 s the fourth has gone too.
  EXPECT_FALSE(on("Footprints/Print1"));
  EXPECT_TRUE(on("Footprints/Print2"));
  EXPECT_TRUE(on("Footprints/Print4"));
  h.run(40.1 - h.now());
  EXPECT_FALSE(on("Footprints/Print4"));
}

TEST_F(Pieces, LevelFive) {
  start("Level5");
  EXPECT_TRUE(flickers("Sparks/WorkLamp", 1.5));
  // The flicker check ends near 1.5 s, before this first checkpoint. The checkpoints from here on
  // sit just past the moment they test, to leave room for whole frames.
  h.run(2.5 - h.now());
  EXPECT_FALSE(on("Sparks/Spit"));
  h.run(3.2 - h.now());
  EXPECT_TRUE(on("Sparks/ArcGlow"));
  h.run(4.2 - h.now());
  EXPECT_TRUE(on("Sparks/Smoke"));
  h.run(5.2 - h.now());
  // The object must still exist here, since at() would throw; it is its emission that has stopped.
  EXPECT_FALSE(at("Sparks/Fizzle").get_component<hf::ParticleSystem>()->emit);
  h.run(6.2 - h.now());
  EXPECT_FALSE(on("Sparks/Crackle"));
  EXPECT_TRUE(on("Sparks/Burst"));
  h.run(8.2 - h.now());
  EXPECT_EQ(h.find("Sparks/Burst"), nullptr);
  h.run(9.2 - h.now());
  EXPECT_FALSE(on("Sparks/Arc"));
  // The power door: the shut one gives way to the open one, which unlocks and swings.
  send("PowerDoor", "Picap");
  EXPECT_FALSE(on("PowerDoorShut"));
  h.run(1.1);
  EXPECT_EQ(sound_of("PowerDoorOpen"), "sounds/door_unlock.wav");
  EXPECT_NEAR(leaf("PowerDoorOpen"), -100, 1);
}

TEST_F(Pieces, LevelSix) {
  start("Level6");
  h.run(1.1);
  EXPECT_NEAR(leaf("SilentDoor"), -100, 1);
  auto& door = *at("MonsterDoor").get_component<game::ToggleDoor>();
  send("MonsterDoor", "OpenM");
  h.run(1.05);
  EXPECT_FALSE(door.dclosed);
  send("MonsterDoor", "CloseM");
  h.run(1.05);
  EXPECT_TRUE(door.dclosed);
  // The leaf lets bodies through after shutting, and is solid again when checked 20 s later.
  EXPECT_FALSE(collider_on("MonsterDoor/Leaf"));
  h.run(20);
  EXPECT_TRUE(collider_on("MonsterDoor/Leaf"));
  send("StatuePlinth", "Picap");
  EXPECT_TRUE(on("StatueFigure"));
  EXPECT_FALSE(on("StatueDoor"));
  EXPECT_FALSE(on("StatuePlinth"));
}

TEST_F(Pieces, LevelSeven) {
  start("Level7");
  send("GateLock", "Door1");
  EXPECT_FALSE(on("GateBar1"));
  EXPECT_TRUE(on("GateBar2"));
  EXPECT_TRUE(on("GateMessage"));
  // Sent without a Door2 before it: the way on must light from this message even so.
  send("GateLock", "Door3");
  EXPECT_TRUE(on("GateWayOn"));
  EXPECT_FALSE(on("GateBarOpen"));
}

TEST_F(Pieces, LevelEight) {
  start("Level8");
  // A copy, so that the later colour is compared with the one at the start.
  hf::Color first = at("AltarLight").get_component<hf::Light>()->color;
  h.run(1.6);
  EXPECT_NE(at("AltarLight").get_component<hf::Light>()->color, first);
  send("CryptDoor", "Open");
  h.run(1.05);
  EXPECT_NEAR(leaf("CryptDoor"), -100, 1);
  send("CryptDoor", "Close");
  h.run(1.05);
  EXPECT_NEAR(leaf("CryptDoor"), 0, 1);
  // The apparition glides into the veil and burns away; the player never sets it off.
  h.run(12 - h.now());
  EXPECT_FALSE(on("Veil"));
  EXPECT_EQ(at("Apparition").tag(), "Untagged");
  // The dissolve value sinks below zero as the material burns away, so a lower reading means
  // further gone.
  EXPECT_LT(at("Apparition/Shroud").get_component<hf::MeshRenderer>()->material.get_float(game::kDissolvePower), -0.1f);
  EXPECT_EQ(at("PlayerRig/Player").tag(), "Player");
  EXPECT_EQ(at("PlayerRig/Player").get_component<hf::Collider>() != nullptr, true);
}

TEST_F(Pieces, LevelTen) {
  start("Level10");
  // Spelt in lower case here, unlike the Picap sent in other levels.
  send("LockedDoor", "picap");
  EXPECT_TRUE(on("LockedMessage"));
  // The leaf is passable while the message shows, and both are put back by 4.1 s.
  EXPECT_FALSE(collider_on("LockedDoor/Leaf"));
  h.run(4.1);
  EXPECT_FALSE(on("LockedMessage"));
  EXPECT_TRUE(collider_on("LockedDoor/Leaf"));
  // The monitor wakes while someone stands before it.
  hf::GameObject& someone = visitor("Untagged", {-3.8f, 1, 0.4f});
  h.run(0.1);
  EXPECT_EQ(at("Monitor").get_component<hf::MeshRenderer>()->material.main_texture()->name(), "textures/vibor_2.png");
  EXPECT_TRUE(at("Monitor").get_component<hf::AudioSource>()->is_playing());
  // The visitor is moved far off rather than destroyed, so this tests someone walking away. Its
  // tag was Untagged, so the monitor does not ask for the player.
  someone.transform().set_position({0, 1, -30});
  h.run(0.1);
  EXPECT_EQ(at("Monitor").get_component<hf::MeshRenderer>()->material.main_texture()->name(), "textures/vibor_1.png");
}

TEST_F(Pieces, LevelEleven) {
  start("Level11");
  auto& door = *at("LevelDoor").get_component<game::ToggleDoor>();
  send("LevelDoor", "opendoor");
  h.run(1.05);
  EXPECT_FALSE(door.dclosed);
  EXPECT_FALSE(collider_on("LevelDoor/Leaf"));  // it stays open
  send("GateLatch", "TouchPl");
  EXPECT_FALSE(on("GateLatch"));
  EXPECT_EQ(sound_of("GateSound"), "sounds/door_creak.wav");
  h.run(1.05);
  EXPECT_NEAR(leaf("Gates"), -100, 1);
  // The ending camera trembles about where it stands.
  float moved = 0;
  for (int f = 0; f < 60; ++f) {
    h.frames(1);
    // Frames with the camera off are skipped. If it were never on, moved would stay 0 and the
    // lower bound below would fail, so the test cannot pass on an idle camera.
    if (on("ClipCamera")) moved = std::max(moved, glm::length(at("ClipCamera").transform().position() - hf::Vec3(0.6f, 1.5f, 1)));
  }
  EXPECT_GT(moved, 0.0005f);
  EXPECT_LT(moved, 0.05f);
  // The lamp waits 5 s and dies over 8; the ward burns away from the start.
  h.run(9 - h.now());
  // At 9 s the lamp is 4 s into its 8 s fade, half way down. The fade ends at 5 + 8 = 13 s, so
  // 13.1 s must read exactly 0.
  EXPECT_NEAR(at("DyingLamp").get_component<hf::Light>()->intensity, 0.9f, 0.05f);
  h.run(13.1 - h.now());
  EXPECT_FLOAT_EQ(at("DyingLamp").get_component<hf::Light>()->intensity, 0);
  h.run(15.2 - h.now());
  EXPECT_LT(at("Ward").get_component<hf::MeshRenderer>()->material.get_float(game::kDissolvePower), -0.5f);
}

TEST_F(Pieces, TheGraveyardsCandleGutters) {
  start("Dead");
  EXPECT_TRUE(flickers("Graves/Stone1/Lamp/Glow", 2));
}

TEST_F(Pieces, TheDriveShakesLightsTwelveWindowsInTurnAndPassesAFailingLamp) {
  start("DeadPobeg");
  // Takes 3 s; with the 120 frames of shaking below that makes about 5 s, still short of the first
  // window at 6 s.
  EXPECT_TRUE(flickers("Lamp/Lamp1/Light", 3));
  float moved = 0;
  for (int f = 0; f < 120; ++f) {
    h.frames(1);
    hf::Vec3 d = at("Camera").transform().position() - hf::Vec3(-0.35f, 1.2f, 0);
    // The shake moves the camera sideways and up or down but never along z.
    EXPECT_EQ(d.z, 0);
    moved = std::max(moved, glm::length(d));
  }
  EXPECT_GT(moved, 0.0005f);
  EXPECT_LT(moved, 0.02f);
  h.run(5.95 - h.now());
  EXPECT_FALSE(on("Village/Okno1"));
  // From 6 s: five windows half a second apart, a second's pause, and so on to the twelfth.
  const double lit_at[] = {6, 6.5, 7, 7.5, 8, 8.5, 9.5, 10, 10.5, 11, 12, 12.5};
  for (int i = 0; i < 12; ++i) {
    // Looks 0.1 s after each window is due. The shortest gap is 0.5 s, so the next one must still
    // be dark; the twelfth has no next, hence the guard.
    h.run(lit_at[i] + 0.1 - h.now());
    std::string window = "Village/Okno" + std::to_string(i + 1);
    EXPECT_TRUE(on(window)) << window;
    if (i < 11) {
      EXPECT_FALSE(on("Village/Okno" + std::to_string(i + 2))) << "before " << window;
    }
  }
}

}  // namespace

// The lock puzzles where the levels have them, solved (and lost) headless with the runner's
// own input: walking up to the box, a tap, the dial turned with A/D, wires cut by pointing and
// holding the button, plugs moved by taps.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "puzzles/zmbomb_lock_test.h"
#include "puzzles/lock_links.h"
#include "puzzles/zmcontainer.h"
#include "puzzles/zmpanel_lock.h"
#include "puzzles/zmsafe_lock1.h"
#include "support/harness.h"
#include "walk_up.h"
#include "world/fade_in_out.h"

namespace {

// Solves or loses the lock puzzles inside their levels through scripted keys and pointer events. A
// test starts a level, holds a walking key until the player is in a box's volume, taps the box,
// then finds the puzzle component in the scene and works it until the level changes or the puzzle
// goes. The waits are on conditions with a time limit, so a step that does not come off ends in a
// failed assertion instead of a hang. BombInLevel6 adds the way to the bomb and the cutting of a
// wire.
class PuzzlesInLevels : public ::testing::Test {
 protected:
  PuzzlesInLevels() {
    // The fade's fields are static and keep what the last test left, so they are put back to a
    // dark screen that is clearing.
    game::FadeInOut::alpha = 1;
    game::FadeInOut::fadeDir = -1;
    game::FadeInOut::fadeSpeed = 0.3f;
    game.prefs().set_int("LengSett", 1);
    game.prefs().set_int("NewLeng", 2);
    game.prefs().set_int("CON", 1);
  }
  bool run_until(const std::function<bool()>& done, double max_seconds) {
    // The limit is in game time. The condition is checked before each frame and once more at the
    // end, so one that comes true on the last frame still counts.
    const double end = game.now() + max_seconds;
    while (game.now() < end) {
      if (done()) return true;
      game.frames(1);
    }
    return done();
  }
  hf::Vec3 body() { return game.find("PlayerRig/Player")->transform().position(); }
  // Holds `key` until `done`, then lets go.
  bool walk(const std::string& key, const std::function<bool()>& done, double max_seconds = 8) {
    game.script("0 key_down " + key);
    bool ok = run_until(done, max_seconds);
    // Let go on a timeout too, so the key is not still held in the next step; two frames then let
    // the release take effect.
    game.script("0 key_up " + key);
    game.frames(2);
    return ok;
  }
  // Walks into the container's volume and taps.
  void open(const std::string& box) {
    auto* c = game.find(box)->get_component<game::Zmcontainer>();
    ASSERT_TRUE(c->activatorDetected) << "not at " << box;
    game.script("0 pointer_down 640 360\n0.05 pointer_up 640 360");
    game.run(0.15);
  }
  // Null when no such puzzle is in the scene, which the tests also read as the sign that it has
  // closed or did not open.
  template <class T>
  T* puzzle() { return game.engine().find_first<T>(); }
  bool detected(const std::string& box) {
    auto* o = game.find(box);
    return o && o->get_component<game::Zmcontainer>()->activatorDetected;
  }
  void tap(hf::Vec2 p) {
    game.script(fmt::format("0 pointer_down {0} {1}\n0.05 pointer_up {0} {1}", p.x, p.y));
    game.run(0.1);
  }
  static hf::Vec2 screen_of(const hf::Camera& camera, hf::Vec3 world) {
    hf::Vec3 p = camera.world_to_screen_point(world);
    return {p.x, p.y};
  }

  hf::testing::Harness game;
};

TEST_F(PuzzlesInLevels, TheLevel4SafeOpensToTheNotesCodeAndTheLevelGoesOn) {
  game.start("Level4");
  game.run(22.6);
  ASSERT_TRUE(walk("w", [&] { return body().z >= 5.9f; }));
  ASSERT_TRUE(walk("a", [&] { return detected("SafeBox"); }, 2));
  open("SafeBox");
  auto* safe = puzzle<game::ZmsafeLock1>();
  ASSERT_NE(safe, nullptr);
  // 25, 70, 10: left, right, left, each turned until its click.
  int found = 0;
  for (const char* key : {"d", "a", "d"}) {
    // The index has to reach 1, 2 and 3 in turn. walk lets go as soon as it does, before the next
    // key turns the dial the other way.
    ++found;
    ASSERT_TRUE(walk(key, [&] { return safe->sequenceIndex >= found; }, 12)) << "number " << found;
  }
  ASSERT_TRUE(game.run_until_scene("Load5", 8)) << "stuck in " << game.scene();
}

TEST_F(PuzzlesInLevels, TheLevel5PanelWakesWithTheCameraIsRewiredAndThePowerComesBack) {
  game.start("Level5");
  game.run(7.1);
  // The panel wakes with the basement camera taken from its shelf.
  EXPECT_FALSE(game.find("PanelBox")->active_self());
  hf::testing::WalkUp(game).pick_up("PowerDoorShut/Leaf", 1.6, -0.9);
  EXPECT_TRUE(game.find("PowerDoorShut")->active_self()) << "no power, the door stays shut";
  hf::testing::WalkUp(game).pick_up("BasementCamera", 1.2, -0.4);
  ASSERT_TRUE(game.find("PanelBox")->active_self());
  hf::testing::WalkUp(game).stand(0, 0, 0);
  ASSERT_TRUE(walk("w", [&] { return body().z >= 2.9f; }));
  ASSERT_TRUE(walk("d", [&] { return detected("PanelBox"); }, 3));
  open("PanelBox");
  auto* panel = puzzle<game::ZmpanelLock>();
  ASSERT_NE(panel, nullptr);
  auto slot = [&](const char* name) { return screen_of(*panel->cameraObject, panel->transform().find("Board")->find(name)->position()); };
  // Order matters: each move after the first fills the slot the last one emptied. S8 goes to S6,
  // S3 to the freed S8, S1 to S3 and S5 to S1, leaving S5 empty. The first tap of a pair takes the
  // plug and the second places it.
  for (auto [from, to] : {std::pair{"S8", "S6"}, {"S3", "S8"}, {"S1", "S3"}, {"S5", "S1"}}) {
    tap(slot(from));
    game.run(0.25);
    tap(slot(to));
    game.run(0.6);
  }
  ASSERT_TRUE(run_until([&] { return puzzle<game::ZmpanelLock>() == nullptr; }, 2));
  EXPECT_TRUE(game.find("PowerOn")->active_self());
  EXPECT_TRUE(game.find("PowerDoorOpen")->active_self()) << "the power door gives way";
  EXPECT_FALSE(game.find("PanelWarning")->active_self());
  EXPECT_TRUE(game.find("PlayerRig/Player")->active_in_hierarchy());
}

class BombInLevel6 : public PuzzlesInLevels {
 protected:
  void cut_wire(const std::string& role) {
    auto* bomb = puzzle<game::ZmbombLockTest>();
    ASSERT_NE(bomb, nullptr);
    hf::Transform* wire = nullptr;
    for (auto& w : bomb->wires)
      if (w && w->object().name() == role) wire = w.get();
    ASSERT_NE(wire, nullptr) << role;
    auto* camera = bomb->cameraObject->object().get_component<hf::Camera>();
    // The collider's centre is local to the wire, so it is taken to world space and then through
    // the bomb's own camera to find where to point.
    hf::Vec2 p = screen_of(*camera, wire->transform_point(wire->object().get_component<hf::SphereCollider>()->center()));
    // Pressed at 0.05 and released at 1.2, the button is held for 1.15 seconds; the run of 1.3
    // takes in the release.
    game.script(fmt::format("0 pointer_move {0} {1}\n0.05 pointer_down {0} {1}\n1.2 pointer_up {0} {1}", p.x, p.y));
    game.run(1.3);
  }
  void reach_the_bomb() {
    game.start("Level6");
    game.run(19.1);
    ASSERT_TRUE(walk("w", [&] { return body().z >= 1.15f; }));
    ASSERT_TRUE(walk("a", [&] { return detected("BombBox"); }, 3));
    open("BombBox");
  }
};

TEST_F(BombInLevel6, DisarmedTheWayOnToTheReadingRoomOpens) {
  reach_the_bomb();
  cut_wire("winWire");
  ASSERT_TRUE(game.run_until_scene("Load7", 8)) << "stuck in " << game.scene();
}

TEST_F(BombInLevel6, SetOffThePlayerFleesByTheFireDoor) {
  reach_the_bomb();
  // Both wires lead out of the level, but to different scenes: winWire to Load7, failWire to
  // Load8.
  cut_wire("failWire");
  ASSERT_TRUE(game.run_until_scene("Load8", 8)) << "stuck in " << game.scene();
}

}  // namespace

namespace {

// The bench's two plain boxes: one asks for lock picks the player lacks and only knocks, the
// other needs nothing and opens.
TEST_F(PuzzlesInLevels, OnTheBenchAMissingToolKnocksAndAnUnlockedBoxOpens) {
  game.start("PuzzleBench");
  game.input().move_pointer({640, 360}, {0, 0});  // at the centre, where the window holds it
  game.run(0.3);
  ASSERT_TRUE(walk("d", [&] { return body().x >= 2.4f; }));
  ASSERT_TRUE(walk("w", [&] { return detected("ToolBox"); }, 3));
  open("ToolBox");
  EXPECT_EQ(puzzle<game::LockLinks>(), nullptr);
  EXPECT_TRUE(game.find("ToolBox")->get_component<hf::AudioSource>()->is_playing());  // the knock
  EXPECT_TRUE(game.find("PlayerRig/Player")->active_in_hierarchy());

  ASSERT_TRUE(walk("d", [&] { return body().x >= 5.0f && detected("OpenBox"); }, 3));
  open("OpenBox");
  game.run(1.3);
  // The lid may still be swinging or have finished, so either a playing clip or an angle past 50
  // degrees counts as open.
  EXPECT_TRUE(game.find("OpenBox")->get_component<hf::Animation>()->is_playing() ||
              game.find("OpenBox/Lid")->transform().local_euler_angles().x > 50);
}

}  // namespace

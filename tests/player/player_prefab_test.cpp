// The player prefab as a level places it: a body that walks on the keys and on the touch
// controls, a view at the eye with the main camera, the tags other systems look for, and a
// death that reaches whatever the scene wired to it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/fps/first_person_controller.h"
#include "engine/fps/player_damage_handler.h"
#include "engine/gui/ui_rect.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/prefs/pref_store.h"
#include "engine/gui/ui_sprite.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "flow/progress_keys.h"
#include "support/harness.h"

namespace {

const char* kLevel = R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [40, 1, 40]}]
  - prefab: prefabs/player.prefab
    name: PlayerRig
    position: [2, 0, 0]
    overrides:
      "Player#PlayerDamageHandler": {onDeath: [{target: DeathExit, call: SetActive, arg: true}]}
  - name: DeathExit
    active: false
)";

class PlayerPrefab : public ::testing::Test {
 public:
  hf::testing::Harness h;
  hf::GameObject& obj(const std::string& path) {
    hf::GameObject* o = h.find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  hf::Vec3 body() { return obj("PlayerRig/Player").transform().position(); }
  hf::FirstPersonController& legs() {
    return *obj("PlayerRig/Player").get_component<hf::FirstPersonController>();
  }
  // Where a HUD control is on screen, in input pixels (from the bottom left).
  hf::Vec2 centre_of(const std::string& path) {
    hf::Rect r = hf::screen_rect_of(obj(path));
    return {r.x + r.width / 2, float(h.input().screen_height()) - (r.y + r.height / 2)};
  }
};

TEST_F(PlayerPrefab, StandsWithTheViewAtTheEyeAndTheTagsOtherSystemsFind) {
  h.start_text(kLevel);
  h.run(0.5);
  EXPECT_NEAR(body().y, 0, 0.03f);
  EXPECT_TRUE(obj("PlayerRig/Player").get_component<hf::CharacterController>()->is_grounded());
  hf::Vec3 view = obj("PlayerRig/View").transform().position();
  EXPECT_NEAR(view.x, 2, 1e-3);
  EXPECT_NEAR(view.y, 1.6f, 0.03f);
  ASSERT_NE(hf::Camera::main(), nullptr);
  EXPECT_EQ(&hf::Camera::main()->object(), &obj("PlayerRig/View/PlayerCamera1"));
  struct Tagged {
    const char* tag;
    const char* path;
  };
  for (Tagged t : {Tagged{"Player", "PlayerRig/Player"}, Tagged{"Suka", "PlayerRig/View"},
                   Tagged{"Hud", "PlayerRig/Hud"}, Tagged{"Suka1", "PlayerRig/Hud/Pause"},
                   Tagged{"Suka2", "PlayerRig/Hud/CameraButton"},
                   Tagged{"Suka3", "PlayerRig/Hud/Controls/Joystick"},
                   Tagged{"Suka4", "PlayerRig/Hud/Controls/Action"}})
    EXPECT_EQ(hf::find_with_tag(t.tag), &obj(t.path)) << t.tag;
}

TEST_F(PlayerPrefab, WalksForwardOnTheKeysAndTheViewComesAlong) {
  h.start_text(kLevel);
  h.run(0.2);
  h.script("0 key_down w\n1 key_up w\n");
  h.run(1.5);
  EXPECT_GT(body().z, 1.8f);
  EXPECT_LT(body().z, 2.6f);  // walking pace, 2.2 m/s
  EXPECT_NEAR(body().x, 2, 1e-3);
  hf::Vec3 view = obj("PlayerRig/View").transform().position();
  EXPECT_NEAR(view.z, body().z, 0.05f);
  EXPECT_NEAR(view.y, 1.6f, 0.03f);
}

TEST_F(PlayerPrefab, DeathRaisesWhatTheSceneWiredIntoTheDiedList) {
  h.start_text(kLevel);
  h.frames(2);
  auto* damage = obj("PlayerRig/Player").get_component<hf::PlayerDamageHandler>();
  EXPECT_EQ(damage->health, 100);
  damage->take_damage(60);
  h.frames(1);
  EXPECT_FALSE(obj("DeathExit").active_self());
  damage->take_damage(40);
  h.frames(1);
  EXPECT_TRUE(obj("DeathExit").active_self());
}

TEST_F(PlayerPrefab, TouchControlsWalkAndRunOnceRunningIsUnlocked) {
  h.prefs().set_int(game::key::RUN, 1);
  h.start_text(kLevel);
  h.frames(2);
  ASSERT_TRUE(obj("PlayerRig/Hud/Controls/RUNON").active_self());
  EXPECT_FALSE(obj("PlayerRig/Hud/Controls/RUNOFF").active_self());
  float height = float(h.input().screen_height());
  hf::Vec2 run = centre_of("PlayerRig/Hud/Controls/RUNON");
  // A finger on the stick pushed forward, and a second one holding the run button.
  // The run finger slides on the button as thumbs do.
  h.script(fmt::format("0 touch_down 1 200 200\n0.05 touch_move 1 200 {}\n0.5 touch_down 2 {} {}\n"
                       "0.6 touch_move 2 {} {}\n",
                       200 + 0.2f * height, run.x, run.y, run.x - 20, run.y + 10));
  h.run(0.45);
  EXPECT_FALSE(legs().running());
  h.run(0.6);
  EXPECT_TRUE(legs().running());
  hf::Vec3 v = obj("PlayerRig/Player").get_component<hf::CharacterController>()->velocity();
  EXPECT_NEAR(glm::length(hf::Vec2{v.x, v.z}), 4.5f, 0.1f);
  // Straight ahead: the finger on the button neither steers nor turns the body.
  hf::Vec3 ahead = obj("PlayerRig/Player").transform().forward();
  EXPECT_NEAR(ahead.x, 0, 1e-3);
  EXPECT_NEAR(v.x, 0, 0.01f);
}

}  // namespace

namespace {

TEST_F(PlayerPrefab, TheCentreDotShowsOnlyWhileTheMouseIsHeldForLooking) {
  h.start_text(kLevel);
  auto* dot = obj("PlayerRig/Hud/Crosshair").get_component<hf::UISprite>();
  for (bool held : {true, false, true}) {
    hf::Screen::report_cursor(held);
    h.frames(1);
    EXPECT_EQ(dot->enabled(), held);
  }
  hf::Screen::reset();
}

}  // namespace

namespace {

// The body is on PlayerBody: the gaze and the main camera leave it out, the overlay camera
// draws the Hands layer alone. Here the gaze is cast from an eye behind the player, through
// the body, at an item just in front of the player.
TEST_F(PlayerPrefab, TheGazePassesThroughThePlayersOwnBodyAndTheCamerasSplitTheLayers) {
  h.start_text(R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [40, 1, 40]}]
  - prefab: prefabs/player.prefab
    name: PlayerRig
    overrides:
      "View#Look": {m_camera: Behind}
  - name: Behind
    position: [0, 1, -2]
  - name: Note
    position: [0, 1, 1]
    components:
      - {type: BoxCollider, size: [0.3, 0.3, 0.3]}
      - {type: InteractiveItem, actionType: [Enable, EveryTime], selfDestroy: false, activateDistance: 2, enable: [Lamp]}
  - {name: Lamp, active: false}
)");
  h.run(0.75);  // the gaze tests at once, then every half second
  EXPECT_EQ(obj("PlayerRig/Player").layer(), hf::layer_from_name("PlayerBody"));
  EXPECT_TRUE(obj("Lamp").active_self()) << "the gaze stopped at the player's body";

  auto* main = obj("PlayerRig/View/PlayerCamera1").get_component<hf::Camera>();
  auto* overlay = obj("PlayerRig/View/PlayerCamera2").get_component<hf::Camera>();
  EXPECT_EQ(obj("PlayerRig/View/Hands").layer(), hf::layer_from_name("Hands"));
  for (const char* layer : {"Default", "Water", "UI", "Monster", "NPC"})
    EXPECT_TRUE(main->sees_layer(hf::layer_from_name(layer))) << layer;
  EXPECT_TRUE(main->sees_layer(8) && main->sees_layer(9));  // crumbs and decals
  EXPECT_FALSE(main->sees_layer(hf::layer_from_name("PlayerBody")));
  EXPECT_FALSE(main->sees_layer(hf::layer_from_name("Hands")));
  EXPECT_EQ(overlay->culling_mask, hf::LayerMask::of(hf::layer_from_name("Hands")));
}

}  // namespace

#pragma once
// A headless run of a puzzle scene written as YAML text: the player (the game's own prefab,
// with its lock kit added), lock containers around it, and taps and presses as the input
// script gives them. Screen points are pixels from the bottom left, as the input has them.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/gui/ui_button.h"
#include "engine/fps/touch_joystick.h"
#include "engine/render/camera.h"
#include "support/harness.h"
#include "world/fade_in_out.h"

// Counts the calls it gets by name: what a container's configured calls reach.
struct CallCounter : hf::Component {
  int count = 0;
  void Count() { ++count; }
  static void describe(hf::Describe<CallCounter>& d) { d.op("Count", &CallCounter::Count); }
};

class PuzzleRun : public ::testing::Test {
 protected:
  explicit PuzzleRun(hf::testing::Harness::Options o = {}) : game(o) { game::FadeInOut::alpha = 0; }

  // A floor, and the player at the origin on it with `tools` in the lock kit ("[{tool: pliers, count: 1}]").
  static std::string player(const std::string& tools = "[]") {
    return fmt::format(R"(
  - name: Floor
    position: [0, -0.1, 0]
    scale: [20, 0.2, 20]
    components: [{{type: BoxCollider}}]
  - prefab: prefabs/player.prefab
    name: PlayerRig
    overrides:
      "Hud/Controls/Action": {{tag: Untagged}}
    add:
      Player:
        components:
          - {{type: Zminventory, inventory: {}}}
)", tools);
  }
  // A container at `z` before the player whose trigger volume holds the player's start.
  static std::string container(const std::string& name, const std::string& fields, float z = 1.5f) {
    return fmt::format(R"(
  - name: {0}
    layer: "Ignore Raycast"
    position: [0, 0, {2}]
    components:
      - {{type: BoxCollider, isTrigger: true, center: [0, 1, -{2}], size: [2, 2, 2]}}
      - type: Zmcontainer
        PlayerCamera: "PlayerRig/View/PlayerCamera2#Camera"
        Pause: PlayerRig/Hud/Pause
        CameraON: PlayerRig/Hud/CameraButton
        Joy: PlayerRig/Hud/Controls/Joystick
        soundLocked: sounds/knock.wav
        {1}
      - {{type: AudioSource, play_on_awake: false}}
)", name, fields, z);
  }
  void start(const std::string& objects) { game.start_text("objects:\n" + objects); }

  // A short tap (press, and let go a frame later) at a screen point.
 public:
  void tap(float x, float y, double hold = 0.05) {
    game.script(fmt::format("0 pointer_down {0} {1}\n{2} pointer_up {0} {1}\n", x, y, hold));
    game.run(hold + 0.05);
  }
  void tap_centre() { tap(640, 360); }
  // Where a world point shows through a camera.
  static hf::Vec2 screen_of(const hf::Camera& camera, hf::Vec3 world) {
    hf::Vec3 p = camera.world_to_screen_point(world);
    return {p.x, p.y};
  }

  hf::GameObject* find(const std::string& path) { return game.find(path); }
  bool active(const std::string& path) {
    auto* o = game.find(path);
    return o && o->active_in_hierarchy();
  }
  template <class T>
  T& comp(const std::string& path) {
    auto* o = game.find(path);
    if (!o) throw std::runtime_error("no object " + path);
    auto* c = o->get_component<T>();
    if (!c) throw std::runtime_error("no component on " + path);
    return *c;
  }
  // The player's side of a lock: body, camera, the three controls.
  bool player_active() { return game.find("PlayerRig/Player")->active_in_hierarchy(); }
  bool camera_on(const std::string& path) { return comp<hf::Camera>(path).enabled(); }
  bool controls_live() {
    return comp<hf::UIButton>("PlayerRig/Hud/Pause").interactable &&
           comp<hf::UIButton>("PlayerRig/Hud/CameraButton").interactable &&
           comp<hf::TouchJoystick>("PlayerRig/Hud/Controls/Joystick").enabled();
  }

 protected:
  hf::testing::Harness game;
};

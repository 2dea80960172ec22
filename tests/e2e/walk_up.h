#pragma once
// Moving the player about as a player would, for the walks of the player's things: stand
// somewhere facing a way, look at an object so the held mouse's press (at the centre of the
// view) lands on it, and tap on-screen controls with a finger.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/maths.h"
#include "engine/core/transform.h"
#include "engine/fps/first_person_look.h"
#include "engine/gui/ui_rect.h"
#include "support/harness.h"

namespace hf::testing {

class WalkUp {
 public:
  explicit WalkUp(Harness& game) : game_(game) {}

  // Puts the player at (x, z) turned `yaw` degrees from the level's forward, looking level.
  void stand(float x, float z, float yaw) {
    Transform& body = game_.find("PlayerRig/Player")->transform();
    body.set_position({x, 0, z});
    body.set_rotation(Quat(glm::radians(Vec3{0, yaw, 0})));
    game_.frames(3);
    pitch_to(0);
  }
  // Pitches the view to `degrees` (down is positive) with the mouse.
  void pitch_to(float degrees) {
    auto* look = game_.find("PlayerRig/Player")->get_component<FirstPersonLook>();
    float step = look->pitch() < degrees ? -0.2f : 0.2f;  // mouse up looks up
    game_.script(fmt::format("0 axis Mouse Y {}", step));
    for (int i = 0; i < 600 && (step < 0 ? look->pitch() < degrees : look->pitch() > degrees); ++i)
      game_.frames(1);
    game_.script("0 axis Mouse Y 0");
    game_.frames(2);
  }
  // Turns the player to look straight at `path`.
  void look_at(const std::string& path) {
    Vec3 eye = game_.find("PlayerRig/View/PlayerCamera1")->transform().position();
    Vec3 to = game_.find(path)->transform().position() - eye;
    game_.find("PlayerRig/Player")->transform().set_rotation(Quat(Vec3{0, std::atan2(to.x, to.z), 0}));
    pitch_to(glm::degrees(std::atan2(-to.y, std::hypot(to.x, to.z))));
  }
  // Walks up to `path` from (x, z) and taps it.
  void pick_up(const std::string& path, float x, float z) {
    stand(x, z, 180);
    look_at(path);
    game_.click(path);
    game_.frames(3);
  }
  // A finger on an on-screen control: the mouse is held for looking while the player walks.
  void tap_widget(const std::string& path) {
    GameObject* o = game_.find(path);
    ASSERT_TRUE(o && o->active_in_hierarchy()) << path << " is not on screen";
    Rect r = screen_rect_of(*o);
    float x = r.x + r.width / 2, y = float(game_.input().screen_height()) - (r.y + r.height / 2);
    game_.script(fmt::format("0 touch_down 1 {} {}\n0.05 touch_up 1", x, y));
    game_.run(0.1);
  }

 private:
  Harness& game_;
};

}  // namespace hf::testing

/*
 * Measures how far the body moved since the last frame to decide on footsteps, while left Shift
 * picks between two sets of motor speeds. on_start() has to come first, as it stores the starting
 * position, the motor and both sets. Without a motor only the displacement is kept up to date,
 * though the label is still drawn.
 */
#include "npc/steps_handler_example.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/fps/character_motor.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"

namespace game {

namespace {
constexpr float kSlowDown = 3;
constexpr float kStepDistance = 0.01f;
}  // namespace

void StepsHandlerExample::on_start() {
  lastPos = transform().position();
  charMot = object().get_component<hf::CharacterMotor>();
  if (!charMot) return;
  iniForSpeed = charMot->max_forward_speed;
  iniBackSpeed = charMot->max_backwards_speed;
  iniSideSpeed = charMot->max_sideways_speed;
  // The slow speeds are worked out once from the starting ones, so holding the key does not add
  // up: 6 becomes 3 and stays 3.
  slowForSpeed = iniForSpeed - kSlowDown;
  slowBackSpeed = iniBackSpeed - kSlowDown;
  slowSideSpeed = iniSideSpeed - kSlowDown;
}

void StepsHandlerExample::on_frame() {
  hf::Vec3 here = transform().position();
  displacement = glm::length(here - lastPos);
  // Updated before the early returns, so displacement covers one frame and does not jump when
  // Shift is released.
  lastPos = here;
  if (!charMot) return;
  if (hf::input().key_held(hf::key_left_shift)) {
    charMot->max_forward_speed = slowForSpeed;
    charMot->max_backwards_speed = slowBackSpeed;
    charMot->max_sideways_speed = slowSideSpeed;
    // Leaving here skips new footsteps; one already playing is not stopped.
    return;
  }
  charMot->max_forward_speed = iniForSpeed;
  charMot->max_backwards_speed = iniBackSpeed;
  charMot->max_sideways_speed = iniSideSpeed;
  auto* steps = object().get_component<hf::AudioSource>();
  // The distance is per frame: at 60 frames a second, 0.01 means moving faster than 0.6 units a
  // second.
  if (!charMot->is_jumping() && displacement > kStepDistance && steps && !steps->is_playing())
    steps->play();
}

void StepsHandlerExample::on_gui() {
  int w = hf::gui::screen_width();
  int h = hf::gui::screen_height();
  hf::gui::label(hf::Rect{static_cast<float>(w / 12), static_cast<float>(h - h / 4),
                          static_cast<float>(w / 1.1), static_cast<float>(h / 5)},
                 "Hold Left Shift to walk slowly without noise! see the difference if you run "
                 "behind the enemy!");
}

HF_COMPONENT(StepsHandlerExample, "StepsHandlerExample")

}  // namespace game

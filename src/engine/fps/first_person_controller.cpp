/*
 * Moves the player's body in physics steps and shows the view between them. A step reads the walk,
 * run and jump input, moves the controller and records where the body was and is; the late frame
 * works out how far time has run past the last step and blends the view between those two points.
 * A body found anywhere other than where the last step left it counts as teleported, which
 * restarts the motion and the blend from there.
 */
#include "engine/fps/first_person_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/fps/player_event_handler.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"

namespace hf {

void FirstPersonController::describe(Describe<FirstPersonController>& d) {
  d.field("view", &FirstPersonController::view);
  d.field("eye_height", &FirstPersonController::eye_height);
  d.field("walk_speed", &FirstPersonController::walk_speed);
  d.field("run_speed", &FirstPersonController::run_speed);
  d.field("walking", &FirstPersonController::walking);
  d.field("joystick", &FirstPersonController::joystick);
  d.field("run_button", &FirstPersonController::run_button);
}

bool FirstPersonController::running() const {
  auto* events = get_component<PlayerEventHandler>();
  return events && events->run().active();
}

void FirstPersonController::on_enable() { restart_from_here(); }

// Both ends of the blend become the present position, so the view is there at once instead of
// sliding across from the old place.
void FirstPersonController::restart_from_here() {
  motion_.stop();
  previous_ = current_ = transform().position();
  past_last_step_ = 0;
  steps_since_frame_ = 0;
  placed_from_ = current_;
  place_view();
}

void FirstPersonController::on_frame() {
  // Kept for the next physics step: a frame may have none, or two.
  if (!frozen_ && input().button_down("Jump")) jump_asked_ = true;
}

Vec2 FirstPersonController::move_input() const {
  if (frozen_) return {0, 0};
  Vec2 move{input().axis("Horizontal"), input().axis("Vertical")};
  if (joystick) move += joystick->value();
  float length = glm::length(move);
  // Shorter input keeps its length, so a half-pushed stick walks at half speed; keys giving (1, 1)
  // shrink to (0.71, 0.71).
  return length > 1 ? move / length : move;
}

void FirstPersonController::update_run(bool wants_to_run) {
  auto* events = get_component<PlayerEventHandler>();
  if (!events) return;
  PlayerActivity& run = events->run();
  if (wants_to_run && !run.active())
    run.try_start();
  else if (!wants_to_run && run.active())
    run.try_stop();
}

void FirstPersonController::on_physics_step() {
  auto* controller = get_component<CharacterController>();
  if (!controller) return;
  if (transform().position() != current_) restart_from_here();  // teleported since the last step

  Vec2 move = move_input();
  bool run_held = !frozen_ && (input().key_held(input().bound_key("Run")) || (run_button && run_button->held()) ||
                               input().pad_axis("lefttrigger") > 0.5f);
  update_run(run_held && glm::length(move) > 0.1f);

  // Taken from the run activity and not from the button, since the activity may refuse to start;
  // without a PlayerEventHandler the player only walks.
  float speed = running() ? run_speed : walk_speed;
  Vec3 forward = transform().forward(), right = transform().right();
  // Flattened so that a tilted body still walks level at full speed; a vector left without length
  // stays zero, as normalising it would divide by zero.
  forward.y = right.y = 0;
  Vec3 wanted = (glm::length(forward) > 0 ? glm::normalize(forward) : forward) * move.y +
                (glm::length(right) > 0 ? glm::normalize(right) : right) * move.x;
  motion_.step(*controller, walking, wanted * speed, jump_asked_ && !frozen_, float(delta_time()));
  jump_asked_ = false;

  previous_ = current_;
  current_ = transform().position();
  ++steps_since_frame_;
}

void FirstPersonController::on_late_frame() {
  const Time& time = engine().time();
  // Starting from 0 with a 0.02 s step, a 0.03 s frame that ran one step leaves 0.01 s, so the
  // view sits halfway between the two points.
  past_last_step_ += time.frame_delta - steps_since_frame_ * time.fixed_step;
  past_last_step_ = std::clamp(past_last_step_, 0.0, time.fixed_step);
  steps_since_frame_ = 0;
  if (transform().position() != current_) restart_from_here();  // moved outside the steps
  place_view(float(time.frame_delta));
}

void FirstPersonController::place_view(float seconds) {
  if (!view) return;
  const Time& time = engine().time();
  float between = time.fixed_step > 0 ? float(past_last_step_ / time.fixed_step) : 1.f;
  Vec3 at = glm::mix(previous_, current_, between);
  Vec3 moved = at - placed_from_;
  auto* controller = get_component<CharacterController>();
  // A restart passes zero seconds, so the distance of a teleport does not advance the bob.
  head_bob.advance(seconds > 0 ? glm::length(Vec2{moved.x, moved.z}) : 0, seconds,
                   controller && controller->is_grounded());
  placed_from_ = at;
  Vec2 bob = head_bob.offset();
  Vec3 right = transform().right();
  right.y = 0;
  if (glm::length(right) > 0) right = glm::normalize(right);
  view->set_position(at + Vec3{0, eye_height + bob.y, 0} + right * bob.x);
}

}  // namespace hf

HF_COMPONENT(hf::FirstPersonController, "FirstPersonController")

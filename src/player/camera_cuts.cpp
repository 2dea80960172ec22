/*
 * Swaps which camera object is active between waits, each one going off just before the next comes
 * on; Camera3 stays active afterwards.
 */
#include "player/camera_cuts.h"

#include "flow/object_refs.h"

namespace game {

hf::Sequence CameraCuts::cut() {
  set_active(Camera1, true);
  co_await hf::wait(5);
  set_active(Camera1, false);
  set_active(Camera2, true);
  co_await hf::wait(3);
  set_active(Camera2, false);
  set_active(Camera3, true);
  co_await hf::wait(5);
}

}  // namespace game

HF_COMPONENT(game::CameraCuts, "Test")

/*
 * Plays a timed cut to another camera and back, then destroys its own object. One sequence serves
 * both names in the table, which sets only how long the shot holds.
 */
#include "player/camera_cut.h"

#include "engine/core/engine.h"
#include "world/family.h"
#include "flow/object_refs.h"
#include "world/fade_in_out.h"

namespace game {

namespace {
struct Row {
  const char* name;
  double shot;  // seconds the cut-scene camera holds
};
const Row cuts[] = {{"Camera1", 5}, {"Camera1L3", 6}};
}  // namespace

hf::Sequence CameraCut::play() {
  set_active(Friz, true);
  FadeInOut::darken(0.7f);
  co_await hf::wait(0.5);
  if (PlayerCamera1) PlayerCamera1->set_enabled(false);
  co_await hf::wait(0.5);
  FadeInOut::clear(0.5f);
  set_active(CameraAnim, true);
  set_active(TextHud, true);
  // The row is chosen by type name. With "Camera1" the waits add up to 0.5 + 0.5 + 5 + 1 + 1 = 8
  // seconds, with "Camera1L3" to 9.
  co_await hf::wait(row_of(cuts, type_name()).shot);
  FadeInOut::darken(0.5f);
  co_await hf::wait(1);
  set_active(CameraAnim, false);
  if (PlayerCamera1) PlayerCamera1->set_enabled(true);
  set_active(AntiFriz, true);
  FadeInOut::clear(0.5f);
  co_await hf::wait(1);
  hf::destroy(object());
}

// Nothing here reads the flag; it exists so that its initialiser registers the class for the
// table's rows.
[[maybe_unused]] static const bool registered = register_rows<CameraCut>(cuts);

}  // namespace game

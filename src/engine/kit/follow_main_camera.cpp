/*
 * Sets the object's position alone, in the late frame; while there is no main camera it stays
 * where it was.
 */
#include "engine/kit/follow_main_camera.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace hf {

void FollowMainCamera::on_late_frame() {
  if (const Camera* eye = Camera::main()) transform().set_position(eye->transform().position() + offset);
}

HF_COMPONENT(FollowMainCamera, "FollowMainCamera")

}  // namespace hf

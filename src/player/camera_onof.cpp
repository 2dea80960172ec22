/*
 * Runs one timed sequence for both directions, with the wanted state passed in as a parameter.
 * CameraONOFF takes that state from dclosed, and the sequence writes the flag back at its end.
 */
#include "player/camera_onof.h"

#include "engine/render/color_grading.h"
#include "engine/render/night_vision.h"
#include "flow/object_refs.h"
#include "player/camera_effects.h"
#include "player/play_once.h"
#include "world/fade_in_out.h"

namespace game {

void CameraONOF::describe(hf::Describe<CameraONOF>& d) {
  d.field("Sound", &CameraONOF::Sound);
  d.field("Point", &CameraONOF::Point);
  d.field("dclosed", &CameraONOF::dclosed);
  d.field("Camera1", &CameraONOF::Camera1);
  d.field("Camera2", &CameraONOF::Camera2);
  d.field("Camera3", &CameraONOF::Camera3);
  d.field("Camera4", &CameraONOF::Camera4);
  d.field("CameraOnSaund", &CameraONOF::CameraOnSaund);
  d.field("CameraOffSaund", &CameraONOF::CameraOffSaund);
  d.field("PlayerCamera", &CameraONOF::PlayerCamera);
  d.field("CameraPlay", &CameraONOF::CameraPlay);
  d.field("CameraStop", &CameraONOF::CameraStop);
  d.op("CameraONOFF", &CameraONOF::CameraONOFF);
}

hf::Sequence CameraONOF::switch_camera(bool on) {
  play_once(Sound, on ? CameraOnSaund : CameraOffSaund, 0.5f);
  FadeInOut::darken(0.5f);
  // The objects and effects change only after this wait, behind the darkening started above.
  co_await hf::wait(1);
  set_active(CameraPlay, on);
  set_active(CameraStop, !on);
  for (auto* o : {&Camera1, &Camera2, &Camera3, &Camera4, &Point}) set_active(*o, on);
  switch_effect<hf::NightVision>(PlayerCamera, on);
  // Takes the opposite value to night vision, so the two effects are not on together after a
  // switch.
  switch_effect<hf::ColorGrading>(PlayerCamera, !on);
  co_await hf::wait(0.5);
  // Written last, so the next CameraONOFF asks for the other direction.
  dclosed = !on;
  FadeInOut::clear(0.5f);
}

}  // namespace game

HF_COMPONENT(game::CameraONOF, "CameraONOF")

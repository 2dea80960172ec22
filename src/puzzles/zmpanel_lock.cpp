/*
 * Turns taps on sockets into plug moves and judges the result. A plug's parent is the record of
 * where it sits: `PlugOut` detaches it, `PlugIn` attaches it to the new socket, and both animate
 * it through `MoveTo`, which redraws the wires and blocks input through `isMoving`. After a
 * finished plug-in `CheckSuccess` counts the placed plugs and may start `Unlock` or `Fail`; both
 * pause, tell the container and end in `Exit`, which destroys the panel.
 */
#include "puzzles/zmpanel_lock.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "puzzles/hud_controls.h"
#include "puzzles/zmcontainer.h"
#include "puzzles/zmpanel_wire.h"

namespace game {

namespace {
// A socket is taken when it has a child named "Plug", so the name and the parent together are the
// state of the board.
hf::Transform* plug_in(const hf::Transform* slot) { return slot ? slot->find("Plug") : nullptr; }

void colour_marker(const hf::Transform* slot, hf::Color c) {
  hf::Transform* marker = slot ? slot->find("CorrectSlot") : nullptr;
  if (!marker) return;
  if (auto* r = marker->object().get_component<hf::MeshRenderer>()) r->material.set_color(c);
}

void play(hf::Component& self, const hf::AssetRef<hf::AudioClip>& clip) {
  if (auto* s = self.get_component<hf::AudioSource>(); s && clip) s->play_one_shot(clip);
}

void switch_off_first_plug() {
  if (hf::GameObject* plug = hf::find_object("Plug")) plug->set_active(false);
}
}  // namespace

void ZmpanelLock::on_start() {
  controlsType = "android";
  hf::log_info("android");
  PlayerCamera = camera_of_tagged("Suka");
  Pause = hf::find_with_tag("Suka1");
  CameraON = hf::find_with_tag("Suka2");
  Joy = hf::find_with_tag("Suka3");
  CUBActive = hf::find_with_tag("Suka4");
  thisTransform = &transform();
  if (activator) activator->set_active(false);
  // Draws the wires and colours the markers for the starting layout; a panel that starts out
  // solved unlocks without a move.
  UpdateWires();
  CheckSuccess();
}

void ZmpanelLock::on_frame() {
  if (success || isMoving || !cameraObject) return;
  hf::Input& in = hf::input();
  const bool touching = in.touch_count() > 0;
  hf::Ray ray = cameraObject->screen_point_to_ray(touching ? in.touch(0).position : in.pointer_position());
  auto hit = hf::raycast(ray.origin, ray.direction, 100);
  if (!hit || !hit->object().compare_tag("Zmslot")) return;
  // Follows the pointer even without a press, which is why `PlugIn` gets its own copy of the slot.
  currentSlot = &hit->object().transform();
  const bool pressed = touching ? in.touch(0).phase == hf::TouchPhase::began : in.button_down("Fire1");
  if (!pressed) return;
  const bool holds_plug = plug_in(currentSlot.get()) != nullptr;
  if (!currentPlug && holds_plug)
    PlugOut();
  else if (currentPlug && !holds_plug)
    start_sequence("PlugIn", PlugIn(currentSlot));
}

void ZmpanelLock::UpdateWires() {
  for (const Plugs& p : plugs) {
    hf::Transform* a = p.plug ? p.plug->find("Wire") : nullptr;
    hf::Transform* b = p.connectsTo ? p.connectsTo->find("Wire") : nullptr;
    if (!a || !b) continue;
    if (auto* line = a->object().get_component<hf::LineRenderer>()) {
      line->set_position(0, a->position());
      line->set_position(1, b->position());
    }
    // Facing the other end puts the wire along the local z axis, which the box below relies on:
    // with `d` = 2 it is centred at 1 and 1.6 long, covering 0.2 to 1.8.
    a->look_at(b->position());
    // The trigger covers the middle of the wire, so wires meeting at a socket do not cross.
    const float d = glm::length(b->position() - a->position());
    if (auto* box = a->object().get_component<hf::BoxCollider>()) {
      hf::Vec3 c = box->center(), s = box->size();
      box->set_center({c.x, c.y, d * 0.5f});
      box->set_size({s.x, s.y, d * 0.8f});
    }
  }
}

// A plug in the hand has no parent and so does not count. With four plugs all in correct sockets
// but two of the wires crossing, `placed` is 2 and the panel stays unsolved. A wire without a
// ZmpanelWire counts as not crossing.
void ZmpanelLock::CheckSuccess() {
  int placed = 0;
  for (const Plugs& p : plugs) {
    if (!p.plug) continue;
    hf::Transform* slot = p.plug->parent();
    if (!slot || !slot->find("CorrectSlot")) continue;
    colour_marker(slot, colorSlotCorrect);
    hf::Transform* wire = p.plug->find("Wire");
    auto* w = wire ? wire->object().get_component<ZmpanelWire>() : nullptr;
    if (!w || !w->isIntersecting) ++placed;
  }
  // One outcome: once solved or failed, plugging on changes only the markers.
  if (success || failure) return;
  // Tested before the moves, so a solution made with the last move still wins.
  if (placed == static_cast<int>(plugs.size())) {
    success = true;
    if (CUBActive) CUBActive->set_active(false);
    start_sequence("Unlock", Unlock());
  } else if (movesLeft <= 0) {
    start_sequence("Fail", Fail());
  }
}

// Pulling out costs no move. The plug is lifted 0.2 along world z and detached, which frees its
// socket at once.
void ZmpanelLock::PlugOut() {
  play(*this, soundPlugOut);
  currentPlug = plug_in(currentSlot.get());
  if (!currentPlug) return;
  colour_marker(currentSlot.get(), colorSlotWrong);
  start_sequence(MoveTo(currentPlug, currentPlug->position() + hf::Vec3{0, 0, 0.2f}, 0.2f));
  currentPlug->set_parent(nullptr);
}

// The move is paid for at the start. The plug first slides to the front of the socket at its own
// depth, then is pushed in; the 0.3 second pause outlasts the 0.2 second slide, so the two moves
// do not pull at the plug together.
hf::Sequence ZmpanelLock::PlugIn(hf::Ref<hf::Transform> slot) {
  --movesLeft;
  hf::Ref<hf::Transform> plug = currentPlug;
  if (!slot || !plug) co_return;
  const hf::Vec3 s = slot->position();
  start_sequence(MoveTo(plug, {s.x, s.y, plug->position().z}, 0.2f));
  co_await hf::wait(0.3);
  if (!slot || !plug) co_return;
  start_sequence(MoveTo(plug, slot->position(), 0.2f));
  plug->set_parent(slot.get());
  currentPlug = nullptr;
  play(*this, soundPlugIn);
  co_await hf::wait(0.2);
  CheckSuccess();
}

// Each step covers the fraction `k` of the distance still left, not of the whole way. With
// `moveTime` 0.2 and frames of 0.05, `k` is 0.25, 0.5, 0.75 and 1, leaving 75, 37.5, 9.4 and 0
// percent; the exact target is set at the end.
hf::Sequence ZmpanelLock::MoveTo(hf::Ref<hf::Transform> moved, hf::Vec3 target, float moveTime) {
  isMoving = true;
  float r = moveTime;
  while (moved) {
    if (r <= 0) {
      moved->set_position(target);
      UpdateWires();
      isMoving = false;
      co_return;
    }
    const float dt = static_cast<float>(hf::delta_time());
    r -= dt;
    co_await hf::wait(dt);
    if (!moved) break;
    const float k = std::clamp((moveTime - r) / moveTime, 0.f, 1.f);
    moved->set_position(moved->position() + (target - moved->position()) * k);
    UpdateWires();
  }
  isMoving = false;
}

hf::Sequence ZmpanelLock::Unlock() {
  play(*this, soundUnlock);
  co_await hf::wait(1.5);
  if (lockParent) {
    // The container has to be on and unlocked before `Activate`, which then sends its calls
    // instead of spawning another puzzle.
    lockParent->object().set_active(true);
    if (Zmcontainer* c = container()) {
      c->locked = false;
      c->Activate();
    }
  }
  Exit();
}

hf::Sequence ZmpanelLock::Fail() {
  failure = true;
  play(*this, soundFail);
  co_await hf::wait(1.0);
  if (lockParent) {
    lockParent->object().set_active(true);
    if (Zmcontainer* c = container()) c->FailActivate();
  }
  Exit();
}

void ZmpanelLock::Exit() {
  switch_off_first_plug();
  // A held plug has no parent; put back under the panel, it belongs to what is destroyed below.
  if (currentPlug && !plug_in(currentSlot.get())) currentPlug->set_parent(&transform());
  if (activator) activator->set_active(true);
  if (lockParent) lockParent->object().set_active(true);
  if (lockCursorOnExit) hf::Screen::set_cursor_locked(true);
  // After a solve the container's `Activate` has just taken the camera and controls, so they are
  // given back here, before the panel goes.
  set_camera_enabled(PlayerCamera.get(), true);
  set_controls_live({Pause.get(), CameraON.get(), Joy.get()}, true);
  switch_off_first_plug();
  stop_all_sequences();
  hf::destroy(object());
}

void ZmpanelLock::on_gui() {
  hf::gui::set_skin(GUISkin.get());
  const std::string moves = std::to_string(movesLeft);
  if (hf::prefs().get_int("NewLeng") == 1)
    hf::gui::label(movesLeftRURect, movesLeftRUText + "\n" + moves);
  else
    hf::gui::label(movesLeftRect, movesLeftText + "\n" + moves);
  const float w = static_cast<float>(hf::gui::screen_width());
  const float h = static_cast<float>(hf::gui::screen_height());
  hf::gui::label({0, h - 60, w, 60}, descriptionMobile);
}

void ZmpanelLock::describe(hf::Describe<ZmpanelLock>& d) {
  d.field("PlayerCamera", &ZmpanelLock::PlayerCamera);
  d.field("Pause", &ZmpanelLock::Pause);
  d.field("CameraON", &ZmpanelLock::CameraON);
  d.field("Joy", &ZmpanelLock::Joy);
  d.field("CUBActive", &ZmpanelLock::CUBActive);
  d.field("cameraObject", &ZmpanelLock::cameraObject);
  d.field("plugs", &ZmpanelLock::plugs);
  d.field("colorSlotCorrect", &ZmpanelLock::colorSlotCorrect);
  d.field("colorSlotWrong", &ZmpanelLock::colorSlotWrong);
  d.field("movesLeft", &ZmpanelLock::movesLeft);
  describe_links(d);
  d.field("soundPlugOut", &ZmpanelLock::soundPlugOut);
  d.field("soundPlugIn", &ZmpanelLock::soundPlugIn);
  d.field("soundUnlock", &ZmpanelLock::soundUnlock);
  d.field("soundFail", &ZmpanelLock::soundFail);
  d.field("GUISkin", &ZmpanelLock::GUISkin);
  d.field("abortRect", &ZmpanelLock::abortRect);
  d.field("abortText", &ZmpanelLock::abortText);
  d.field("abortRURect", &ZmpanelLock::abortRURect);
  d.field("abortRUText", &ZmpanelLock::abortRUText);
  d.field("movesLeftRect", &ZmpanelLock::movesLeftRect);
  d.field("movesLeftText", &ZmpanelLock::movesLeftText);
  d.field("movesLeftRURect", &ZmpanelLock::movesLeftRURect);
  d.field("movesLeftRUText", &ZmpanelLock::movesLeftRUText);
  d.field("description", &ZmpanelLock::description);
  d.field("descriptionMobile", &ZmpanelLock::descriptionMobile);
  d.field("lockCursorOnExit", &ZmpanelLock::lockCursorOnExit);
  d.op("Exit", &ZmpanelLock::Exit);
  d.op("UpdateWires", &ZmpanelLock::UpdateWires);
  d.op("CheckSuccess", &ZmpanelLock::CheckSuccess);
}

}  // namespace game

HF_COMPONENT(game::ZmpanelLock, "ZmpanelLock")

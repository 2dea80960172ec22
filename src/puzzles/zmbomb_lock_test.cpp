/*
 * Runs a bomb puzzle: wires get hidden roles at the start, and the player cuts them against a
 * falling timer. Each frame `on_frame` runs the clock, the camera orbit and the wire choice, then
 * adds up cutting time; a finished cut goes to `cut_wire`, which reads the role and may start
 * `Unlock` or `Fail`. Both end in `Exit`, which hands control back and destroys the object.
 * `currentWire`, `isCuttingWire` and `wireCutTimeCount` tie choice and cut together.
 */
#include "puzzles/zmbomb_lock_test.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "puzzles/hud_controls.h"
#include "puzzles/zmcontainer.h"

namespace game {

namespace {
const char* const kHelp =
    "Click on a wire to cut it. Choose the correct color to disarm the bomb and be careful not "
    "to cut \nthe wrong wire. Hold the Middle Mouse Button to rotate the bomb and get a better "
    "view of the wires.";

hf::MeshRenderer* renderer_of(hf::Transform* t) { return t ? t->object().get_component<hf::MeshRenderer>() : nullptr; }

void set_color(hf::Transform* t, hf::Color c) {
  if (auto* r = renderer_of(t)) r->material.set_color(c);
}
}  // namespace

std::string ZmbombLockTest::display(float t) {
  const int m = static_cast<int>(std::floor(t / 60));
  const int s = static_cast<int>(std::floor(t - m * 60));
  const int tenths = static_cast<int>(std::floor((t - std::floor(t)) * 10));
  return fmt::format("{:02}:{:02}:{}", m, s, tenths);
}

hf::AudioSource* ZmbombLockTest::source() const { return get_component<hf::AudioSource>(); }

void ZmbombLockTest::play(const hf::AssetRef<hf::AudioClip>& clip) {
  if (auto* s = source(); s && clip) s->play_one_shot(clip);
}

// A `speed` of 1 runs the clip forward, -1 back, and 0 holds it still. It is set on both sides of
// `play` so that it stands even if `play` changes the state.
void ZmbombLockTest::play_cutter(float speed) {
  auto* anim = cutterObject ? cutterObject->object().get_component<hf::Animation>() : nullptr;
  if (!anim) return;
  if (auto* state = anim->state(cutterAnimation)) state->speed = speed;
  anim->play(cutterAnimation);
  if (auto* state = anim->state(cutterAnimation)) state->speed = speed;
}

void ZmbombLockTest::on_start() {
  controlsType = "android";
  hf::log_info("android");
  thisTransform = &transform();
  if (activator) activator->set_active(false);
  // Too few wires only brings a warning: roles are dealt in the order win, fail, timer, so the
  // timer wires run short first.
  if (static_cast<int>(wires.size()) < winWiresCount + failWiresCount + timerWiresCount)
    hf::log_warning("The number of win/fail/timer wires is larger than the total number of wires available");
  // Both shuffles must come before the deal, which goes by position in the two lists.
  shuffle(wires);
  shuffle(wireColors);
  deal_roles();
  highlightShader = hf::Shader::find("Self-Illumin/Diffuse");
  // Highlighted wires and the beeper go back to this shader, the bomb's own, not to one they had
  // before.
  if (auto* own = get_component<hf::MeshRenderer>()) tempShader = &own->material.shader();
  play_cutter(0);
}

// Deals roles in list order until each count is used up, and writes the role into the object's
// name, where `cut_wire` reads it. With counts 1, 2 and 1 and five wires, the first wins, the next
// two fail, the fourth speeds the timer, and the fifth keeps its name and color. An empty entry
// uses up no role.
void ZmbombLockTest::deal_roles() {
  if (wireColors.size() < 3) {
    hf::log_warning("Must have at least 3 wire colors");
    return;
  }
  for (auto& wire : wires) {
    if (!wire) continue;
    hf::Transform* cut = wire->find("WireCut");
    if (cut) cut->object().set_active(false);
    auto give = [&](const char* role, hf::Color c) {
      wire->object().set_name(role);
      set_color(wire.get(), c);
      set_color(cut, c);
    };
    if (winWiresCount > 0) {
      --winWiresCount;
      give("winWire", wireColors[0]);
    } else if (failWiresCount > 0) {
      --failWiresCount;
      give("failWire", wireColors[1]);
    } else if (timerWiresCount > 0) {
      --timerWiresCount;
      give("timerWire", wireColors[2]);
    }
  }
}

void ZmbombLockTest::on_frame() {
  const float dt = static_cast<float>(hf::delta_time());
  hf::Input& in = hf::input();
  if (!decided()) {
    count_down(dt);
    if (in.button_held("Fire3")) orbit(dt);
    // The choice is frozen during a cut; `select_wire` would also wind `wireCutTimeCount` back.
    if (!isCuttingWire) select_wire(dt);
  }
  // Part B: a cut under way finishes whatever else happened.
  if (currentWire) {
    if (in.button_down("Fire1")) StartCutting();
    if (isCuttingWire) {
      wireCutTimeCount += dt;
      if (wireCutTimeCount >= wireCutTime) cut_wire(*currentWire);
    }
  }
  if (in.button_up("Fire1")) start_sequence("StopCutting", StopCutting(0));
}

void ZmbombLockTest::count_down(float dt) {
  timeLeft -= dt * timerSpeed;
  minutes = static_cast<int>(std::floor(timeLeft / 60));
  seconds = static_cast<int>(std::floor(timeLeft - minutes * 60));
  if (timerObject)
    if (auto* text = timerObject->object().get_component<hf::TextMesh>()) text->text = display(timeLeft);
  if (timeLeft <= 10) {
    // Beeps follow real time scaled by `timerSpeedChange`, not by `timerSpeed`. With a change of 1
    // that makes one beep a second from 10 down to 5 left, then two a second down to 2.
    beeperCount += dt * timerSpeedChange;
    if (beeperCount >= 1 || (timeLeft <= 5 && beeperCount >= 0.5f)) {
      start_sequence(HighlightObject(beeperObject, 0.2f));
      beeperCount = 0;
    } else if (timeLeft <= 2) {
      start_sequence(HighlightObject(beeperObject, 0.5f));
      beeperCount = 0;
    }
  }
  if (timeLeft <= 0) start_sequence("Fail", Fail());
}

void ZmbombLockTest::orbit(float dt) {
  if (!cameraObject || decided()) return;
  hf::Input& in = hf::input();
  const hf::Vec3 centre = transform().position();
  const float pitch = -rotateSpeed * (in.axis("Mouse Y") * dt);
  cameraObject->rotate_around(centre, cameraObject->right(), pitch);
  const float yaw = in.axis("Mouse X") * dt * rotateSpeed;
  cameraObject->rotate_around(centre, cameraObject->up(), yaw);
  // The limit applies to this one frame's turn. Time lost is not given back, so short jerks add
  // up: with `rotateFailTime` at 0.5, about 30 such frames at 60 a second set off `Fail`.
  if (std::abs(pitch) > rotateFailSpeed || std::abs(yaw) > rotateFailSpeed) {
    rotateFailTime -= dt;
    start_sequence(HighlightObject(beeperObject, 0.1f));
    if (rotateFailTime <= 0) start_sequence("Fail", Fail());
  }
}

void ZmbombLockTest::select_wire(float dt) {
  auto* camera = cameraObject ? cameraObject->object().get_component_in_children<hf::Camera>() : nullptr;
  if (camera) {
    hf::Ray ray = camera->screen_point_to_ray(hf::input().pointer_position());
    auto hit = hf::raycast(ray.origin, ray.direction, 100);
    if (hit && hit->object().compare_tag("Zmwire")) {
      // The old wire gets its icon back before the new one loses its own; in this order a repeated
      // hit on the same wire still ends with the icon hidden.
      if (currentWire)
        if (hf::Transform* icon = currentWire->find("IconCut")) icon->object().set_active(true);
      currentWire = &hit->object().transform();
      set_shader(currentWire.get(), highlightShader);
      if (hf::Transform* icon = currentWire->find("IconCut")) icon->object().set_active(false);
      if (cutterObject) {
        const hf::Vec3 bomb = transform().position();
        cutterObject->look_at(cutterObject->position() + (cutterObject->position() - bomb));
        hf::Vec3 centre{0, 0, 0};
        if (auto* sphere = currentWire->object().get_component<hf::SphereCollider>()) centre = sphere->center();
        // The collider's centre is added to the bomb's position unturned, which suits wires whose
        // origin lies at the bomb's. Without a sphere collider the cutter goes to the bomb's
        // position.
        start_sequence(MoveTo(cutterObject, centre + bomb, 0.2f));
      }
    }
  }
  for (auto& wire : wires)
    if (wire && wire.get() != currentWire.get()) set_shader(wire.get(), tempShader);
  // An interrupted cut winds back while the clip plays: stopped at 0.6 s and resumed 0.2 s later,
  // it goes on from 0.4. Once the clip ends, the progress is gone.
  auto* anim = cutterObject ? cutterObject->object().get_component<hf::Animation>() : nullptr;
  if (anim && anim->is_playing() && wireCutTimeCount > 0)
    wireCutTimeCount -= dt;
  else
    wireCutTimeCount = 0;
  hf::log_info("{}", wireCutTimeCount);
}

void ZmbombLockTest::cut_wire(hf::Transform& wire) {
  start_sequence(StopCutting(1));
  // A finished cut starts the next one from nothing.
  wireCutTimeCount = 0;
  const std::string& role = wire.object().name();
  if (role == "winWire") {
    if (--cutsToWin <= 0 && !decided()) start_sequence("Unlock", Unlock());
  } else if (role == "failWire") {
    if (--cutsToFail <= 0 && !decided()) start_sequence("Fail", Fail());
  } else if (role == "timerWire") {
    // Speeds multiply: with a change of 2, two timer wires drain the clock four times as fast.
    timerSpeed *= timerSpeedChange;
  }
  // The stump moves up to the wire's parent before the wire is destroyed; left as its child, it
  // would go too.
  if (hf::Transform* cut = wire.find("WireCut")) {
    cut->object().set_active(true);
    cut->set_parent(wire.parent());
  }
  play(soundCut);
  hf::destroy(wire.object());
}

void ZmbombLockTest::StartCutting() {
  isCuttingWire = true;
  play_cutter(1);
}

// `isCuttingWire` clears before the wait, so a new wire can be chosen at once, while the cutter
// opens only after `delay`: 0 on a release, 1 s after a finished cut.
hf::Sequence ZmbombLockTest::StopCutting(float delay) {
  isCuttingWire = false;
  hf::Ref<hf::Transform> wire = currentWire;
  co_await hf::wait(delay);
  // Only the wire this stop was for: a wire chosen since stays chosen.
  if (currentWire.get() == wire.get()) currentWire = nullptr;
  play_cutter(-1);
}

// `target` is held by value and tested again after the wait, as its object can be destroyed
// meanwhile.
hf::Sequence ZmbombLockTest::HighlightObject(hf::Ref<hf::Transform> target, float beepTime) {
  set_shader(target.get(), highlightShader);
  play(soundBeep);
  co_await hf::wait(beepTime);
  if (target) set_shader(target.get(), tempShader);
}

// Moves by a growing share of the distance left. With 0.2 s and frames of 0.05 s the shares are
// 0.25, 0.5, 0.75 and 1, so a distance of 8 shrinks to 6, 3, 0.75 and 0. A `moveTime` of 0 jumps
// to the target before the division is reached.
hf::Sequence ZmbombLockTest::MoveTo(hf::Ref<hf::Transform> moved, hf::Vec3 target, float moveTime) {
  float r = moveTime;
  while (moved) {
    if (r <= 0) {
      moved->set_position(target);
      co_return;
    }
    const float dt = static_cast<float>(hf::delta_time());
    r -= dt;
    co_await hf::wait(dt);
    if (!moved) co_return;
    const float k = std::clamp((moveTime - r) / moveTime, 0.f, 1.f);
    moved->set_position(moved->position() + (target - moved->position()) * k);
  }
}

hf::Sequence ZmbombLockTest::Unlock() {
  if (decided()) co_return;  // one outcome only
  success = true;
  timerSpeed = 0;
  // The stop comes first, or it would cut off the unlock sound as well.
  if (auto* s = source()) s->stop();
  play(soundUnlock);
  co_await hf::wait(2.0);
  if (lockParent) lockParent->object().set_active(true);
  if (Zmcontainer* c = container()) {
    c->locked = false;
    c->Activate();
  }
  Exit();
}

hf::Sequence ZmbombLockTest::Fail() {
  if (decided()) co_return;  // one outcome only
  failure = true;
  timerSpeed = 0;
  // The text stays, because `count_down` no longer writes the timer once the outcome is set.
  if (timerObject)
    if (auto* text = timerObject->object().get_component<hf::TextMesh>()) text->text = "BYE BYE";
  play(soundFail);
  co_await hf::wait(1.0);
  if (lockParent) lockParent->object().set_active(true);
  if (Zmcontainer* c = container()) c->FailActivate();
  Exit();
}

// `Unlock` and `Fail` call this as their last step, since it stops all of this component's
// sequences, theirs included, and destroys the object. Called before any outcome, it takes the
// same path as a loss, because only `success` is tested.
void ZmbombLockTest::Exit() {
  if (activator) activator->set_active(true);
  if (Zmcontainer* c = container()) {
    c->set_enabled(true);
    // A lost bomb gives the player the container's camera and controls back; a won one has
    // its container's calls do it.
    if (!success) {
      set_camera_enabled(c->PlayerCamera.get(), true);
      set_controls_live({c->Pause.get(), c->CameraON.get(), c->Joy.get()}, true);
    }
  }
  stop_all_sequences();
  hf::destroy(object());
}

void ZmbombLockTest::set_shader(hf::Transform* target, const hf::Shader* shader) {
  if (auto* r = renderer_of(target)) r->material.set_shader(shader);
}

void ZmbombLockTest::on_gui() {
  hf::gui::set_skin(GUISkin.get());
  const float w = static_cast<float>(hf::gui::screen_width());
  const float h = static_cast<float>(hf::gui::screen_height());
  // The text takes a strip 60 high along the bottom edge: on a screen 1080 high it starts at 1020.
  hf::gui::label({0, h - 60, w, 60}, kHelp);
}

void ZmbombLockTest::describe(hf::Describe<ZmbombLockTest>& d) {
  d.field("cameraObject", &ZmbombLockTest::cameraObject);
  d.field("cutterObject", &ZmbombLockTest::cutterObject);
  d.field("cutterAnimation", &ZmbombLockTest::cutterAnimation);
  d.field("timerObject", &ZmbombLockTest::timerObject);
  d.field("beeperObject", &ZmbombLockTest::beeperObject);
  d.field("wires", &ZmbombLockTest::wires);
  d.field("winWiresCount", &ZmbombLockTest::winWiresCount);
  d.field("failWiresCount", &ZmbombLockTest::failWiresCount);
  d.field("timerWiresCount", &ZmbombLockTest::timerWiresCount);
  d.field("cutsToWin", &ZmbombLockTest::cutsToWin);
  d.field("cutsToFail", &ZmbombLockTest::cutsToFail);
  d.field("timerSpeedChange", &ZmbombLockTest::timerSpeedChange);
  d.field("timeLeft", &ZmbombLockTest::timeLeft);
  d.field("wireColors", &ZmbombLockTest::wireColors);
  d.field("rotateSpeed", &ZmbombLockTest::rotateSpeed);
  d.field("rotateFailSpeed", &ZmbombLockTest::rotateFailSpeed);
  d.field("rotateFailTime", &ZmbombLockTest::rotateFailTime);
  d.field("wireCutTime", &ZmbombLockTest::wireCutTime);
  describe_links(d);
  d.field("soundCut", &ZmbombLockTest::soundCut);
  d.field("soundBeep", &ZmbombLockTest::soundBeep);
  d.field("soundFail", &ZmbombLockTest::soundFail);
  d.field("soundUnlock", &ZmbombLockTest::soundUnlock);
  d.field("GUISkin", &ZmbombLockTest::GUISkin);
  d.op("StartCutting", &ZmbombLockTest::StartCutting);
  d.op("Exit", &ZmbombLockTest::Exit);
}

}  // namespace game

HF_COMPONENT(game::ZmbombLockTest, "ZmbombLockTest")

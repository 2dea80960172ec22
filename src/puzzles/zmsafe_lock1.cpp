/*
 * Plays a combination lock by ear. Each frame `on_frame` assigns fingers to the stethoscope or the
 * dial, sets the volume of the turning sound from how near and how still the stethoscope is, and
 * turns the dial; `turn` then either looks for the next number of `sequence` or adds to the
 * wrong-way total in `Reset`. A counted number advances `sequenceIndex` and flips `direction`, so
 * the two move together. When the index passes the last number, `lockState` goes from 1 to 2, play
 * stops and `Unlock` opens the container and leaves through `Exit`.
 */
#include "puzzles/zmsafe_lock1.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "puzzles/hud_controls.h"
#include "puzzles/zmcontainer.h"

namespace game {

namespace {
constexpr float kStep = 3.6f;  // degrees between two numbers of the dial
const char* const kTouchHelp =
    "Move the stethoscope (Swipe right side of the screen) while turning the dial (Swipe left "
    "side of the screen) until you find the spot with the highest click sound. Then turn the dial "
    "either left or right until you hear a louder click, then turn the other way until you hear "
    "another click, and so on until the sequence is complete and the safe is unlocked.";
const char* const kMouseHelp =
    "Move the stethoscope (Mouse) while turning the dial (A/D) until you find the spot with the "
    "highest click sound. Then turn the dial either left or right until you hear a louder click, "
    "then turn the other way until you hear another click, and so on until the sequence is "
    "complete and the safe is unlocked.";

// Rounds to the nearest step of the dial: 37 degrees is 10.28 steps, so position 10.
int dial_position(float degrees) { return static_cast<int>(std::nearbyint(double(degrees) / kStep)); }
}  // namespace

// The numbers run against the angle: 36 degrees is position 10 and reads 90, while 0 reads 100 and
// 360 reads 0.
int ZmsafeLock1::reading_at(float degrees) { return 100 - dial_position(degrees); }

// Full volume inside `r`, silence beyond `r + f`, and a slope between: with `r` = 1 and `f` = 1 a
// distance of 1.5 gives (2 - 1.5) / 1 = 0.5.
float ZmsafeLock1::listening_volume(float d, float r, float f) {
  if (d > r + f) return 0;
  // With no inner radius the formula has nothing to divide by: the whole band is full volume.
  if (r <= 0) return 1;
  if (d <= r) return 1;
  return std::clamp((r + f - d) / r, 0.f, 1.f);
}

hf::AudioSource* ZmsafeLock1::source() const { return get_component<hf::AudioSource>(); }

void ZmsafeLock1::on_start() {
  controlsType = "android";
  hf::log_info("android");
  PlayerCamera = camera_of_tagged("Suka");
  thisTransform = &transform();
  if (hf::Camera* main = hf::Camera::main()) {
    transform().set_position(main->transform().position());
    transform().set_rotation(main->transform().rotation());
    transform().translate({0, 0, cameraOffset});
    transform().rotate({0, 1, 0}, 180);
  }
  if (!touch_control() && mobileIcons) mobileIcons->object().set_active(false);
  if (randomHotspot && hotspotObject) {
    if (auto* box = get_component<hf::BoxCollider>()) {
      hf::Vec3 c = box->center(), s = box->size();
      hf::Vec3 p = hotspotObject->local_position();
      // Picks a place within the box: with centre 0 and size 2, x lands between -1 and 1, and y
      // likewise below. The depth is left as it is.
      p.x = c.x + s.x * hf::engine().random().range(-0.5f, 0.5f);
      hotspotObject->set_local_position(p);
      p.y = c.y + s.y * hf::engine().random().range(-0.5f, 0.5f);
      hotspotObject->set_local_position(p);
    }
  }
  // Read after the random placing, since `on_frame` measures the distance to this stored point and
  // not to the object.
  if (hotspotObject) hotspot = hotspotObject->position();
  // Any other value would never equal the 1 or -1 that `turn` expects, and each turn would count
  // as wrong.
  if (direction != -1 && direction != 1) direction = 1;
  lockState = 1;
  if (auto* s = source()) s->set_volume(0);
}

void ZmsafeLock1::on_frame() {
  CheckTouch();
  if (lockState != 1) return;
  hf::Input& in = hf::input();
  const int touches = in.touch_count();
  const float dt = static_cast<float>(hf::delta_time());

  // Focus: a resting stethoscope listens, a moving one does not.
  bool focus_known = true;
  float target = 1;
  if (touchStethoscopeIndex >= 0) {
    if (touches == 1 || touches == 2) {
      // With one finger left it is touch 0, whatever index it had when it went down.
      hf::Touch t = in.touch(touches == 1 ? 0 : touchStethoscopeIndex);
      target = t.phase == hf::TouchPhase::moved ? 0.f : 1.f;
    } else {
      focus_known = false;
    }
  } else {
    target = in.axis("Mouse X") == 0 ? 1.f : 0.f;
  }
  // At 50 frames a second a step closes 5 * 0.02 = 10 percent of the gap; the clamp keeps a frame
  // longer than 0.2 seconds from overshooting.
  if (focus_known) focus = focus + (target - focus) * std::clamp(5 * dt, 0.f, 1.f);

  // Where the stethoscope is held: the pointer, or the stethoscope finger.
  if (hf::Camera* main = hf::Camera::main()) {
    hf::Vec2 point = in.pointer_position();
    if (touchStethoscopeIndex >= 0 && (touches == 1 || touches == 2))
      point = in.touch(touches == 1 ? 0 : touchStethoscopeIndex).position;
    hf::Ray ray = main->screen_point_to_ray(point);
    auto hit = hf::raycast(ray.origin, ray.direction, 50);
    auto* own = get_component<hf::Collider>();
    // Only a ray that meets the lock's own collider moves the stethoscope; elsewhere the
    // stethoscope and the volume stay as they were.
    if (hit && hit->collider == own && stethoscope) {
      stethoscope->set_position(hit->point + hf::Vec3{0, 0, 0.02f});
      stethoscope->translate({0, 0, -0.02f * focus});
      const float d = glm::length(stethoscope->position() - hotspot);
      if (auto* s = source()) {
        s->set_volume(listening_volume(d, hotspotRange, hotspotFalloff));
        s->set_volume(s->volume() * focus);
      }
    }
  }

  // The dial: one finger maps right to right, two fingers the other way round.
  const bool dial_finger = touchDialIndex >= 0;
  float x = 0;
  if (dial_finger) {
    if (touches == 1) x = in.touch(0).delta.x;
    if (touches == 2) x = -in.touch(touchDialIndex).delta.x;
  } else {
    x = -in.axis("Horizontal");
  }
  if (x > 0) DialRight(1);
  if (x < 0) DialLeft(1);
  dialResetCount = std::clamp(dialResetCount, 0.f, dialReset * kStep);

  if (dial_finger) {
    if ((touches == 1 && in.touch(0).delta.x != 0) ||
        (touches == 2 && in.touch(touchDialIndex).delta.x != 0))
      DialRotate();
  } else if (in.axis("Horizontal") != 0) {
    DialRotate();
  } else if (lockState != 2) {
    if (auto* s = source(); s && s->is_playing()) s->stop();
  }

  // An empty `sequence` is complete at once, so such a safe opens in its first frame.
  if (sequenceIndex >= static_cast<int>(sequence.size())) {
    lockState = 2;
    start_sequence("Unlock", Unlock());
  }
}

void ZmsafeLock1::DialLeft(float multiplier) { turn(-dialSpeed * static_cast<float>(hf::delta_time()) * multiplier); }

void ZmsafeLock1::DialRight(float multiplier) { turn(dialSpeed * static_cast<float>(hf::delta_time()) * multiplier); }

// The angle is wrapped into 0 to 360, but `from + degrees` is passed on unwrapped so the sweep
// stays one piece: from 359 by 3 it is 359 to 362, while the dial stands at 2.
void ZmsafeLock1::turn(float degrees) {
  const float from = dialTarget;
  dialTarget += degrees;
  if (dialTarget < 0) dialTarget += 360;
  if (dialTarget > 360) dialTarget -= 360;
  const int expected = degrees < 0 ? 1 : -1;  // left answers +1, right -1
  if (direction != expected) {
    Reset();
    return;
  }
  count_if_reached(from, from + degrees);
}

// A number counts when the turn of this frame swept over it, not only when the frame ends on
// it, so a slow frame does not step over a number.
void ZmsafeLock1::count_if_reached(float from, float to) {
  // Past the last number there is nothing to compare with (and nothing to read out of range).
  if (sequenceIndex >= static_cast<int>(sequence.size())) return;
  const float lo = std::min(from, to), hi = std::max(from, to);
  // For the number 90 the centre is 36 and the band 34.2 to 37.8. The copies 360 degrees either
  // way catch a sweep across the seam: 100 sits at 0 to 1.8 and so also at 360 to 361.8.
  const float centre = (100 - sequence[sequenceIndex]) * kStep;
  bool reached = false;
  for (float wrap : {-360.f, 0.f, 360.f}) {
    // 0 and 360 are one place of the dial but two readings (100 and 0): each keeps its side.
    const float a = std::max(centre - kStep / 2, 0.f) + wrap, b = std::min(centre + kStep / 2, 360.f) + wrap;
    if (a <= hi && b >= lo) reached = true;
  }
  if (!reached) return;
  dialResetCount = 0;
  ++sequenceIndex;
  direction = -direction;
  if (auto* s = source(); s && soundClick) s->play_one_shot(soundClick);
}

// Adds up the degrees turned the wrong way; below `dialReset` steps nothing is lost. With
// `dialReset` at 5 the limit is 18 degrees. Reaching a number clears the total, turning the right
// way alone does not.
void ZmsafeLock1::Reset() {
  dialResetCount += dialSpeed * static_cast<float>(hf::delta_time());
  if (dialResetCount < dialReset * kStep) return;
  // One flip for each counted number brings back the starting direction: after three numbers,
  // three flips.
  for (int i = 0; i < sequenceIndex; ++i) direction = -direction;
  sequenceIndex = 0;
  dialResetCount = 0;
  if (auto* s = source(); s && soundReset) s->play_one_shot(soundReset);
}

void ZmsafeLock1::DialRotate() {
  if (auto* s = source()) {
    if (s->clip.path != soundTurn.path) s->clip = soundTurn;
    if (!s->is_playing()) s->play();
  }
  if (dial) {
    hf::Vec3 e = dial->local_euler_angles();
    // The visible dial jumps from number to number while `dialTarget` keeps the exact angle.
    e.z = dial_position(dialTarget) * kStep;
    dial->set_local_euler_angles(e);
  }
}

// A finger that lands in the right 40 percent of the screen takes the stethoscope, one in the left
// 30 percent the dial; one in between gets no role. The place where it lands decides, so it may
// wander across later.
void ZmsafeLock1::CheckTouch() {
  hf::Input& in = hf::input();
  const int count = in.touch_count();
  if (count > 2) return;
  const float width = static_cast<float>(in.screen_width());
  for (int i = 0; i < count; ++i) {
    hf::Touch t = in.touch(i);
    if (t.phase == hf::TouchPhase::began) {
      if (t.position.x > 0.6f * width) {
        touchStethoscope = true;
        touchStethoscopeIndex = i;
      }
      if (t.position.x < 0.3f * width) {
        touchDial = true;
        touchDialIndex = i;
      }
    } else if (t.phase == hf::TouchPhase::ended || t.phase == hf::TouchPhase::cancelled) {
      // A cancelled finger lets go of its role as a lifted one does.
      if (i == touchStethoscopeIndex) {
        touchStethoscope = false;
        touchStethoscopeIndex = -1;
      }
      if (i == touchDialIndex) {
        touchDial = false;
        touchDialIndex = -1;
      }
    }
  }
}

hf::Sequence ZmsafeLock1::Unlock() {
  if (auto* s = source()) {
    s->stop();
    if (soundUnlock) s->play_one_shot(soundUnlock);
  }
  co_await hf::wait(1.0);
  // The container is switched on before it is told, so its calls reach it.
  if (lockParent) lockParent->object().set_active(true);
  if (Zmcontainer* c = container()) {
    // Unlocked first, so `Activate` sends the container's calls instead of starting the puzzle
    // again.
    c->locked = false;
    c->Activate();
  }
  // Set before `Exit`, which otherwise gives back the container's camera and controls itself.
  unlocked_ = true;
  set_camera_enabled(PlayerCamera.get(), true);
  Exit();
}

void ZmsafeLock1::Exit() {
  set_camera_enabled(PlayerCamera.get(), true);
  if (activator) activator->set_active(true);
  if (lockParent) lockParent->object().set_active(true);
  if (Zmcontainer* c = container()) {
    c->set_enabled(true);
    // Closed without the combination: the container gives back what it took, as on success
    // its own calls do.
    if (!unlocked_) {
      set_camera_enabled(c->PlayerCamera.get(), true);
      set_controls_live({c->Pause.get(), c->CameraON.get(), c->Joy.get()}, true);
    }
  }
  // Comes after the handing back: `Exit` may be running inside `Unlock`, which is one of the
  // sequences stopped here.
  stop_all_sequences();
  hf::destroy(object());
}

void ZmsafeLock1::on_gui() {
  hf::gui::set_skin(GUISkin.get());
  if (hf::gui::button(abortRect, abortText)) {
    set_camera_enabled(PlayerCamera.get(), true);
    Exit();
  }
  const float w = static_cast<float>(hf::gui::screen_width());
  const float h = static_cast<float>(hf::gui::screen_height());
  hf::gui::label({0, h - 100, w, 100}, touch_control() ? kTouchHelp : kMouseHelp);
}

void ZmsafeLock1::describe(hf::Describe<ZmsafeLock1>& d) {
  d.field("PlayerCamera", &ZmsafeLock1::PlayerCamera);
  d.field("stethoscope", &ZmsafeLock1::stethoscope);
  d.field("hotspotObject", &ZmsafeLock1::hotspotObject);
  d.field("focusSpeed", &ZmsafeLock1::focusSpeed);
  d.field("dial", &ZmsafeLock1::dial);
  d.field("dialSpeed", &ZmsafeLock1::dialSpeed);
  d.field("hotspotRange", &ZmsafeLock1::hotspotRange);
  d.field("hotspotFalloff", &ZmsafeLock1::hotspotFalloff);
  d.field("sequence", &ZmsafeLock1::sequence);
  d.field("direction", &ZmsafeLock1::direction);
  d.field("dialReset", &ZmsafeLock1::dialReset);
  d.field("randomHotspot", &ZmsafeLock1::randomHotspot);
  d.field("cameraOffset", &ZmsafeLock1::cameraOffset);
  describe_links(d);
  d.field("soundTurn", &ZmsafeLock1::soundTurn);
  d.field("soundClick", &ZmsafeLock1::soundClick);
  d.field("soundReset", &ZmsafeLock1::soundReset);
  d.field("soundUnlock", &ZmsafeLock1::soundUnlock);
  d.field("GUISkin", &ZmsafeLock1::GUISkin);
  d.field("abortRect", &ZmsafeLock1::abortRect);
  d.field("abortText", &ZmsafeLock1::abortText);
  d.field("mobileIcons", &ZmsafeLock1::mobileIcons);
  d.op("DialRotate", &ZmsafeLock1::DialRotate);
  d.op("Exit", &ZmsafeLock1::Exit);
  d.op("Reset", &ZmsafeLock1::Reset);
}

}  // namespace game

HF_COMPONENT(game::ZmsafeLock1, "ZmsafeLock1")

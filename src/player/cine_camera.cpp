/*
 * Drives recording as a chain of sequences over shared flags. StartRecord starts raise, which
 * after its wait starts record and sets isActive; record then runs once a frame until StopRecord
 * or the last battery ends it, and lower hides CameraDOWN a second later. The flags isActive,
 * raising_ and flickering_ keep a second start out, so they must change together with the
 * sequences they stand for. The display hears of changes through the events raised here, and Save
 * and Load carry batteries and time through the preference store.
 */
#include "player/cine_camera.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/bloom.h"
#include "engine/render/color_correction_curves.h"
#include "engine/render/color_grading.h"
#include "engine/render/depth_of_field.h"
#include "engine/render/night_vision.h"
#include "engine/render/tv_noise.h"
#include "flow/object_refs.h"
#include "flow/progress_keys.h"
#include "player/camera_effects.h"
#include "player/pressable.h"

namespace game {

void CineCamera::describe(hf::Describe<CineCamera>& d) {
  d.field("gui", &CineCamera::gui);
  d.field("OnBatteryCountUpdate", &CineCamera::OnBatteryCountUpdate);
  d.field("OnCameraTimeUpdate", &CineCamera::OnCameraTimeUpdate);
  d.field("OnBatteryEnergyUpdate", &CineCamera::OnBatteryEnergyUpdate);
  d.field("OnStopCameraRecord", &CineCamera::OnStopCameraRecord);
  d.field("PlayerCamera", &CineCamera::PlayerCamera);
  d.field("OBJCamera1", &CineCamera::OBJCamera1);
  d.field("OBJCamera2", &CineCamera::OBJCamera2);
  d.field("OBJCamera3", &CineCamera::OBJCamera3);
  d.field("CameraON", &CineCamera::CameraON);
  d.field("CameraOFF", &CineCamera::CameraOFF);
  d.field("PointL", &CineCamera::PointL);
  d.field("CameraUP", &CineCamera::CameraUP);
  d.field("CameraDOWN", &CineCamera::CameraDOWN);
  d.field("BB", &CineCamera::BB);
  d.field("BB1", &CineCamera::BB1);
  d.field("BB2", &CineCamera::BB2);
  d.field("ButtonCamera", &CineCamera::ButtonCamera);
  d.field("Serdce", &CineCamera::Serdce);
  d.field("enable", &CineCamera::enable);
  d.field("disable", &CineCamera::disable);
  d.op("ChangeRecordState1", &CineCamera::ChangeRecordState1);
  d.op("StartRecord", &CineCamera::StartRecord);
  d.op("StopRecord", &CineCamera::StopRecord);
  d.op("Save", &CineCamera::Save);
  d.op("Load", &CineCamera::Load);
  d.op("ClearSave", &CineCamera::ClearSave);
  d.op("StartEffect", &CineCamera::StartEffect);
  d.op("StopEffect", &CineCamera::StopEffect);
}

// The first camcorder claims the shared reference; a later one leaves it alone while it still
// points to a live object.
void CineCamera::on_create() {
  if (!instance) instance = this;
}

void CineCamera::on_start() {
  // Comes before gui.Init, which reads the battery count once to fill its counter. Load raises no
  // event, so loading afterwards would leave the old number on the display.
  Load();
  m_source = get_component<hf::AudioSource>();
  gui.Init(*this);
}

// Switched off mid-raise or mid-flicker, its sequences are gone: nothing is left half-way.
void CineCamera::on_disable() {
  raising_ = false;
  flickering_ = false;
}

// The record control's entry when bound without the display: with no camcorder in the
// scene it does nothing.
void CineCamera::ChangeRecordState1() {
  CineCamera* camera = Instance();
  if (!camera) return;
  if (!camera->CanRecord())
    StopRecord();
  else if (!isActive)
    StartRecord();
}

// One raise at a time: a second start during the two seconds is refused.
void CineCamera::StartRecord() {
  // The check for an empty queue is what lets record read the front battery without testing first.
  if (isActive || raising_ || batteryHolder.empty()) return;
  set_pressable(ButtonCamera, false);
  for (auto* b : {&BB, &BB1, &BB2}) set_active(*b, false);
  start_sequence(raise());
  set_active(CameraUP, true);
  if (m_source) m_source->play_one_shot(enable);
}

hf::Sequence CineCamera::raise() {
  raising_ = true;
  co_await hf::wait(2);
  raising_ = false;
  // The handle is kept so that StopRecord can end the draining.
  recording_ = start_sequence(record());
  isActive = true;
  for (auto* b : {&BB, &BB1, &BB2}) set_active(*b, true);
  switch_effect<hf::NightVision>(PlayerCamera, true);
  switch_effect<hf::ColorGrading>(PlayerCamera, false);
  for (auto* o : {&OBJCamera1, &OBJCamera2, &OBJCamera3, &PointL, &CameraON}) set_active(*o, true);
  set_active(CameraOFF, false);
  set_active(CameraUP, false);
  set_pressable(ButtonCamera, true);
  preset_effects_for_recording();
  // Must come after isActive is set, because StartEffect refuses to run without it.
  if (hf::prefs().get_int(key::CameraHoror) == 1)
    StartEffect();
  else
    StopEffect();
}

hf::Sequence CineCamera::record() {
  for (;;) {
    co_await hf::end_of_frame();
    // A loop, since several batteries in a row may be spent: charges of 0, 0 and 60 drop two and
    // go on with the third. The queue is checked after each removal, so front is not read on an
    // empty one.
    while (batteryHolder.front().Energy <= 0) {
      batteryHolder.pop_front();
      OnBatteryCountUpdate.raise(BatteryCount());
      if (batteryHolder.empty()) {
        end_for_lack_of_batteries();
        co_return;
      }
    }
    float frame = static_cast<float>(hf::delta_time());
    time += frame;
    OnCameraTimeUpdate.raise(time);
    Battery& battery = batteryHolder.front();
    // The last frame may take the charge below zero: 0.01 left and a frame of 0.02 give -0.01, and
    // the battery is dropped on the next pass. The shortfall is not taken from the next battery.
    battery.Energy -= frame;
    OnBatteryEnergyUpdate.raise(battery.DischargePrecent());
  }
}

// Called from inside record, which returns straight after, so the recording sequence needs no
// stopping here. The view is put back only if OnStopCameraRecord has a listener or a stored call;
// gui.Init adds a listener.
void CineCamera::end_for_lack_of_batteries() {
  isActive = false;
  if (OnStopCameraRecord.listener_count() > 0 || !OnStopCameraRecord.calls.empty()) {
    OnStopCameraRecord.raise();
    switch_effect<hf::NightVision>(PlayerCamera, false);
    switch_effect<hf::ColorGrading>(PlayerCamera, true);
    for (auto* o : {&OBJCamera1, &OBJCamera2, &OBJCamera3, &CameraON}) set_active(*o, false);
    set_active(CameraOFF, true);
    set_active(PointL, false);
    set_active(CameraDOWN, true);
    start_sequence(lower());
    preset_effects_after_recording();
    StopEffect();
  }
  if (m_source) m_source->play_one_shot(disable);
}

void CineCamera::StopRecord() {
  // A raise still in progress is not cut short, because isActive is set only at its end.
  if (!isActive) return;
  stop_sequence(recording_);
  isActive = false;
  if (m_source) m_source->play_one_shot(disable);
  switch_effect<hf::NightVision>(PlayerCamera, false);
  switch_effect<hf::ColorGrading>(PlayerCamera, true);
  for (auto* o : {&OBJCamera1, &OBJCamera2, &OBJCamera3, &CameraON}) set_active(*o, false);
  set_active(CameraOFF, true);
  for (auto* o : {&PointL, &BB, &BB1, &BB2}) set_active(*o, false);
  set_active(CameraDOWN, true);
  start_sequence(lower());
  preset_effects_after_recording();
  StopEffect();
  // Raised last, so listeners find recording() already false and the view restored.
  OnStopCameraRecord.raise();
}

hf::Sequence CineCamera::lower() {
  co_await hf::wait(1);
  set_active(CameraDOWN, false);
}

// With seting 5 depth of field comes on, and from Level 3 the colour curves too; at Level 2 the
// curves are left as they were. Every other value turns both off, and 1 and 2 also drop bloom.
void CineCamera::preset_effects_for_recording() const {
  int seting = hf::prefs().get_int(key::seting);
  if (seting == 2 || seting == 1) switch_effect<hf::Bloom>(PlayerCamera, false);
  if (seting == 5) {
    if (hf::prefs().get_int(key::Level) >= 3) switch_effect<hf::ColorCorrectionCurves>(PlayerCamera, true);
    switch_effect<hf::DepthOfField>(PlayerCamera, true);
  } else {
    switch_effect<hf::ColorCorrectionCurves>(PlayerCamera, false);
    switch_effect<hf::DepthOfField>(PlayerCamera, false);
  }
}

// Brings bloom back for 1 and 2 and takes the extra effects off for 5; other values change nothing
// here.
void CineCamera::preset_effects_after_recording() const {
  int seting = hf::prefs().get_int(key::seting);
  if (seting == 2 || seting == 1) switch_effect<hf::Bloom>(PlayerCamera, true);
  if (seting == 5) {
    switch_effect<hf::ColorCorrectionCurves>(PlayerCamera, false);
    switch_effect<hf::DepthOfField>(PlayerCamera, false);
  }
}

void CineCamera::AddBattery(Battery battery) {
  // Joins the tail, so the battery in use goes on draining.
  batteryHolder.push_back(battery);
  OnBatteryCountUpdate.raise(BatteryCount());
}

void CineCamera::switch_noise(bool on) const {
  switch_effect<hf::TVNoise>(PlayerCamera, on);
  set_active(Serdce, on);
}

// One flicker cycle at a time: a start while one runs starts nothing; the cycle's own last
// step may start the next.
void CineCamera::StartEffect() {
  if (!isActive || flickering_) return;
  switch_noise(true);
  flickering_ = true;
  flicker_ = start_sequence(flicker());
}

// Turns the noise off even when no cycle runs, so raise can use it to clear an effect that was
// left enabled.
void CineCamera::StopEffect() {
  if (flickering_) stop_sequence(flicker_);
  flickering_ = false;
  switch_noise(false);
}

hf::Sequence CineCamera::flicker() {
  struct Step {
    bool on;
    bool while_recording;  // the step ends the cycle at once once recording has stopped
    double wait;
  };
  // One cycle lasts 32.4 s: 2.4 s of blinking, then 30 s of rest.
  static constexpr Step steps[] = {
      {true, true, 0.5},  {false, false, 0.5}, {true, true, 0.2},  {false, false, 0.3},
      {true, true, 0.4},  {false, false, 0.2}, {true, true, 0.3},  {false, false, 30},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    // Just the steps that turn the noise on look at isActive. The step before each later one
    // turned it off, so a cycle ending here leaves no noise behind.
    if (s.while_recording && !isActive) {
      flickering_ = false;
      co_return;
    }
    if (i > 0) switch_noise(s.on);  // the first step finds the effect on already
    co_await hf::wait(s.wait);
  }
  // Cleared first, since StartEffect refuses while it is set. StartEffect then checks isActive, so
  // no new cycle follows if recording stopped during the rest.
  flickering_ = false;
  StartEffect();
}

void CineCamera::Save() {
  hf::PrefStore& store = hf::prefs();
  store.set_float(keyTime, time);
  store.set_int(keyBatteryCount, BatteryCount());
  // Only the front battery's charge is stored; the rest are kept as a number. An empty queue
  // leaves an old charge key in place, which Load ignores when the count is 0.
  if (!batteryHolder.empty()) store.set_float(keyBatteryCharge, batteryHolder.front().Energy);
  store.flush();
}

// The stored charge is read without a bound: it is what Save wrote.
void CineCamera::Load() {
  hf::PrefStore& store = hf::prefs();
  if (store.has_key(keyBatteryCount) && store.get_int(keyBatteryCount) > 0) {
    // Replaces the whole queue. A stored count of 3 with a charge of 12 gives a front battery of
    // 12 and two default ones behind it.
    batteryHolder.assign(static_cast<size_t>(store.get_int(keyBatteryCount)), Battery{});
    // With no stored charge the front battery counts as spent, and record drops it on its first
    // pass.
    batteryHolder.front().Energy = store.has_key(keyBatteryCharge) ? store.get_float(keyBatteryCharge) : 0;
  }
  if (store.has_key(keyTime)) time = store.get_float(keyTime);
}

// Clears only the stored keys; the batteries and time in memory stay, and a later Save would write
// them again.
void CineCamera::ClearSave() {
  hf::PrefStore& store = hf::prefs();
  for (const char* k : {keyBatteryCharge, keyBatteryCount, keyTime})
    if (store.has_key(k)) store.delete_key(k);
  store.flush();
}

}  // namespace game

HF_COMPONENT(game::CineCamera, "CineCamera")

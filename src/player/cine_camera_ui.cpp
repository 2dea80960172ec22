/*
 * Connects the record button to the camcorder and the camcorder's events to the widgets. Init must
 * run first, as it sets camera_, which ChangeRecordState uses unchecked. Widgets are tested before
 * use, so an unset one is skipped.
 */
#include "player/cine_camera_ui.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/prefs/pref_store.h"
#include "flow/progress_keys.h"
#include "player/cine_camera.h"

namespace game {

std::string timer_text(double seconds) {
  // 3725.9 is floored to 3725 and gives 01:02:05; 90000 is 25 hours and wraps to 01:00:00.
  long long whole = static_cast<long long>(std::floor(seconds));
  return fmt::format("{:02}:{:02}:{:02}", (whole / 3600) % 24, (whole / 60) % 60, whole % 60);
}

const char* CineCameraUI::start_caption() {
  return hf::prefs().get_int(key::NewLeng) == key::russian ? start_russian : start;
}

void CineCameraUI::Init(CineCamera& camera) {
  camera_ = &camera;
  // This callback and those below keep a pointer to this display, so it must stay in place as long
  // as they can be called.
  if (recordButton) recordButton->on_click.add_listener(camera, [this] { ChangeRecordState(); });
  if (recordText) recordText->text = start_caption();
  UpdateBatteryCount(camera.BatteryCount());
  SetActive(false);
  camera.OnBatteryCountUpdate.add_listener(camera, [this](int n) { UpdateBatteryCount(n); });
  camera.OnBatteryEnergyUpdate.add_listener(camera, [this](float p) { UpdateBatterySprite(p); });
  camera.OnStopCameraRecord.add_listener(camera, [this] { Reset(); });
  camera.OnCameraTimeUpdate.add_listener(camera, [this](float t) { UpdateTimerText(t); });
}

void CineCameraUI::ChangeRecordState() {
  // CanRecord stays true during the raise, so a second press then comes here again and StartRecord
  // refuses it.
  if (camera_->CanRecord()) {
    if (!isActive) SetActive(true);
    camera_->StartRecord();
    if (recordText) recordText->text = stop;
  } else {
    camera_->StopRecord();
    if (recordText) recordText->text = start_caption();
  }
}

void CineCameraUI::UpdateBatteryCount(int count) {
  if (batteryCounter) batteryCounter->text = fmt::format(" {}", count);
}

void CineCameraUI::UpdateBatterySprite(float percent) {
  // The fill is a fraction: 75 percent gives 0.75.
  if (batteryIcon) batteryIcon->fill_amount = percent * 0.01f;
}

void CineCameraUI::UpdateTimerText(float seconds) {
  timer = seconds;
  if (timerText) timerText->text = timer_text(seconds);
}

void CineCameraUI::Reset() {
  if (recordText) recordText->text = start_caption();
  if (isActive) SetActive(false);
}

void CineCameraUI::SetActive(bool shown) {
  for (hf::Component* part : {static_cast<hf::Component*>(batteryIcon.get()),
                              static_cast<hf::Component*>(batteryCounter.get()),
                              static_cast<hf::Component*>(timerText.get())})
    if (part) part->object().set_active(shown);
  isActive = shown;
}

}  // namespace game

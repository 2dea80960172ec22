#pragma once
// The camcorder's display on the HUD: the battery with its fill, the number of batteries, the
// recording timer and the caption of the record button. It listens to its camcorder and is
// shown only once recording is started from the record button.
#include <string>

#include "engine/core/registry.h"
#include "engine/gui/ui_button.h"
#include "engine/gui/ui_label.h"
#include "engine/gui/ui_sprite.h"

namespace game {

struct CineCamera;

struct CineCameraUI {
  static constexpr const char* start = "Start record";
  static constexpr const char* start_russian = "Начать запись";
  static constexpr const char* stop = "";
  // The caption in the game's language, like every other text the player reads.
  static const char* start_caption();

  hf::Ref<hf::UISprite> batteryIcon;  // its fill shows the charge
  hf::Ref<hf::UILabel> batteryCounter;
  hf::Ref<hf::UILabel> timerText;
  hf::Ref<hf::UILabel> recordText;
  hf::Ref<hf::UIButton> recordButton;
  double timer = 0;  // seconds
  bool isActive = false;

  void Init(CineCamera& camera);
  void ChangeRecordState();
  void UpdateBatteryCount(int count);
  void UpdateBatterySprite(float percent);
  void UpdateTimerText(float seconds);
  void Reset();
  void SetActive(bool shown);

  static void describe(hf::Describe<CineCameraUI>& d) {
    d.field("batteryIcon", &CineCameraUI::batteryIcon);
    d.field("batteryCounter", &CineCameraUI::batteryCounter);
    d.field("timerText", &CineCameraUI::timerText);
    d.field("recordText", &CineCameraUI::recordText);
    d.field("recordButton", &CineCameraUI::recordButton);
  }

 private:
  CineCamera* camera_ = nullptr;
};

// "01:02:05": hours within the day, minutes and seconds of `seconds`, two digits each.
std::string timer_text(double seconds);

}  // namespace game

#pragma once
// The camcorder the player carries, one a scene, reached through `Instance`. Recording raises
// it for two seconds, then switches the view to night vision while a timer runs and the
// battery at the head of the queue drains, one second of charge a second; spent batteries are
// dropped and the next takes over, and with none left recording ends by itself. With the
// horror effects on, TV noise flickers to a heartbeat while it records. The batteries and the
// time recorded are saved at level ends and loaded when the next camcorder starts.
#include <deque>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event_list.h"
#include "engine/core/registry.h"
#include "player/battery.h"
#include "player/cine_camera_ui.h"

namespace game {

struct CineCamera : hf::Component {
  static constexpr const char* keyBatteryCount = "BatteryCount";
  static constexpr const char* keyBatteryCharge = "BatteryCharge";
  static constexpr const char* keyTime = "Time";

  // The scene's camcorder; empty once it is destroyed (with its scene or before).
  static CineCamera* Instance() { return instance.get(); }

  CineCameraUI gui;
  hf::EventList<int> OnBatteryCountUpdate;
  hf::EventList<float> OnCameraTimeUpdate;
  hf::EventList<float> OnBatteryEnergyUpdate;  // the charge in use, in percent
  hf::EventList<> OnStopCameraRecord;
  hf::Ref<hf::GameObject> PlayerCamera;  // with the image effects
  hf::Ref<hf::GameObject> OBJCamera1, OBJCamera2, OBJCamera3;
  hf::Ref<hf::GameObject> CameraON, CameraOFF;
  hf::Ref<hf::GameObject> PointL;
  hf::Ref<hf::GameObject> CameraUP, CameraDOWN;
  hf::Ref<hf::GameObject> BB, BB1, BB2;
  hf::Ref<hf::GameObject> ButtonCamera;  // the record control
  hf::Ref<hf::GameObject> Serdce;        // the heartbeat
  hf::AssetRef<hf::AudioClip> enable, disable;

  bool CanRecord() const { return !isActive && !batteryHolder.empty(); }
  int BatteryCount() const { return static_cast<int>(batteryHolder.size()); }
  bool recording() const { return isActive; }
  bool raising() const { return raising_; }
  float recorded_time() const { return time; }
  const std::deque<Battery>& batteries() const { return batteryHolder; }

  void ChangeRecordState1();
  void StartRecord();
  void StopRecord();
  void AddBattery(Battery battery);
  void Save();
  void Load();
  void ClearSave();
  void StartEffect();
  void StopEffect();

  void on_create() override;
  void on_start() override;
  void on_disable() override;

  static void describe(hf::Describe<CineCamera>& d);

 private:
  static inline hf::Ref<CineCamera> instance;

  hf::Sequence raise();
  hf::Sequence record();
  hf::Sequence lower();
  hf::Sequence flicker();
  void end_for_lack_of_batteries();
  void show_recording(bool on);
  void preset_effects_for_recording() const;
  void preset_effects_after_recording() const;
  void switch_noise(bool on) const;

  std::deque<Battery> batteryHolder;
  float time = 0;
  bool isActive = false;
  bool raising_ = false;
  bool flickering_ = false;
  hf::SequenceHandle recording_, flicker_;
  hf::Ref<hf::AudioSource> m_source;
};

}  // namespace game

#pragma once
// The safe, opened by listening. It sets itself before the main camera; one finger (the right
// of the screen, or the mouse) slides the stethoscope over the face, another (the left, or
// A/D) turns the dial. The lock's sound is loud only with the stethoscope resting near the
// hidden hotspot; each number of the combination is reached turning the other way from the
// one before and gives a louder click. Turning the wrong way too long loses the progress.
// The last number unlocks the container after a second; "Abort" closes it at any time.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/gui/gui_skin.h"
#include "engine/render/camera.h"
#include "puzzles/lock_links.h"

namespace hf {
class AudioSource;
}

namespace game {

class ZmsafeLock1 : public LockLinks {
 public:
  ZmsafeLock1() { requiredTool = "safecracking tools"; }

  hf::Ref<hf::Transform> thisTransform;
  hf::Ref<hf::Camera> PlayerCamera;
  hf::Ref<hf::Transform> stethoscope;
  hf::Ref<hf::Transform> hotspotObject;
  float focusSpeed = 1;
  float focus = 0;
  hf::Ref<hf::Transform> dial;
  float dialSpeed = 100;
  float dialTarget = 0;
  hf::Vec3 hotspot{0, 0, 0};
  float hotspotRange = 0.05f;
  float hotspotFalloff = 0.1f;
  std::vector<int> sequence;
  int sequenceIndex = 0;
  int direction = 1;
  float dialReset = 20;
  float dialResetCount = 0;
  int lockState = 0;
  bool randomHotspot = true;
  float cameraOffset = 2;
  hf::AssetRef<hf::AudioClip> soundTurn, soundClick, soundReset, soundUnlock;
  hf::AssetRef<hf::GuiSkin> GUISkin;
  hf::Rect abortRect{0, 0, 100, 50};
  std::string abortText = "Abort";
  std::string controlsType;
  bool touchStethoscope = false;
  int touchStethoscopeIndex = -1;
  bool touchDial = false;
  int touchDialIndex = -1;
  hf::Ref<hf::Transform> mobileIcons;

  void on_start() override;
  void on_frame() override;
  void on_gui() override;
  void DialLeft(float multiplier);
  void DialRight(float multiplier);
  void DialRotate();
  hf::Sequence Unlock();
  void Exit();
  void Reset();
  void CheckTouch();

  // The number the dial shows at an angle: 100 - the nearest of 0..100 steps of 3.6 degrees.
  static int reading_at(float degrees);
  // The listening volume at distance `d` from the hotspot, before the stethoscope's focus.
  static float listening_volume(float d, float range, float falloff);

  static void describe(hf::Describe<ZmsafeLock1>& d);

 private:
  void turn(float degrees);  // + right, - left
  void count_if_reached(float from, float to);
  hf::AudioSource* source() const;
  bool touch_control() const { return controlsType == "android" || controlsType == "iphone"; }
  bool unlocked_ = false;
};

}  // namespace game

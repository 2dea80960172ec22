#pragma once
// A locked thing (a door, a box, a panel) with a trigger volume around it. While the player
// stands inside, captions say whether it is locked and what opens it; a short tap activates
// it. Unlocked, it sends its `activateFunctions`; locked, it checks the player's lock kit for
// the template's tool, spawns the lock puzzle from `lockobj` at the player's feet, links it
// to itself and steps aside (the player too) until the puzzle gives them back.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/gui/gui_skin.h"
#include "engine/render/camera.h"
#include "world/call_records.h"

namespace game {

class Zmcontainer : public hf::Component {
 public:
  hf::AssetRef<hf::Prefab> lockobj;
  hf::Ref<hf::Camera> PlayerCamera;
  hf::Ref<hf::GameObject> Pause;
  hf::Ref<hf::GameObject> CameraON;
  hf::Ref<hf::GameObject> Joy;
  bool locked = true;
  hf::AssetRef<hf::GuiSkin> guiSkin;
  std::string lockedCaption = "Locked Door";
  std::string unlockedCaption = "Open Door";
  float captionWidth = 300;
  float captionHeight = 100;
  hf::AssetRef<hf::AudioClip> soundLocked;
  hf::AssetRef<hf::AudioClip> soundActivate;
  std::string activatorTag = "Player";
  std::string activateButton = "Fire1";
  hf::Ref<hf::GameObject> activator;
  float detectDistance = 3;
  bool activatorDetected = false;
  float detectAngle = 180;
  static inline int picksLeft = 20;  // lock picks left, for the whole game; nothing reads it yet
  std::vector<ActivateFunctions> activateFunctions;
  std::string activateAnimation = "Take 001";
  std::vector<FailFunctions> failFunctions;
  int index = 0;
  std::string requiredTool;
  int requiredToolIndex = 0;
  std::string controlsType;
  double timeSinceTap = 0;

  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(hf::Collider& other) override;
  void on_trigger_exit(hf::Collider& other) override;
  void on_gui() override;

  void ManualActivate() { activatorDetected = true; }
  void Activate();
  void FailActivate();
  void AnimateContainer();
  bool CheckRequiredTool();

  static void describe(hf::Describe<Zmcontainer>& d);

 private:
  void refuse();
  void hand_over(bool live);  // the player's camera and controls
  hf::GameObject* spawn_lock();
  bool touch_control() const { return controlsType == "android" || controlsType == "iphone"; }
};

}  // namespace game

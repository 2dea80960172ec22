#pragma once
// The plug panel. Tap a socket holding a plug to pull it out, tap an empty one to plug it in;
// each plug-in costs a move. Wires run straight from each plug to its anchor and glow where
// they cross. Every plug in a correct socket with no wire crossing solves the panel; running
// out of moves first fails it. Either way the container hears of it and the panel goes.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/gui/gui_skin.h"
#include "engine/render/camera.h"
#include "puzzles/lock_links.h"

namespace game {

struct Plugs {
  hf::Ref<hf::Transform> plug;
  hf::Ref<hf::Transform> connectsTo;
  static void describe(hf::Describe<Plugs>& d) {
    d.field("plug", &Plugs::plug);
    d.field("connectsTo", &Plugs::connectsTo);
  }
};

class ZmpanelLock : public LockLinks {
 public:
  hf::Ref<hf::Transform> thisTransform;
  hf::Ref<hf::Camera> PlayerCamera;
  hf::Ref<hf::GameObject> Pause, CameraON, Joy, CUBActive;
  hf::Ref<hf::Camera> cameraObject;
  std::vector<Plugs> plugs;
  hf::Ref<hf::Transform> currentSlot;
  hf::Ref<hf::Transform> currentPlug;
  hf::Color colorSlotCorrect{0.2f, 1, 0.3f, 1};
  hf::Color colorSlotWrong{1, 0.2f, 0.1f, 1};
  bool success = false;
  bool failure = false;
  bool isMoving = false;
  int movesLeft = 10;
  hf::AssetRef<hf::AudioClip> soundPlugOut, soundPlugIn, soundUnlock, soundFail;
  hf::AssetRef<hf::GuiSkin> GUISkin;
  hf::Rect abortRect{0, 0, 100, 50};
  std::string abortText = "Back";
  hf::Rect abortRURect{0, 0, 100, 50};
  std::string abortRUText = "Назад";
  hf::Rect movesLeftRect{0, 50, 100, 50};
  std::string movesLeftText = "Moves left: ";
  hf::Rect movesLeftRURect{0, 50, 100, 50};
  std::string movesLeftRUText = "Ходов осталось: ";
  std::string description =
      "Click on a plug to pick it up, then click on an empty slot to plug it in.\n"
      "Put all the plugs in the correct slots and don't let the wires intersect.";
  std::string descriptionMobile =
      "Tap on a plug to pick it up, then tap on an empty slot to plug it in.\n"
      "Put all the plugs in the correct slots and don't let the wires intersect.";
  std::string controlsType;
  bool lockCursorOnExit = false;

  void on_start() override;
  void on_frame() override;
  void on_gui() override;
  void UpdateWires();
  void CheckSuccess();
  void PlugOut();
  hf::Sequence PlugIn(hf::Ref<hf::Transform> plugSlot);
  hf::Sequence MoveTo(hf::Ref<hf::Transform> movedObject, hf::Vec3 targetPosition, float moveTime);
  hf::Sequence Unlock();
  hf::Sequence Fail();
  void Exit();

  static void describe(hf::Describe<ZmpanelLock>& d);
};

}  // namespace game

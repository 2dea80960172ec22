#pragma once
// The time bomb. On start it deals secret roles to its wires (win, fail, timer), colours them
// by role from a shuffled palette and freezes the cutter. The countdown shows mm:ss:t on a 3D
// text; in the last ten seconds the beeper flashes ever faster. Pointing at a wire selects it
// (it glows, the cutter glides to it); holding "Fire1" for `wireCutTime` cuts it. The win wire
// disarms the bomb; the fail wire, the end of the countdown or orbiting the view ("Fire3")
// too roughly set it off; the timer wire speeds the countdown up.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/gui/gui_skin.h"
#include "engine/render/shader.h"
#include "puzzles/lock_links.h"

namespace hf {
class AudioSource;
}

namespace game {

class ZmbombLockTest : public LockLinks {
 public:
  ZmbombLockTest() { requiredTool = "bomb defusal set"; }

  hf::Ref<hf::Transform> thisTransform;
  hf::Ref<hf::Transform> cameraObject;
  hf::Ref<hf::Transform> cutterObject;
  std::string cutterAnimation = "SnipSnip";
  hf::Ref<hf::Transform> timerObject;
  hf::Ref<hf::Transform> beeperObject;
  std::vector<hf::Ref<hf::Transform>> wires;
  hf::Ref<hf::Transform> currentWire;  // a cut (destroyed) wire reads as none, wherever it is read
  int winWiresCount = 1;
  int failWiresCount = 1;
  int timerWiresCount = 1;
  int cutsToWin = 1;
  int cutsToFail = 1;
  float timerSpeedChange = 1.1f;
  float timeLeft = 99;
  float timerSpeed = 1;
  std::vector<hf::Color> wireColors;
  float beeperCount = 1;
  const hf::Shader* highlightShader = nullptr;
  const hf::Shader* tempShader = nullptr;
  float rotateSpeed = 300;
  float rotateFailSpeed = 3;
  float rotateFailTime = 1;
  float wireCutTime = 1;
  float wireCutTimeCount = 0;
  bool isCuttingWire = false;
  int minutes = 0;
  int seconds = 0;
  bool success = false;
  bool failure = false;
  hf::AssetRef<hf::AudioClip> soundCut, soundBeep, soundFail, soundUnlock;
  hf::AssetRef<hf::GuiSkin> GUISkin;
  std::string controlsType;

  void on_start() override;
  void on_frame() override;
  void on_gui() override;
  void StartCutting();
  hf::Sequence StopCutting(float delay);
  hf::Sequence HighlightObject(hf::Ref<hf::Transform> target, float beepTime);
  hf::Sequence MoveTo(hf::Ref<hf::Transform> movedObject, hf::Vec3 targetPosition, float moveTime);
  hf::Sequence Unlock();
  hf::Sequence Fail();
  void Exit();

  // What the countdown shows for `seconds` left: "01:39:0".
  static std::string display(float seconds);
  // Swaps every element with one before it, from the last down: none keeps its place.
  template <class T>
  static void shuffle(std::vector<T>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i >= 1; --i)
      std::swap(v[i], v[hf::engine().random().range(0, i)]);
  }

  static void describe(hf::Describe<ZmbombLockTest>& d);

 private:
  void deal_roles();
  void count_down(float dt);
  void orbit(float dt);
  void select_wire(float dt);
  void cut_wire(hf::Transform& wire);
  void set_shader(hf::Transform* target, const hf::Shader* shader);
  void play(const hf::AssetRef<hf::AudioClip>& clip);
  void play_cutter(float speed);
  bool decided() const { return success || failure; }
  hf::AudioSource* source() const;
};

}  // namespace game

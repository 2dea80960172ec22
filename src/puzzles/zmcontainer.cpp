/*
 * Runs a locked object from tap to puzzle and back. The trigger callbacks set `activatorDetected`,
 * which gates both the tap check and the captions; a tap reaches `Activate`, which first takes the
 * camera and controls away and then sends the calls, refuses, or spawns the puzzle. A refusal
 * gives the camera and controls back, while a spawned puzzle gets links to the container and the
 * player, so that it can switch both on again and report through `Activate` or `FailActivate`.
 */
#include "puzzles/zmcontainer.h"

#include <array>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/messages.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "puzzles/hud_controls.h"
#include "puzzles/lock_links.h"
#include "puzzles/zminventory.h"

namespace game {

namespace {
// The lock kinds a template can carry, in the order the container looks for them.
constexpr std::array<const char*, 4> kLockKinds = {"Zmlock", "ZmsafeLock", "ZmbombLock", "ZmpanelLock"};
// The game's own safe and bomb are linked too (tried after the kinds) but name no tool: left
// unlinked they could never give the player back.
constexpr std::array<const char*, 2> kLinkedPuzzles = {"ZmsafeLock1", "ZmbombLockTest"};

LockLinks* lock_of(hf::GameObject& object, const char* kind) {
  for (auto* c : object.get_components<LockLinks>())
    if (c->type_name() == kind) return c;
  return nullptr;
}

// The order of the list decides, not the order of the components: an object with both a ZmbombLock
// and a Zmlock yields the Zmlock.
LockLinks* first_kind(hf::GameObject& object) {
  for (const char* kind : kLockKinds)
    if (auto* l = lock_of(object, kind)) return l;
  return nullptr;
}

// The tool the template's first lock kind asks for, read from the prefab's own text.
std::string template_tool(const hf::Prefab& prefab) {
  const YAML::Node components = prefab.root["components"];
  if (!components.IsSequence()) return {};
  // The first kind found settles the answer: if it names no tool the result is empty, which
  // `Activate` takes as no tool needed.
  for (const char* kind : kLockKinds)
    for (const auto& c : components)
      if (c.IsMap() && c["type"] && c["type"].Scalar() == kind)
        return c["requiredTool"] && c["requiredTool"].IsScalar() ? c["requiredTool"].Scalar() : "";
  return {};
}

template <class Record>
void send_all(const std::vector<Record>& calls) {
  for (const Record& r : calls)
    if (r.reciever && !r.functionName.empty())
      hf::send_message(r.reciever->object(), r.functionName, {}, hf::Receiver::required);
}
}  // namespace

void Zmcontainer::on_start() {
  // This makes `touch_control` true, so `on_frame` listens to taps and `activateButton` serves
  // only the captions.
  controlsType = "android";
  hf::log_info("android");
  activator = hf::find_with_tag(activatorTag);
  if (lockobj) requiredTool = template_tool(*lockobj.get());
}

void Zmcontainer::on_trigger_enter(hf::Collider& other) {
  if (other.object().compare_tag(activatorTag)) activatorDetected = true;
}

void Zmcontainer::on_trigger_exit(hf::Collider& other) {
  if (other.object().compare_tag(activatorTag)) activatorDetected = false;
}

void Zmcontainer::on_frame() {
  if (!activatorDetected) return;
  hf::Input& in = hf::input();
  if (touch_control()) {
    if (in.touch_count() < 1) return;
    hf::Touch t = in.touch(0);
    if (t.phase == hf::TouchPhase::began) timeSinceTap = hf::now();
    // A touch from 10.0 to 10.2 seconds activates; one held for 0.3 or longer is ignored.
    if (t.phase == hf::TouchPhase::ended && hf::now() - timeSinceTap < 0.3) Activate();
  } else if (activateButton.empty() || in.button_down(activateButton)) {
    Activate();
  }
}

void Zmcontainer::hand_over(bool live) {
  set_camera_enabled(PlayerCamera.get(), live);
  set_controls_live({Pause.get(), CameraON.get(), Joy.get()}, live);
}

// Unlocked, it leaves the camera and controls off after sending the calls: whatever is called has
// to give them back, as `AnimateContainer` does.
void Zmcontainer::Activate() {
  hand_over(false);
  if (!locked) {
    send_all(activateFunctions);
    return;
  }
  if (!lockobj) {
    hf::log_info("");
    refuse();
    return;
  }
  // Cleared before the puzzle takes over, so a container switched on again shows no caption and
  // takes no tap until the trigger or `ManualActivate` sets it; the refusals below set it back.
  activatorDetected = false;
  if (!activator || !activator->active_in_hierarchy()) {
    // Nobody to hand the puzzle to: a quiet refusal, so the player keeps the camera and the
    // controls and the next tap tries again.
    hand_over(true);
    activatorDetected = true;
    return;
  }
  if (requiredTool.empty() || CheckRequiredTool()) {
    // The puzzle is placed at the activator's position and linked to it before the player and this
    // object are switched off; those links are how both come back.
    spawn_lock();
    activator->set_active(false);
    object().set_active(false);
    return;
  }
  hf::log_info("{}", requiredTool);
  activatorDetected = true;
  refuse();
}

hf::GameObject* Zmcontainer::spawn_lock() {
  hf::GameObject* copy = hf::engine().instantiate(*lockobj.get(), activator->transform().position(), hf::Quat(1, 0, 0, 0));
  if (!copy) return nullptr;
  auto link = [&](LockLinks* l) {
    if (!l) return;
    l->lockParent = &transform();
    l->activator = activator.get();
    l->requiredToolIndex = requiredToolIndex;
  };
  link(first_kind(*copy));
  for (const char* p : kLinkedPuzzles) link(lock_of(*copy, p));
  return copy;
}

void Zmcontainer::refuse() {
  hand_over(true);
  if (auto* source = get_component<hf::AudioSource>(); source && soundLocked)
    source->play_one_shot(soundLocked);
}

// Also called from `on_gui` for the hint, so it runs often and leaves `requiredToolIndex` behind:
// with the tool at entries 0 and 3 the index is 3. When nothing matches, the old index stays.
bool Zmcontainer::CheckRequiredTool() {
  if (requiredTool.empty()) return true;
  if (!lockobj) return false;
  auto* kit = activator ? activator->get_component<Zminventory>() : nullptr;
  if (!kit) return false;
  kit->mark_read();
  bool found = false;
  for (size_t i = 0; i < kit->inventory.size(); ++i) {
    const Inventory& entry = kit->inventory[i];
    if (entry.tool == requiredTool && entry.count >= 1) {
      requiredToolIndex = static_cast<int>(i);  // the last match is the one handed on
      found = true;
    }
  }
  return found;
}

void Zmcontainer::FailActivate() { send_all(failFunctions); }

// Gives back the camera and controls that `Activate` took, so it can serve as one of the
// `activateFunctions`. An animation already running is not restarted; the sound has no such check.
void Zmcontainer::AnimateContainer() {
  hand_over(true);
  if (auto* anim = get_component<hf::Animation>(); anim && !anim->is_playing()) {
    if (activateAnimation.empty())
      anim->play();
    else
      anim->play(activateAnimation);
  }
  if (auto* source = get_component<hf::AudioSource>(); source && soundActivate)
    source->play_one_shot(soundActivate);
}

void Zmcontainer::on_gui() {
  if (!activatorDetected) return;
  hf::gui::set_skin(guiSkin.get());
  const float w = static_cast<float>(hf::gui::screen_width());
  const float h = static_cast<float>(hf::gui::screen_height());
  const float W = captionWidth, H = captionHeight;
  // On an 800 by 600 screen a 300 by 100 caption starts at 250, 250 and the hint right below it at
  // 250, 350.
  hf::gui::label({w / 2 - W / 2, h / 2 - H / 2, W, H}, locked ? lockedCaption : unlockedCaption);
  const hf::Rect hint{w / 2 - W / 2, h / 2 + H / 2, W, H};
  if (activateButton.empty() || !lockobj) return;
  if (locked && !requiredTool.empty() && !CheckRequiredTool())
    hf::gui::label(hint, " " + requiredTool);
  else
    hf::gui::label(hint, activateButton);
}

// `requiredTool` is absent because `on_start` derives it from the template, and `activator`
// because it is found by tag.
void Zmcontainer::describe(hf::Describe<Zmcontainer>& d) {
  d.field("lockobj", &Zmcontainer::lockobj);
  d.field("PlayerCamera", &Zmcontainer::PlayerCamera);
  d.field("Pause", &Zmcontainer::Pause);
  d.field("CameraON", &Zmcontainer::CameraON);
  d.field("Joy", &Zmcontainer::Joy);
  d.field("locked", &Zmcontainer::locked);
  d.field("guiSkin", &Zmcontainer::guiSkin);
  d.field("lockedCaption", &Zmcontainer::lockedCaption);
  d.field("unlockedCaption", &Zmcontainer::unlockedCaption);
  d.field("captionWidth", &Zmcontainer::captionWidth);
  d.field("captionHeight", &Zmcontainer::captionHeight);
  d.field("soundLocked", &Zmcontainer::soundLocked);
  d.field("soundActivate", &Zmcontainer::soundActivate);
  d.field("activatorTag", &Zmcontainer::activatorTag);
  d.field("activateButton", &Zmcontainer::activateButton);
  d.field("detectDistance", &Zmcontainer::detectDistance);
  d.field("detectAngle", &Zmcontainer::detectAngle);
  d.field("activateFunctions", &Zmcontainer::activateFunctions);
  d.field("activateAnimation", &Zmcontainer::activateAnimation);
  d.field("failFunctions", &Zmcontainer::failFunctions);
  d.field("index", &Zmcontainer::index);
  d.op("ManualActivate", &Zmcontainer::ManualActivate);
  d.op("Activate", &Zmcontainer::Activate);
  d.op("FailActivate", &Zmcontainer::FailActivate);
  d.op("AnimateContainer", &Zmcontainer::AnimateContainer);
}

}  // namespace game

HF_COMPONENT(game::Zmcontainer, "Zmcontainer")

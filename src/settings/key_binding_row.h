#pragma once
// A row of the key page: "Use: E" for one rebindable action (see Input::rebindable). A press
// (`Listen`) waits for the next key, which becomes the action's; a key that another action
// had swaps, so that action takes this one's old key; Escape gives up. Bindings are stored at
// once as "Key<Action>" (the key's code), applied by DesktopSettings. `ResetAll` puts every
// action back on its default key.
#include <string>

#include "engine/core/registry.h"
#include "engine/input/key_code.h"

namespace game {

struct KeyBindingRow : hf::Component {
  std::string action;
  std::string labelRussian;
  std::string labelEnglish;

  // The key stored for `action`, or its default.
  static hf::KeyCode stored_key(const std::string& action);
  // Binds `key` to `action`, swapping with the action that had it; stored at once.
  static void bind(const std::string& action, hf::KeyCode key);
  static void apply_stored();

  bool listening() const { return listening_; }
  void Listen();
  void ResetAll();
  void on_enable() override;
  void on_frame() override;
  static void describe(hf::Describe<KeyBindingRow>& d) {
    d.field("action", &KeyBindingRow::action);
    d.field("labelRussian", &KeyBindingRow::labelRussian);
    d.field("labelEnglish", &KeyBindingRow::labelEnglish);
    d.op("Listen", &KeyBindingRow::Listen);
    d.op("ResetAll", &KeyBindingRow::ResetAll);
  }

 private:
  void show();
  bool listening_ = false;
  bool armed_ = false;  // the press that asked to listen is over
};

}  // namespace game

/*
 * Stores, swaps and applies the keys of the rebindable actions and shows one action's key as a
 * text row. Lookups go through stored_key, so a missing or unusable entry falls back to the
 * default; bind and ResetAll change the store first and then pass the resulting keys to the input
 * through apply_stored. After Listen, on_frame polls until a named key goes down.
 */
#include "settings/key_binding_row.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/text_mesh.h"
#include "settings/bilingual_text.h"

namespace game {

namespace {

std::string pref_key(const std::string& action) { return "Key" + action; }

std::string shown_name(hf::KeyCode key) {
  std::string name = hf::key_name(key);
  if (!name.empty()) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace

hf::KeyCode KeyBindingRow::stored_key(const std::string& action) {
  const hf::PrefStore& p = hf::prefs();
  std::string k = pref_key(action);
  int stored = p.get_int(k);
  if (p.has_key(k) && stored > hf::key_none && stored < hf::key_code_limit && !hf::key_name(stored).empty())
    return stored;
  return hf::Input::default_key(action);
}

void KeyBindingRow::bind(const std::string& action, hf::KeyCode key) {
  // Read before anything is written, because the action that loses its key takes this one: if one
  // action has E and another R, binding the first to R gives the other E.
  hf::KeyCode old = stored_key(action);
  for (const char* other : hf::Input::rebindable)
    if (other != action && stored_key(other) == key) hf::prefs().set_int(pref_key(other), old);
  hf::prefs().set_int(pref_key(action), key);
  apply_stored();
}

void KeyBindingRow::apply_stored() {
  for (const char* action : hf::Input::rebindable) hf::input().bind_key(action, stored_key(action));
}

void KeyBindingRow::Listen() {
  listening_ = true;
  armed_ = false;
  show();
}

void KeyBindingRow::ResetAll() {
  for (const char* action : hf::Input::rebindable) hf::prefs().delete_key(pref_key(action));
  apply_stored();
}

void KeyBindingRow::on_enable() {
  listening_ = false;
  show();
}

void KeyBindingRow::on_frame() {
  if (!listening_) {
    show();  // another row's swap or a reset may have changed this one
    return;
  }
  const hf::Input& in = hf::input();
  if (!armed_) {  // the click or the Enter that asked is not the key
    armed_ = true;
    return;
  }
  // Codes are tried in ascending order, so of two keys pressed in one frame the lower code wins.
  // Codes without a name are skipped, as stored_key would refuse them.
  for (hf::KeyCode k = hf::key_none + 1; k < hf::key_code_limit; ++k) {
    if (!in.key_down(k) || hf::key_name(k).empty()) continue;
    if (k != hf::key_escape) bind(action, k);
    listening_ = false;
    break;
  }
  show();
}

void KeyBindingRow::show() {
  auto* text = object().get_component<hf::TextMesh>();
  if (!text || action.empty()) return;
  std::string label = in_language(labelRussian, labelEnglish) + ": ";
  static const std::string wait_ru = "нажмите клавишу…", wait_en = "press a key…";
  text->text = label + (listening_ ? in_language(wait_ru, wait_en) : shown_name(stored_key(action)));
}

HF_COMPONENT(KeyBindingRow, "KeyBindingRow")

}  // namespace game

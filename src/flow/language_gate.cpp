/*
 * Turns a pointer press into saved settings and a move to the main menu. The quality level applies
 * at once, the preferences are written before the one-second wait, and the menu loads only after
 * it, so the menu scene finds them already set.
 */
#include "flow/language_gate.h"

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/quality.h"
#include "world/family.h"
#include "flow/progress_keys.h"
#include "flow/scene_names.h"
#include "world/fade_in_out.h"

namespace game {

namespace {
struct Row {
  const char* name;
  int language;
};
const Row members[] = {
    {"RUSLEN", key::russian},
    {"ENGLEN", key::english},
};
// The Ultra preset ("seting" 1) and its quality level, and the default sensitivity.
constexpr int ultra_preset = 1;
constexpr int ultra_quality_level = 4;
constexpr int default_sensitivity = 0;
}  // namespace

void LanguageGate::on_pointer_down() { start_sequence(choose_language()); }

hf::Sequence LanguageGate::choose_language() {
  hf::Quality::set_level(ultra_quality_level);
  hf::prefs().set_int(key::seting, ultra_preset);
  hf::prefs().set_int(key::Sen, default_sensitivity);
  FadeInOut::darken(0.5f);
  // The member's name picks the value: RUSLEN stores 1, ENGLEN stores 2.
  hf::prefs().set_int(key::NewLeng, row_of(members, type_name()).language);
  // StartLoad reads this at boot; 1 makes it skip the gate.
  hf::prefs().set_int(key::LengSett, 1);
  co_await hf::wait(1);
  co_await hf::load_async(scene::MainMenu);
}

[[maybe_unused]] static const bool registered = register_rows<LanguageGate>(members);

}  // namespace game

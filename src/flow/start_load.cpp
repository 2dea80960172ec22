/*
 * Waits four seconds, then loads the main menu or the language gate.
 */
#include "flow/start_load.h"

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "flow/progress_keys.h"
#include "flow/scene_names.h"

namespace game {

void StartLoad::on_start() { start_sequence(boot()); }

hf::Sequence StartLoad::boot() {
  // LanguageGate stores the 1; an absent key reads 0 and leads to Leng.
  bool language_chosen = hf::prefs().get_int(key::LengSett) == 1;
  co_await hf::wait(4);
  co_await hf::load_async(language_chosen ? scene::MainMenu : scene::Leng);
}

HF_COMPONENT(StartLoad, "StartLoad")

}  // namespace game

/*
 * Sets a language, waits three seconds and loads the test scene.
 */
#include "flow/load_test.h"

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "flow/progress_keys.h"
#include "flow/scene_names.h"

namespace game {

void LoadTest::on_start() { start_sequence(enter_test_room()); }

hf::Sequence LoadTest::enter_test_room() {
  // Overwrites any language chosen earlier, and does so before the scene loads.
  hf::prefs().set_int(key::NewLeng, key::russian);
  co_await hf::wait(3);
  co_await hf::load_async(scene::Level1_Test2);
}

HF_COMPONENT(LoadTest, "LoadTest")

}  // namespace game

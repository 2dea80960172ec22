/*
 * The darkening starts with the object, but loading waits for a separate call to load, which adds
 * its own second.
 */
#include "flow/load_level_lite.h"

#include "flow/load.h"
#include "flow/scene_names.h"
#include "world/fade_in_out.h"

namespace game {

void LoadLevelLite::on_start() { FadeInOut::darken(0.5f); }

void LoadLevelLite::load() { start_sequence(load_after_a_second(scene::Lite)); }

HF_COMPONENT(LoadLevelLite, "LoadLevelLite")

}  // namespace game

#include "flow/continue_load.h"

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "flow/progress_keys.h"
#include "flow/scene_names.h"
#include "world/fade_in_out.h"

namespace game {

namespace {
struct Row {
  int level;
  const char* scene;
};
// No checkpoint resumes through Load7 (that is the way into the choice); the last one, after
// the ending, goes straight back into the final level.
const Row resumes[] = {
    {1, scene::Intro},  {2, scene::Load2},   {3, scene::Load3},   {4, scene::Load4},
    {5, scene::Load5},  {6, scene::Load6},   {7, scene::Load8},   {8, scene::Load8},
    {9, scene::Load9},  {10, scene::Load10}, {11, scene::Load11}, {12, scene::Level11},
};
}  // namespace

const char* ContinueLoad::scene_for(int level) {
  for (const Row& r : resumes)
    if (r.level == level) return r.scene;
  return nullptr;
}

void ContinueLoad::on_start() {
  if (const char* scene = scene_for(hf::prefs().get_int(key::Level))) start_sequence(resume(scene));
}

hf::Sequence ContinueLoad::resume(const char* scene) {
  co_await hf::wait(1);
  hf::AsyncLoad load = hf::load_async(scene);
  FadeInOut::darken(0.5f);
  co_await load;
}

HF_COMPONENT(ContinueLoad, "ContinueLoad")

}  // namespace game

/*
 * Runs the same walk as two independent sequences, one per dog, each with its own delay, path and
 * sitting clip.
 */
#include "scares/doog1_anim.h"

#include "scares/play_clip.h"

namespace game {

void Doog1Anim::on_start() {
  start_sequence(walk(5, DOG1.get(), DOGRUT1.get(), DOGRUTA, DOGSit));
  start_sequence(walk(6, DOG2.get(), DOGRUT2.get(), DOGRUTA2, DOGSit2));
}

hf::Sequence Doog1Anim::walk(double after, hf::GameObject* dog, hf::GameObject* path,
                             hf::AssetRef<hf::AnimationClip> route, hf::AssetRef<hf::AnimationClip> sit) {
  hf::Ref<hf::GameObject> dog_ref = dog, path_ref = path;
  co_await hf::wait(after);
  // The length of the route, not of the walking clip, decides when the dog sits, so the two stay
  // in step.
  float length = play_clip(path_ref.get(), route);
  play_clip(dog_ref.get(), DOGWalk);
  co_await hf::wait(length);
  play_clip(dog_ref.get(), sit);
}

HF_COMPONENT(Doog1Anim, "Doog1Anim")

}  // namespace game

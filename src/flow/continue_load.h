#pragma once
// The continue dispatcher: resumes the story at the checkpoint last recorded, through that
// level's loading scene. A checkpoint it does not know leaves the player on this screen.
#include "engine/core/registry.h"

namespace game {

struct ContinueLoad : hf::Component {
  void on_start() override;
  hf::Sequence resume(const char* scene);

  // The scene Continue loads for a "Level" value; nullptr for a value it does not know.
  static const char* scene_for(int level);
};

}  // namespace game

#pragma once
// Lowers the render resolution of the largest tablet screens, by the short table, as soon as
// the scene that carries it is created.
#include <map>
#include <string>
#include <utility>

#include "engine/core/registry.h"

namespace game {

struct GraphicsInitializator : hf::Component {
  // Screen size key -> (width, height) to render at; filled on creation.
  std::map<std::string, std::pair<int, int>> resolutions;

  void on_create() override;
};

}  // namespace game

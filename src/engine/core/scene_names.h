#pragma once
// The scene names the game's code loads, declared next to the code that loads them, so that
// the scene checker can tell when one is missing from the scene index:
//   HF_SCENE_NAMES("MainMenu", "Leng")
#include <set>
#include <string>

#include "engine/core/registry.h"

namespace hf {

bool declare_scene_names(std::initializer_list<const char*> names);
const std::set<std::string>& declared_scene_names();

}  // namespace hf

#define HF_SCENE_NAMES(...)                                                      \
  [[maybe_unused]] static const bool HF_CONCAT(hf_scene_names_, __LINE__) = \
      ::hf::declare_scene_names({__VA_ARGS__});

#pragma once
// Lowers the render resolution of high-resolution tablet screens, by the middle table, as
// soon as the scene that carries it is created.
#include <string>

#include "engine/core/registry.h"

namespace game {

struct ResolAND : hf::Component {
  std::string rez;  // this screen's size key

  void on_create() override;

  static void describe(hf::Describe<ResolAND>& d) { d.field("rez", &ResolAND::rez); }
};

}  // namespace game

#pragma once
// The first-run language gate: a click on a flag chooses the language, sets the default
// graphics preset and look sensitivity, and goes on to the main menu. RUSLEN (Russian) and
// ENGLEN (English), one class.
#include "engine/core/registry.h"

namespace game {

struct LanguageGate : hf::Component {
  void on_pointer_down() override;
  hf::Sequence choose_language();
};

}  // namespace game

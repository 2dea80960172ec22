#pragma once
// Heals the Destructable beside it by `amount` a second, unless it is destroyed: nothing
// comes back from nothing.
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "monsters/destructable.h"

namespace game {

class Regenerator final : public hf::Component {
 public:
  float amount = 1;

  void on_enable() override;
  void on_frame() override;

  static void describe(hf::Describe<Regenerator>& d) { d.field("amount", &Regenerator::amount); }

 private:
  hf::Ref<Decorations::Destructable> destructable;
};

}  // namespace game

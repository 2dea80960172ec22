#pragma once
// An on-screen button that counts as held from the press on its collider until the release
// (the run button), or while the UI button on its object is held. Disabling its collider,
// making that UI button not interactable, or switching it off lets go of it.
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace hf {

class HoldButton final : public Component {
 public:
  bool held() const;

  void on_pointer_down() override { pressed_ = true; }
  void on_pointer_up() override { pressed_ = false; }
  void on_disable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace hf

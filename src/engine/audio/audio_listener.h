#pragma once
// The ears of the scene, on the active camera. With several, the first enabled one is heard
// through; with none, the listener stays where the last one was.
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace hf {

class AudioListener final : public Component {
 public:
  void on_enable() override;
  void on_disable() override;
};

}  // namespace hf

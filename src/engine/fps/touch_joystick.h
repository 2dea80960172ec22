#pragma once
// The on-screen movement stick for phones: a finger that comes down on `area` (the left half
// of the screen by default) steers by how far it has moved from where it came down, full
// deflection at `radius` (a fraction of the screen height); a finger that comes down on an
// on-screen button is the button's. The stick answers only while this component is enabled on
// an active object: scenes switch the stick off by disabling it (it has no collider to switch),
// and a finger that was steering then steers no more, even once it is switched back on. A
// stick hidden by a UI group lets go in the same way.
#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace hf {

class TouchJoystick final : public Component {
 public:
  Rect area{0, 0, 0.5f, 1};  // fractions of the screen, from the bottom left
  float radius = 0.12f;

  // x to the right, y forward, each in -1..1 and together no longer than 1.
  Vec2 value() const { return value_; }

  void on_frame() override;
  void on_disable() override;
  static void describe(Describe<TouchJoystick>& d) {
    d.field("area", &TouchJoystick::area);
    d.field("radius", &TouchJoystick::radius).above(0);
  }

 private:
  void release();

  std::optional<std::int64_t> finger_;
  Vec2 origin_{0, 0};
  Vec2 value_{0, 0};
};

}  // namespace hf

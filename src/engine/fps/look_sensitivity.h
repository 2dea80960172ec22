#pragma once
// What a player's look control offers to the options menu: the rotation sensitivity of the
// horizontal and the vertical look, as a pair. The touch-look control implements it; the menu
// finds it on the player object (or below it) and never needs to know the control's type.
namespace hf {

class LookSensitivity {
 public:
  virtual ~LookSensitivity() = default;
  virtual float horizontal_sensitivity() const = 0;
  virtual float vertical_sensitivity() const = 0;
  virtual void set_look_sensitivity(float horizontal, float vertical) = 0;
};

}  // namespace hf

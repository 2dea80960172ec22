#pragma once
// One camcorder battery: every battery holds 200 seconds of recording and starts full.
namespace game {

struct Battery {
  static constexpr float capacity = 200;
  float Energy = capacity;  // seconds of recording left; may dip just below 0 in use
  float DischargePrecent() const { return Energy * 100 / capacity; }
};

}  // namespace game

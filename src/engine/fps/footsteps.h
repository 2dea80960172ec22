#pragma once
// The player's body sounds: footsteps at the walk and run cadence while the body moves on the
// ground, chosen by the surface underfoot (the `surface` of the collider it stands on: wood,
// stone, earth, metal; anything else, or none, is stone), a thud on landing from a fall, and a
// breathing level (0 calm .. 1 out of breath) that what tires the player raises and the
// breathing loop's volume follows.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace hf {

class Footsteps final : public Component {
 public:
  Ref<AudioSource> feet;    // plays the steps and the landing
  Ref<AudioSource> breath;  // loops the breathing; its volume is the breathing level
  float walk_interval = 0.55f;  // seconds between steps walking,
  float run_interval = 0.34f;   // and running
  float min_speed = 0.6f;       // m/s over the ground below which the feet are still
  float landing_speed = 4;      // m/s downwards at touch-down that thuds
  std::vector<AssetRef<AudioClip>> stone, wood, earth, metal;
  AssetRef<AudioClip> landing;

  float breathing() const { return breathing_; }
  void set_breathing(float level);
  const std::string& surface() const { return surface_; }
  int steps_taken() const { return steps_; }
  int landings() const { return landings_; }

  void on_start() override;
  void on_frame() override;
  void on_controller_hit(const ControllerHit& hit) override;
  static void describe(Describe<Footsteps>& d);

 private:
  const std::vector<AssetRef<AudioClip>>& clips_underfoot() const;
  void step();

  std::string surface_;
  float until_step_ = 0;
  bool was_grounded_ = true;
  float fall_speed_ = 0;  // fastest downward speed since leaving the ground
  float breathing_ = 0;
  int steps_ = 0;
  int landings_ = 0;
};

}  // namespace hf

#pragma once
// Merges the still level geometry below its object into few draws: when it starts, every
// enabled, opaque MeshRenderer in its subtree (its own object's included) is grouped by how it
// looks (its material's values, layer and shadow casting) and by the 8 m cell of the level it
// stands in, and each group of two or more becomes one mesh on a new child "Batch N"; the
// originals are switched off (their colliders and other components stay). Box-projected
// materials are baked into the merged mesh's coordinates, so the picture does not change.
// The cells keep a batch small enough for frustum culling and for choosing the lamps that
// light it. Put it on a level's rooms, furniture and yard, never on what moves later.
//
// `StaticBatch::set_enabled_for_run(false)` leaves every subtree as it is (benchmarks
// compare both ways).
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace hf {

class StaticBatch : public Component {
 public:
  float cell_size = 8;

  int batches_made() const { return batches_; }
  void on_start() override;

  static void set_enabled_for_run(bool on);
  static void describe(Describe<StaticBatch>& d);

 private:
  int batches_ = 0;
};

}  // namespace hf

#pragma once
// Builds a floor plan (floor_plan_layout.h) under its object when the object first wakes:
// a child "Built" holding one mesh per material ("Surface <material>"), the walkable
// colliders of floors and stairs ("Walkable", a MeshCollider with `walkable` set) and the
// solid ones of walls, ceilings, window panes, railings and roofs ("Solid"), and a copy of
// the door prefab in each door opening ("Doors/Door <room> <n>", n the opening's place in
// the plan's list, from 1). The exterior material's mesh goes
// on `exterior_layer` (by name in scene files, such as "Exterior"), so indoor lamps can leave
// it out. Everything is in the object's
// space, so a plan can be moved and turned as a whole.
#include "engine/core/component.h"
#include "engine/kit/floor_plan_layout.h"
#include "engine/kit/layer_field.h"

namespace hf {

class FloorPlan : public Component {
 public:
  FloorPlanLayout plan;
  LayerField exterior_layer;  // the exterior skin's layer; unset keeps the plan object's

  void on_create() override;

  static void describe(Describe<FloorPlan>& d);
};

}  // namespace hf

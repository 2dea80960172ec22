// The model viewer's light rig without its light: the sliders have nothing to set, the pivot
// still turns.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/maths.h"
#include "engine/core/transform.h"
#include "support/harness.h"
#include "world/light_rig.h"

using hf::testing::Harness;

// The rig is given an intensity slider but no light, and the scene holds a Lamp that it must leave
// alone.
TEST(LightRigs, WithoutDirectional1TheLightStepsAreSkippedAndThePivotStillTurns) {
  Harness h;
  h.start_text(R"(
objects:
  - name: UI
    layer: 5
    components: [{type: Canvas}]
    children:
      - {name: Level, layer: 5, components: [{type: UIRect, anchorMin: [0, 0], anchorMax: [0, 0], offsetMin: [0, 0], offsetMax: [100, 20]},
                                              {type: UISlider, maxValue: 3, value: 2.5}]}
  - {name: Pivot, components: [{type: LightRig, intensity: "UI/Level#UISlider"}]}
  - {name: Lamp, components: [{type: Light, intensity: 0.5}]}
)");
  h.frames(1);
  // Holds button 2 and drags 50 pixels to the right, from x 600 to 650. The run of 0.2 s below
  // outlasts the last event at 0.1 s.
  h.script("0 pointer_move 600 300\n0.02 pointer_down 600 300 2\n0.05 pointer_move 650 300\n0.1 pointer_up 650 300 2");
  h.run(0.2);
  // The other quaternion is the identity, Pivot's starting rotation, so this measures the whole
  // turn.
  EXPECT_GT(hf::angle_between(h.find("Pivot")->transform().rotation(), hf::Quat(1, 0, 0, 0)), 50);
  EXPECT_FLOAT_EQ(h.find("Lamp")->get_component<hf::Light>()->intensity, 0.5f);  // not its light
  h.find("Pivot")->get_component<game::LightRig>()->ResetLight();  // nothing to reset: no fault
  h.find("Pivot")->get_component<game::LightRig>()->ResetTransform();
  // ResetTransform has to undo the drag even though the rig has no light.
  EXPECT_LT(hf::angle_between(h.find("Pivot")->transform().rotation(), hf::Quat(1, 0, 0, 0)), 0.01f);
}

// Scripted clicks aim where a player would press: a widget by its rectangle on screen, a 3D
// object where the camera shows it, a bare object no camera shows straight at its hooks.
#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

using hf::testing::Harness;

TEST(ScriptClicks, AWidgetIsPressedInsideItsRectangleAndOnlyIt) {
  Harness h;
  h.start_text(R"(
objects:
  - {name: Hit, active: false}
  - {name: Wrong, active: false}
  - name: Screen
    components: [{type: Canvas}]
    children:
      - name: Corner
        components:
          - {type: UIRect, anchorMin: [1, 0], anchorMax: [1, 0], offsetMin: [-110, 10], offsetMax: [-10, 60]}
          - type: UIButton
            onClick: [{target: Hit, call: SetActive, arg: true}]
      - name: Middle
        components:
          - {type: UIRect, anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], offsetMin: [-50, -20], offsetMax: [50, 20]}
          - type: UIButton
            onClick: [{target: Wrong, call: SetActive, arg: true}]
)");
  h.frames(1);
  h.click("Screen/Corner");
  h.frames(3);
  EXPECT_TRUE(h.find("Hit")->active_self());
  EXPECT_FALSE(h.find("Wrong")->active_self());
}

TEST(ScriptClicks, AClickOnAThreeDObjectRaisesItsTapBindings) {
  Harness h;
  h.start_text(R"(
objects:
  - {name: Picked, active: false}
  - {name: Pressed, active: false}
  - name: Eye
    tag: MainCamera
    components: [{type: Camera}]
  - name: Key
    position: [1, 0, 4]
    components:
      - {type: BoxCollider, size: [0.3, 0.3, 0.3]}
      - type: PointerClick
        reach: 6
        onPointerDown: [{target: Pressed, call: SetActive, arg: true}]
        onPointerClick: [{target: Picked, call: SetActive, arg: true}]
)");
  h.frames(1);
  h.script("0 click Key");
  h.frames(3);
  EXPECT_TRUE(h.find("Pressed")->active_self());
  EXPECT_TRUE(h.find("Picked")->active_self());
}

}  // namespace

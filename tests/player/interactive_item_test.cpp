// The gaze item on its own: what activation and leaving do under each combination of flags,
// the copies it makes, its configuration warnings and the shared registry of items.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_builder.h"
#include "engine/physics/box_collider.h"
#include "player/interactive_item.h"
#include "player/look.h"
#include "support/harness.h"

using game::InteractiveItem;
using game::STATE;
using hf::testing::Harness;

namespace {

// The fields text is spliced in after a trailing comma, inside the item's own braces, so it must
// be a comma-separated list of settings with no comma in front. Lamp starts off and Shade on,
// which makes "lamp off, shade on" the untouched state in the tests below.
std::string item_scene(const std::string& fields) {
  return R"(
objects:
  - name: Item
    components:
      - {type: BoxCollider}
      - {type: InteractiveItem, enable: [Lamp], disable: [Shade], )" + fields + R"(}
  - {name: Lamp, active: false}
  - {name: Shade}
)";
}

class Item : public ::testing::Test {
 protected:
  Harness h;
  // Looks the item up afresh at each call, because a restarted scene or a used-up item would leave
  // a kept pointer dangling. Null means that the object or its component is gone.
  InteractiveItem* item() {
    hf::GameObject* o = h.find("Item");
    return o ? o->get_component<InteractiveItem>() : nullptr;
  }
  // Expects the object to exist, as the result of the lookup is not checked. The flag read is the
  // object's own, whatever its parents are.
  bool on(const char* name) { return h.find(name)->active_self(); }
  std::string lights() {
    return std::string("lamp ") + (on("Lamp") ? "on" : "off") + ", shade " + (on("Shade") ? "on" : "off");
  }
};

// Runs one item through a whole cycle for each row: created, activated, refused while on, left,
// then tried once more. The scene is started again for each row, so nothing carries over from the
// row before.
TEST_F(Item, ActivationAndLeavingFollowTheFlags) {
  struct Case {
    const char* fields;
    const char* warning;  // logged at creation, or ""
    const char* after_activation;
    const char* after_leaving;  // once any delay is over
    STATE state_after_leaving;
    bool activates_again;
  };
  const Case cases[] = {
      // Undone after the delay, then used up.
      {"actionType: [Enable], selfDestroy: false", "", "lamp on, shade off", "lamp off, shade on",
       STATE::Transition, false},
      {"actionType: [Enable], selfDestroy: false, deactivateTime: 1", "", "lamp on, shade off",
       "lamp off, shade on", STATE::Transition, false},
      // Undone at once, ready again.
      {"actionType: [Enable, EveryTime], selfDestroy: false", "", "lamp on, shade off",
       "lamp off, shade on", STATE::Deactivated, true},
      // Never undone.
      {"actionType: 12, selfDestroy: false", "", "lamp on, shade off", "lamp on, shade off",
       STATE::Activated, false},
      // Both EveryTime and Lock: Lock goes.
      {"actionType: [Enable, EveryTime, Lock], selfDestroy: false",
       "Use EveryTime or Lock flag. Lock flag was removed.", "lamp on, shade off", "lamp off, shade on",
       STATE::Deactivated, true},
      // No way to switch anything: activation does nothing visible, the switch-off included.
      {"selfDestroy: false", "Doesn't set activation flag(Enable|Create) on Item", "lamp off, shade on",
       "lamp off, shade on", STATE::Transition, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // Must exist before the scene starts, since the flag warnings are logged while the item is
    // being created. A new capture for each row keeps the count of one row out of the next.
    hf::LogCapture log;
    h.start_text(item_scene(c.fields));
    h.frames(1);
    // A row that expects a warning checks for its text. A row with "" demands that no warning at
    // all was logged, so a stray one fails the test.
    if (*c.warning)
      EXPECT_TRUE(log.contains(hf::LogLevel::warning, c.warning));
    else
      EXPECT_EQ(log.count(hf::LogLevel::warning), 0);

    EXPECT_EQ(item()->State(), STATE::None);
    ASSERT_TRUE(item()->Activate({0, 0, 0}));
    EXPECT_EQ(item()->State(), STATE::Activated);
    EXPECT_EQ(lights(), c.after_activation);
    EXPECT_FALSE(item()->Activate({0, 0, 0}));  // already on

    item()->Deactivate();
    // Stops 0.1 s short of the one-second delay in the deactivateTime row. With the 0.2 s run
    // further down the total is 1.1 s, so the two checks fall on either side of the undo.
    h.run(0.9);
    if (std::string(c.fields).find("deactivateTime: 1") != std::string::npos) {
      EXPECT_EQ(lights(), c.after_activation);  // still waiting
      EXPECT_FALSE(item()->Activate({0, 0, 0}));  // looking back in the delay does nothing
    }
    h.run(0.2);
    EXPECT_EQ(lights(), c.after_leaving);
    EXPECT_EQ(item()->State(), c.state_after_leaving);
    // Comes last because a successful activation would change the lights and the state that the
    // two checks above read.
    EXPECT_EQ(item()->Activate({0, 0, 0}), c.activates_again);
  }
}

// With just actionType set, selfDestroy keeps its default, and one frame after activation the item
// is gone. What it switched stays switched, as no undo follows.
TEST_F(Item, TheDefaultItemIsUsedOnceAndGoesBeforeAnyUndo) {
  h.start_text(item_scene("actionType: [Enable]"));
  h.frames(1);
  // Taken while the item still exists, since item() returns null after the next frame. Afterwards
  // the pointer serves as a key into the registry and is not dereferenced here.
  const hf::Collider* collider = item()->Collider();
  ASSERT_TRUE(item()->Activate({0, 0, 0}));
  h.frames(1);
  EXPECT_EQ(item(), nullptr);
  EXPECT_EQ(game::Look::registered(collider), nullptr);
  h.run(1);
  EXPECT_EQ(lights(), "lamp on, shade off");
}

TEST_F(Item, ReachIsTheDistanceFromTheViewerAndItsEdgeCounts) {
  h.start_text(item_scene("actionType: [Enable, EveryTime], selfDestroy: false, activateDistance: 2"));
  h.frames(1);
  // Just beyond the reach of 2. The refusal must change neither the lights nor the state, so that
  // the attempt from exactly 2 away, along another axis, starts from an unused item.
  EXPECT_FALSE(item()->Activate({0, 2.001f, 0}));
  EXPECT_EQ(lights(), "lamp off, shade on");
  EXPECT_EQ(item()->State(), STATE::None);
  EXPECT_TRUE(item()->Activate({0, 0, -2}));
}

// The enable list holds a template and a null. The null keeps its place, so there are two entries
// in the copies and the second is empty. Two rounds on the same item show that EveryTime makes a
// new copy after an undo.
TEST_F(Item, CreateMakesFreshCopiesAtEachActivationAndTheUndoDestroysThem) {
  h.start_text(R"(
objects:
  - name: Item
    components:
      - {type: BoxCollider}
      - {type: InteractiveItem, actionType: [Create, Enable, EveryTime], selfDestroy: false, enable: [Ghost, null], disable: [Shade]}
  - {name: Ghost, active: false, position: [2, 0, 5]}
  - {name: Shade}
)");
  h.frames(1);
  hf::GameObject* ghost = h.find("Ghost");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(item()->Activate({0, 0, 0}));
    const auto& copies = item()->activated();
    ASSERT_EQ(copies.size(), 2u);
    ASSERT_TRUE(copies[0]);
    EXPECT_FALSE(copies[1]);
    hf::GameObject* copy = copies[0].get();
    EXPECT_NE(copy, ghost);
    EXPECT_EQ(copy->name(), "Ghost(Clone)");
    EXPECT_TRUE(copy->active_self());
    EXPECT_EQ(copy->transform().position(), hf::Vec3(2, 0, 5));
    EXPECT_FALSE(ghost->active_self());  // the template itself is untouched
    EXPECT_FALSE(on("Shade"));

    // The raw pointer cannot tell that its object has been destroyed, but the Ref turns false. It
    // has to be made before leaving, while the copy is still alive.
    hf::Ref<hf::GameObject> made(copy);
    item()->Deactivate();
    h.frames(1);
    EXPECT_FALSE(made);
    EXPECT_TRUE(on("Shade"));
    EXPECT_EQ(item()->State(), STATE::Deactivated);
  }
}

// Unlike Create together with Enable, which switches the copy on, Create alone leaves the copy
// inactive like its template. The disable list is applied all the same, so Shade goes off.
TEST_F(Item, CreateWithoutEnableKeepsTheTemplatesActiveFlag) {
  h.start_text(R"(
objects:
  - name: Item
    components:
      - {type: BoxCollider}
      - {type: InteractiveItem, actionType: [Create], selfDestroy: false, enable: [Ghost], disable: [Shade]}
  - {name: Ghost, active: false}
  - {name: Shade}
)");
  h.frames(1);
  ASSERT_TRUE(item()->Activate({0, 0, 0}));
  ASSERT_TRUE(item()->activated()[0]);
  EXPECT_FALSE(item()->activated()[0]->active_self());
  EXPECT_FALSE(on("Shade"));
}

TEST(GazeRegistry, ASharedColliderKeepsTheFirstItemUntilTheSecondGoesAndAMissingOneIsReported) {
  // Declared before the harness and the scene, so that it is already listening when the items
  // report their collider errors.
  hf::LogCapture log;
  Harness h;
  h.start_text(R"(
objects:
  - name: First
    components:
      - {type: BoxCollider}
      - {type: InteractiveItem, actionType: [Enable]}
  - name: Second
    components: [{type: InteractiveItem, actionType: [Enable], m_Collider: "First#BoxCollider"}]
  - name: Bare
    components: [{type: InteractiveItem, actionType: [Enable]}]
)");
  h.frames(1);
  auto* first = h.find("First")->get_component<InteractiveItem>();
  auto* second = h.find("Second")->get_component<InteractiveItem>();
  const hf::Collider* shared = h.find("First")->get_component<hf::BoxCollider>();
  EXPECT_TRUE(log.contains(hf::LogLevel::error, "Same component [Collider] for First and Second"));
  EXPECT_TRUE(log.contains(hf::LogLevel::error, "Add component [Collider] at: Bare"));
  // Both items hold the same collider, but the registry has one entry per collider and answers
  // with the first. Destroying the second clears that entry, so the first can no longer be found
  // through it.
  EXPECT_EQ(second->Collider(), shared);
  EXPECT_EQ(game::Look::registered(shared), first);
  EXPECT_EQ(h.find("Bare")->get_component<InteractiveItem>()->Collider(), nullptr);

  hf::destroy(*h.find("Second"));
  h.frames(1);
  EXPECT_EQ(game::Look::registered(shared), nullptr);  // the first item's entry went with it
}

}  // namespace

namespace {

TEST(ItemFlags, AnUnknownFlagNameIsAnErrorAtItsLine) {
  Harness h;  // the game's component types
  std::vector<hf::SceneError> errors;
  hf::build_scene_text(R"(
objects:
  - name: Item
    components:
      - {type: BoxCollider}
      - type: InteractiveItem
        actionType: [Enable, Sometimes]
)", "items", errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text(),
            "items:7: Item: InteractiveItem.actionType: unknown flag 'Sometimes' (EveryTime, Create, Enable, Lock)");
}

}  // namespace

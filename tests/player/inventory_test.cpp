// What the player carries: the inventory panel, the icons that take an item in hand (one at
// a time, through the prefab's own wiring), the locks' use triggers that answer the item held
// out, and the pick-ups that feed them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/messages.h"
#include "engine/core/scene_builder.h"
#include "engine/core/transform.h"
#include "engine/gui/ui_button.h"
#include "player/terminal_quest.h"
#include "support/harness.h"

namespace {

// Clicking Key or Disk reaches its Picap method through PointerClick, and the GUI fields point at
// icons inside the player prefab. The lock's volume is centred at z 2.2 and 0.6 deep, so it spans
// z 1.9 to 2.5; the walking test depends on these numbers.
const char* kRoom = R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [40, 1, 40]}]
  - prefab: prefabs/player.prefab
    name: PlayerRig
  - name: Key
    position: [0.4, 1.3, 1.5]
    components:
      - {type: BoxCollider, size: [0.2, 0.2, 0.2]}
      - {type: AudioSource, play_on_awake: false}
      - {type: PicapKey, Key: Key, KeyPicap: Key, KeyPlay: sounds/pickup.wav, KeyGUI: PlayerRig/Hud/InventoryPanel/KeyIcon}
      - {type: PointerClick, onPointerClick: [{target: "Key#PicapKey", call: Picap}]}
  - name: Disk
    position: [-0.4, 1.3, 1.5]
    components:
      - {type: BoxCollider, size: [0.2, 0.2, 0.2]}
      - {type: DiskPicapL3, Disk: Disk, DiskGUI: PlayerRig/Hud/InventoryPanel/DiskIcon}
      - {type: PointerClick, onPointerClick: [{target: "Disk#DiskPicapL3", call: Picap}]}
  # A cupboard 3 m ahead with its lock 1 m in front of it.
  - {name: CupboardShut, position: [0, 1, 3]}
  - {name: CupboardOpen, active: false}
  - name: Lock
    layer: "Ignore Raycast"
    position: [0, 1.6, 2.2]
    components:
      - {type: BoxCollider, isTrigger: true, size: [1, 1, 0.6]}
      - {type: TriggerKey, objectsToSet: [CupboardOpen], objectsToDelete: [CupboardShut]}
)";

// Starts each test with the key and the disk already picked up and the inventory panel still
// closed.
class Inventory : public ::testing::Test {
 public:
  hf::testing::Harness h;
  // Asks whether the object and all its parents are active, and gives false for a missing object.
  // The on() helper reads the object's own flag, so an icon can be on while the closed panel keeps
  // it from being shown.
  bool shown(const std::string& path) {
    hf::GameObject* o = h.find(path);
    return o && o->active_in_hierarchy();
  }
  bool on(const std::string& path) { return h.find(path) && h.find(path)->active_self(); }
  // Presses the button component directly, with no touch position involved. The icon must exist,
  // as neither lookup is checked.
  void tap_icon(const std::string& name) {
    h.find("PlayerRig/Hud/InventoryPanel/" + name)->get_component<hf::UIButton>()->click();
  }
  // Waits 0.6 s, longer than the half second in which another tap on the bag would replay the
  // opening.
  void open_bag() {
    h.find("PlayerRig/Hud/Inventory")->get_component<hf::UIButton>()->click();
    h.run(0.6);
  }
  // The frames after each click let that pick-up finish before the next one or the test itself
  // begins.
  void SetUp() override {
    h.start_text(kRoom);
    h.frames(2);
    h.click("Key");
    h.frames(3);
    h.click("Disk");
    h.frames(3);
  }
};

TEST_F(Inventory, PickUpsShowTheirIconsInThePanelTheBagButtonOpens) {
  EXPECT_FALSE(shown("Key"));
  EXPECT_FALSE(shown("Disk"));
  EXPECT_TRUE(on("PlayerRig/Hud/InventoryPanel/KeyIcon"));
  EXPECT_FALSE(shown("PlayerRig/Hud/InventoryPanel"));
  auto& bag = *h.find("PlayerRig/Hud/Inventory")->get_component<hf::UIButton>();
  bag.click();
  EXPECT_TRUE(shown("PlayerRig/Hud/InventoryPanel/KeyIcon"));
  // A second tap within the half second plays the opening again: the panel stays open.
  h.run(0.3);
  bag.click();
  h.run(0.3);
  EXPECT_TRUE(shown("PlayerRig/Hud/InventoryPanel"));
  // Now 0.6 s have passed since the second tap, more than the half second, so the third tap closes
  // the panel.
  h.run(0.3);
  bag.click();
  EXPECT_FALSE(shown("PlayerRig/Hud/InventoryPanel"));
}

TEST_F(Inventory, TakingAnItemWhileAnotherIsInHandLeavesOnlyItsUseObjectOn) {
  open_bag();
  tap_icon("KeyIcon");
  EXPECT_TRUE(on("PlayerRig/View/KeyUse"));
  EXPECT_TRUE(on("PlayerRig/Hud/InventoryPanel/KeyIcon/On"));
  // The icon ignores taps for the half second the taking lasts.
  h.run(0.2);
  tap_icon("KeyIcon");
  // Brings the time since the key was taken to 0.7 s. Had the tap at 0.2 s counted, it would have
  // put the key away.
  h.run(0.5);
  EXPECT_TRUE(on("PlayerRig/View/KeyUse"));
  tap_icon("DiskIcon");
  h.run(0.6);
  EXPECT_TRUE(on("PlayerRig/View/DiskUse"));
  EXPECT_FALSE(on("PlayerRig/View/KeyUse"));
  EXPECT_FALSE(on("PlayerRig/View/LomUse"));
  EXPECT_TRUE(on("PlayerRig/Hud/InventoryPanel/DiskIcon/On"));
  EXPECT_FALSE(on("PlayerRig/Hud/InventoryPanel/KeyIcon/On"));
  // The key's icon was told: one tap takes it again (not a put-away first).
  tap_icon("KeyIcon");
  h.run(0.6);
  EXPECT_TRUE(on("PlayerRig/View/KeyUse"));
  EXPECT_FALSE(on("PlayerRig/View/DiskUse"));
  // And one more puts it away.
  tap_icon("KeyIcon");
  h.run(0.6);
  EXPECT_FALSE(on("PlayerRig/View/KeyUse"));
  EXPECT_FALSE(on("PlayerRig/Hud/InventoryPanel/KeyIcon/On"));
}

TEST_F(Inventory, TheLockAnswersTheKeyHeldOutButNotThePlayersBody) {
  // Places the player directly at z, without walking through the space between, then gives physics
  // three frames to report what entered or left the lock.
  auto walk_to = [&](float z) {
    h.find("PlayerRig/Player")->transform().set_position({0, 0, z});
    h.frames(3);
  };
  open_bag();
  walk_to(1.9);  // the body in the lock's volume, nothing in hand
  EXPECT_TRUE(shown("CupboardShut"));
  // Going back to 0 between attempts takes the player out of the volume, so that the next approach
  // is a new entry.
  walk_to(0);
  tap_icon("DiskIcon");  // the wrong item
  h.run(0.6);
  // From 1.4 a use object 0.8 m ahead is at 2.2, the middle of the lock's volume, while the
  // player's own position is still 0.5 m short of its near face.
  walk_to(1.4);
  EXPECT_TRUE(shown("CupboardShut"));
  walk_to(0);
  tap_icon("KeyIcon");
  h.run(0.6);
  walk_to(1.4);  // the key's use object, 0.8 m ahead, is in the volume
  // The shut cupboard is in objectsToDelete, so it must be gone from the scene and not just
  // hidden. The lock goes too, as its selfDestroy is left at the default.
  EXPECT_FALSE(h.find("CupboardShut"));
  EXPECT_TRUE(shown("CupboardOpen"));
  EXPECT_FALSE(h.find("Lock"));
}

// One row per trigger type. The fields text is appended after objectsToSet, so when it is not
// empty it must begin with a comma.
struct TriggerCase {
  const char* type;
  const char* tag;
  const char* fields;
  bool shown_after;  // Target's flag after the entry
  bool trigger_left;
};

class UseTriggers : public ::testing::TestWithParam<TriggerCase> {};

// Target starts with the opposite of shown_after, so a change proves that the trigger fired. Two
// bodies wait 5 m away: one tagged Player, which must have no effect, then one with the tag from
// the row. Braces are doubled because the scene text passes through fmt.
TEST_P(UseTriggers, AnswerTheirTagAlone) {
  const TriggerCase& c = GetParam();
  hf::testing::Harness h;
  h.start_text(fmt::format(R"(
objects:
  - {{name: Target, active: {}}}
  - name: Lock
    layer: "Ignore Raycast"
    components:
      - {{type: BoxCollider, isTrigger: true, size: [1, 1, 1]}}
      - {{type: {}, objectsToSet: [Target]{}}}
  - name: Other
    tag: Player
    position: [0, 0, 5]
    components:
      - {{type: BoxCollider, isTrigger: true, size: [0.2, 0.2, 0.2]}}
      - {{type: Rigidbody, isKinematic: true, useGravity: false}}
  - name: Item
    tag: {}
    position: [0, 0, 5]
    components:
      - {{type: BoxCollider, isTrigger: true, size: [0.2, 0.2, 0.2]}}
      - {{type: Rigidbody, isKinematic: true, useGravity: false}}
)",
                           c.shown_after ? "false" : "true", c.type, c.fields, c.tag));
  h.frames(2);
  h.find("Other")->transform().set_position({0, 0, 0});
  h.frames(3);
  EXPECT_EQ(h.find("Target")->active_self(), !c.shown_after) << "moved by another tag";
  h.find("Item")->transform().set_position({0, 0, 0});
  h.frames(3);
  EXPECT_EQ(h.find("Target")->active_self(), c.shown_after);
  EXPECT_EQ(h.find("Lock") != nullptr, c.trigger_left);
}

// The Key and Lom rows use the defaults: Target is switched on and the trigger goes. The Disk row
// keeps its trigger with selfDestroy: false, and the Monstr row uses active: false to switch
// Target off.
const TriggerCase trigger_cases[] = {
    {"TriggerKey", "Key", "", true, false},
    {"TriggerDisk", "Disk", ", selfDestroy: false", true, true},
    {"TriggerMonstr", "Monstr", ", active: false", false, false},
    {"TriggerFomka", "Lom", "", true, false},
};
// Names each case after its trigger type. The types must therefore stay unique and free of
// punctuation, as gtest requires of test names.
INSTANTIATE_TEST_SUITE_P(EachTag, UseTriggers, ::testing::ValuesIn(trigger_cases),
                         [](const auto& info) { return std::string(info.param.type); });

// Giving this trigger the delete list is a scene error that names the field, so a level that tries
// it is told while loading.
TEST(UseTrigger, TheCrowbarsHasNoDeleteList) {
  std::vector<hf::SceneError> errors;
  hf::build_scene_text("objects:\n  - {name: L, components: [{type: TriggerFomka, objectsToDelete: []}]}\n",
                       "t", errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].text().find("objectsToDelete"), std::string::npos) << errors[0].text();
}

TEST(PickUps, EveryDataDiskMovesTheTerminalQuestOnAndTheCrowbarForcesItsDoorLater) {
  hf::testing::Harness h;
  // The counter is static and outlives a scene, so it is cleared first; otherwise a count left by
  // an earlier test would break the expected 2.
  game::TerminalQuest::mainDialog = 0;
  h.start_text(R"(
objects:
  - {name: LogoOn, active: false}
  - name: DiskA
    components: [{type: PicapDisk, DiskLogoON: LogoOn, DiskPicap: DiskA}]
  - name: DiskB
    components: [{type: PicapDisk, DiskLogoON: LogoOn, DiskPicap: DiskB}]
  - {name: Sms, active: false}
  - {name: Open, active: false}
  - {name: CrowbarLock}
  - name: Forcing
    active: false
    components: [{type: FomkaOpenDoor, OpenSMS: Sms, TriggerFomka: CrowbarLock, OpenDoor: Open}]
)");
  h.frames(1);
  hf::send_message(*h.find("DiskA"), "Picap");
  hf::send_message(*h.find("DiskB"), "Picap");
  EXPECT_EQ(game::TerminalQuest::mainDialog, 2);
  EXPECT_TRUE(h.find("LogoOn")->active_self());
  // Forcing starts inactive so that its timing begins here. The lock is gone within two frames,
  // the door is still closed 2.1 s later and open after another 0.2 s.
  h.find("Forcing")->set_active(true);
  h.frames(2);
  EXPECT_FALSE(h.find("CrowbarLock"));
  h.run(2.1);
  EXPECT_FALSE(h.find("Open")->active_self());
  h.run(0.2);
  EXPECT_TRUE(h.find("Open")->active_self());
  EXPECT_TRUE(h.find("Sms")->active_self());
}

}  // namespace

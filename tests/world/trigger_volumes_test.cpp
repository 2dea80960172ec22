// Trigger volumes the player (or a monster) walks into: who sets them off, how often, and what
// each one does to the world.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "support/harness.h"
#include "world/teleport1.h"
#include "world/trigger.h"

using hf::testing::Harness;

namespace {

// Counts how often its object is switched on, so a switch done twice shows.
struct EnableCounter : hf::Component {
  // Counting starts when the scene loads, so a test takes a reading first and compares later ones
  // with it.
  int enables = 0;
  void on_enable() override { ++enables; }
  static void describe(hf::Describe<EnableCounter>&) {}
};

// The walkers wait 10 m away: the player's capsule, a second collider tagged "Player", a
// stranger and two monsters. `volume` is the component under test, on a 2 m box at the origin.
std::string room(const std::string& volume, const std::string& extra = "") {
  // `volume` is spliced in as a single list item, so it has to be a mapping in braces. `extra`
  // lands at the end of the objects list, so its entries need the same two-space indent as the
  // ones above.
  return R"(
objects:
  - name: Volume
    components:
      - {type: BoxCollider, isTrigger: true, size: [2, 2, 2]}
      - )" + volume + R"(
  - name: Walker
    tag: Player
    position: [0, 0, -10]
    components: [{type: CharacterController, radius: 0.3, height: 1.2}]
  - name: Friend
    tag: Player
    position: [3, 0, -10]
    components: [{type: BoxCollider, size: [0.4, 0.4, 0.4]}, {type: Rigidbody, isKinematic: true}]
  - name: Stranger
    position: [-3, 0, -10]
    components: [{type: BoxCollider, size: [0.4, 0.4, 0.4]}, {type: Rigidbody, isKinematic: true}]
  - name: Beast
    tag: Monstr
    position: [6, 0, -10]
    components: [{type: BoxCollider, size: [0.4, 0.4, 0.4]}, {type: Rigidbody, isKinematic: true}]
  - name: Beast2
    tag: Monstr
    position: [-6, 0, -10]
    components: [{type: BoxCollider, size: [0.4, 0.4, 0.4]}, {type: Rigidbody, isKinematic: true}]
  - {name: Blinker, components: [{type: EnableCounter}]}
  - {name: Lamp, active: false}
  - {name: Shade}
)" + extra;
}

// One physics step per frame, so "in one step" means "in one frame" here.
class Volumes : public ::testing::Test {
 protected:
  Harness h{{.frame_time = 0.02}};
  // Runs one frame so that the scene is up before a test moves anything. The tests that loop over
  // cases call this once per case, so object pointers have to be looked up again after it.
  void start(const std::string& yaml) { h.start_text(yaml); h.frames(1); }
  // Only sets the position: the volume can't react until the next h.frames(). The box reaches 1 m
  // each way from the origin, so the default is its middle.
  void enter(const char* who, hf::Vec3 at = {0, 0, 0}) { h.find(who)->transform().set_position(at); }
  void leave(const char* who) { h.find(who)->transform().set_position({0, 0, -30}); }
  bool on(const char* name) { return h.find(name)->active_self(); }
  int blinks() { return h.find("Blinker")->get_component<EnableCounter>()->enables; }
};

// Each case sends in a visitor with the wrong tag, then two with the right tag at once. The two
// players share a tag but are separate colliders, so a volume without a once flag would fire for
// both.
TEST_F(Volumes, OneShotSwitchesIgnoreOthersThenSwitchOnceForTwoArrivalsInOneStep) {
  struct Case {
    const char* type;
    const char* wrong;  // tagged otherwise: leaves the volume armed
    const char* first;
    const char* second;
    bool keeps_object;  // switched off rather than destroyed
  };
  // The first two types answer to the Player tag and MonstrDead to Monstr, which is why Walker is
  // the wrong visitor there.
  const Case cases[] = {
      {"Trigger2OnOff", "Stranger", "Walker", "Friend", false},
      {"TT", "Beast", "Walker", "Friend", true},
      {"MonstrDead", "Walker", "Beast", "Beast2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // `onl` and `offl` are the same object: each firing switches it on once more.
    start(room(std::string("{type: ") + c.type + ", onl: Blinker, offl: Blinker}"));
    // Off before the reading is taken, so the switch-on in a firing is a real change that
    // on_enable can count.
    h.find("Blinker")->set_active(false);
    const int before = blinks();
    enter(c.wrong);
    h.frames(2);
    leave(c.wrong);
    h.frames(2);
    EXPECT_EQ(blinks(), before);
    // An assertion, not an expectation: if the wrong visitor used the volume up, the rest of the
    // case would mean nothing.
    ASSERT_NE(h.find("Volume"), nullptr);

    // Both moves come before the next frame, so one physics step finds both inside. The 0.6 m
    // between their centres keeps them apart: Walker spans x 0 to 0.6 and Friend -0.5 to -0.1.
    enter(c.first, {0.3f, 0, 0});
    enter(c.second, {-0.3f, 0, 0});
    h.frames(2);
    // Two firings would run on, off, on, off and give before + 2.
    EXPECT_EQ(blinks(), before + 1);
    EXPECT_FALSE(on("Blinker"));  // on, then off

    hf::GameObject* volume = h.find("Volume");
    EXPECT_EQ(volume != nullptr, c.keeps_object);
    // A destroyed volume can't be switched back on, so only the TT case goes further.
    if (!volume) continue;
    EXPECT_FALSE(volume->active_self());
    // Switched back on with the player still inside: the once flag holds.
    leave(c.first);
    leave(c.second);
    // Both visitors have been moved out by now, so the next move of the first one is a fresh
    // entry. A count that still doesn't rise shows that the flag outlives switching the volume off
    // and on.
    volume->set_active(true);
    h.frames(2);
    enter(c.first);
    h.frames(2);
    EXPECT_EQ(blinks(), before + 1);
  }
}

// Each type is tried with both values of `active`, since a volume that ignored the setting would
// still pass one of them.
TEST_F(Volumes, SetActiveOnEnterSetsTheListOnceOrAtEveryEntry) {
  struct Case {
    const char* type;
    bool active;
    bool selfDestroy;
  };
  const Case cases[] = {
      {"setActiveOnEnter", true, true},
      {"setActiveOnEnter", false, true},
      {"setActiveOnEnterI", true, false},
      {"setActiveOnEnterI", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.active ? " on" : " off") + (c.selfDestroy ? " once" : " always"));
    start(room(std::string("{type: ") + c.type + ", objectsToSet: [Lamp, Shade], active: " +
               (c.active ? "true" : "false") + ", selfDestroy: " + (c.selfDestroy ? "true" : "false") + "}"));
    // Puts both objects in the state opposite to the one the volume sets, so its work shows
    // whichever way `active` points.
    auto reset = [&] {
      h.find("Lamp")->set_active(!c.active);
      h.find("Shade")->set_active(!c.active);
    };
    reset();
    enter("Stranger");
    h.frames(2);
    // Still in the reset state: an untagged visitor sets nothing.
    EXPECT_NE(on("Lamp"), c.active);
    leave("Stranger");

    enter("Walker");
    h.frames(2);
    EXPECT_EQ(on("Lamp"), c.active);
    EXPECT_EQ(on("Shade"), c.active);
    EXPECT_EQ(h.find("Volume") != nullptr, !c.selfDestroy);

    // Undoes the first entry, so the final check sees only what the second one did. Walker also
    // has to be outside for some frames, or moving it back would be no new entry.
    reset();
    leave("Walker");
    h.frames(2);
    enter("Walker");
    h.frames(2);
    // With `active` true, the first entry lights Lamp and the reset darkens it. A volume that
    // destroyed itself leaves it dark, while one that stayed lights it again.
    EXPECT_EQ(on("Lamp"), c.selfDestroy ? !c.active : c.active);
  }
}

TEST_F(Volumes, SetParentOnEnterMovesTheObjectUnderItsNewParentOrToTheRootKeepingItsPlace) {
  // Cart's offset and turn make Parcel's local and world positions differ. If the local (0, 1, 2)
  // were carried over to Shelf, the parcel would jump to (-4, 3, 2).
  const std::string extra = R"(
  - name: Cart
    position: [5, 0, 0]
    rotation: [0, 90, 0]
    children: [{name: Parcel, position: [0, 1, 2]}]
  - {name: Shelf, position: [-4, 2, 0]}
)";
  for (const char* parentTo : {"Shelf", ""}) {
    SCOPED_TRACE(*parentTo ? "to Shelf" : "to the root");
    start(room(std::string("{type: setParentOnEnter, parentObject: Cart/Parcel") +
                   (*parentTo ? ", parentTo: Shelf}" : "}"),
               extra));
    // Looked up before the entry, because the path Cart/Parcel no longer leads to it once its
    // parent changes.
    hf::GameObject* parcel = h.find("Cart/Parcel");
    const hf::Vec3 world = parcel->transform().position();
    enter("Walker");
    h.frames(2);
    // A null parent means the object sits at the root, as expected when the volume was given no
    // parentTo.
    EXPECT_EQ(parcel->transform().parent(), *parentTo ? &h.find("Shelf")->transform() : nullptr);
    EXPECT_NEAR(glm::distance(parcel->transform().position(), world), 0, 1e-4);
    EXPECT_EQ(h.find("Volume"), nullptr);
  }
}

TEST_F(Volumes, ToggleFloorLightsSwitchesAtEveryEntry) {
  start(room("{type: toggleFloorLights, floorToActivate: Lamp, floorToDeactivate: Shade}"));
  for (int entry = 0; entry < 2; ++entry) {
    // Set back by hand each round, so the second entry has to do the switching again rather than
    // find it done.
    h.find("Lamp")->set_active(false);
    h.find("Shade")->set_active(true);
    enter("Walker");
    h.frames(2);
    EXPECT_TRUE(on("Lamp"));
    EXPECT_FALSE(on("Shade"));
    leave("Walker");
    h.frames(2);
  }
}

TEST_F(Volumes, TriggerAnimationLightsItsObjectAndPlaysTheClipNamedAnimOBJOnce) {
  // With automatic playing off, only the volume can have started the clip.
  start(room("{type: TriggerAnimation, OBJ: Door, Serdce: Lamp}",
             "  - {name: Door, components: [{type: Animation, play_automatically: false}]}\n"));
  auto clip = std::make_shared<hf::AnimationClip>();
  // The volume's description names no clip, so this name has to match the one the trigger asks
  // for.
  clip->name = "AnimOBJ";
  clip->length = 1;
  clip->tracks.push_back({.path = "", .position = {{0, {0, 0, 0}}, {1, {0, 3, 0}}}});
  auto* anim = h.find("Door")->get_component<hf::Animation>();
  anim->add_clip(clip);

  enter("Walker");
  h.frames(2);
  EXPECT_TRUE(on("Lamp"));
  EXPECT_TRUE(anim->is_playing("AnimOBJ"));
  EXPECT_EQ(h.find("Volume"), nullptr);
  // Runs past the clip's 1 s length. A clip played once stays at its last key, y = 3; a looping
  // one would be near the start of its second pass.
  h.run(1.2);
  EXPECT_NEAR(h.find("Door")->transform().position().y, 3, 1e-4);
}

TEST(Teleport, SendsThePlayerOneWayPlaysItsSoundAndUsesUpBothEnds) {
  // Five physics steps a frame: the player arrives inside the far pad before either end is
  // gone, and the far pad must not send them back.
  Harness h({.frame_time = 0.1});
  h.start_text(R"(
objects:
  - name: PadA
    components:
      - {type: BoxCollider, isTrigger: true, size: [2, 2, 2]}
      - {type: Teleport1, target: "PadB#Teleport1", TeleportSaund: sounds/knock.wav, SaundTeleport: "Speaker#AudioSource"}
  - name: PadB
    position: [20, 0, 0]
    components:
      - {type: BoxCollider, isTrigger: true, size: [2, 2, 2]}
      - {type: Teleport1, target: "PadA#Teleport1"}
  - {name: Speaker, components: [{type: AudioSource, play_on_awake: false}]}
  - name: Walker
    tag: Player
    position: [0, 0, -10]
    components: [{type: CharacterController, radius: 0.3, height: 1.2}]
)");
  h.frames(1);
  auto* speaker = h.find("Speaker")->get_component<hf::AudioSource>();
  // Set 0.2 m off the pad's centre, so landing at exactly (20, 0, 0) shows that the walker is
  // placed on the target itself and doesn't keep its offset.
  h.find("Walker")->transform().set_position({0, 0, 0.2f});
  h.frames(1);
  // Both ends went at the end of that frame; the walker still stands at the far one.
  EXPECT_EQ(h.find("PadB"), nullptr);
  EXPECT_NEAR(glm::distance(h.find("Walker")->transform().position(), hf::Vec3{20, 0, 0}), 0, 1e-4);
  EXPECT_TRUE(speaker->is_playing());
  // The scene gives Speaker no clip, so the path can only have come from PadA's TeleportSaund.
  EXPECT_EQ(speaker->clip.path, "sounds/knock.wav");
  // Fifteen more physics steps, time enough for a second trip to show if the far pad were still
  // working.
  h.frames(3);
  EXPECT_EQ(h.find("PadA"), nullptr);
  EXPECT_EQ(h.find("PadB"), nullptr);
  EXPECT_NEAR(glm::distance(h.find("Walker")->transform().position(), hf::Vec3{20, 0, 0}), 0, 1e-4);
}

TEST_F(Volumes, ForceOBJThrowsOnceHoweverLongThePlayerStays) {
  start(room("{type: ForceOBJ, OBJAction: sounds/knock.wav, OBJPref: Stone, z: 10, y1: 5}", R"(
  - name: Stone
    position: [10, 0, 0]
    components:
      - {type: SphereCollider, radius: 0.2}
      - {type: Rigidbody, useGravity: false, angularDrag: 0}
      - {type: AudioSource, play_on_awake: false}
)"));
  auto* stone = h.find("Stone")->get_component<hf::Rigidbody>();
  enter("Stranger");
  h.frames(5);
  // An exact comparison works here because gravity is off for Stone and nothing has pushed it yet.
  EXPECT_EQ(stone->velocity(), hf::Vec3(0, 0, 0));
  enter("Walker");
  // Twenty steps inside the box: a force applied at each of them would bring the speed to about 4
  // m/s instead of 0.2.
  h.frames(20);
  // 10 N on 1 kg for one 0.02 s step.
  EXPECT_NEAR(stone->velocity().z, 0.2f, 1e-4);
  // Only the direction of the spin is checked; y1 is positive, and zero angular drag keeps the
  // spin from fading.
  EXPECT_GT(stone->angular_velocity().y, 0);
  EXPECT_TRUE(h.find("Stone")->get_component<hf::AudioSource>()->is_playing());
  EXPECT_EQ(h.find("Volume"), nullptr);
}

TEST_F(Volumes, UtilityTriggerRelaysEveryColliderWithoutUsingItselfUp) {
  // Lamp is driven by calls written in the scene, while the listeners below are added in code, so
  // the test covers both ways of hearing the same events.
  start(room(R"({type: Utility.Trigger, onEnter: [{target: Lamp, call: SetActive, arg: true}],
                 onExit: [{target: Lamp, call: SetActive, arg: false}]})"));
  auto& relay = *h.find("Volume")->get_component<game::Utility::Trigger>();
  std::string heard;
  int stays = 0;
  auto entering = relay.onEnter.add_listener([&](hf::Collider* c) { heard += "enter " + c->name() + ";"; });
  auto staying = relay.onStay.add_listener([&](hf::Collider*) { ++stays; });
  auto leaving = relay.onExit.add_listener([&](hf::Collider* c) { heard += "exit " + c->name() + ";"; });
  for (int visit = 0; visit < 2; ++visit) {
    enter("Stranger");
    h.frames(4);
    EXPECT_TRUE(on("Lamp"));
    leave("Stranger");
    h.frames(2);
    EXPECT_FALSE(on("Lamp"));
  }
  EXPECT_EQ(heard, "enter Stranger;exit Stranger;enter Stranger;exit Stranger;");
  // Each visit lasts four steps: the first reports the entry and the other three a stay, so two
  // visits give 6. The move out comes before its step, which reports the exit instead.
  EXPECT_EQ(stays, 6);  // once per step inside, from the step after entering
}

}  // namespace

// The string is the type name that room() gives Blinker.
HF_COMPONENT(EnableCounter, "EnableCounter")

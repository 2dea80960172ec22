// Trigger volumes: enter, stay once per step, exit (also when either side goes away), trigger
// against trigger, several entering in one step, and what the layers and ignore list allow.
#include <cmath>
#include <functional>

#include "physics_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// At the first stay it hears, it destroys what stays and switches off the objects named by
// `alsoOff`, in the middle of the step's deliveries.
struct Shredder : hf::Component {
  std::vector<std::string> alsoOff;
  bool done = false;
  void on_trigger_stay(hf::Collider& other) override {
    if (std::exchange(done, true)) return;
    hf::destroy(other.object());
    for (const std::string& name : alsoOff)
      if (hf::GameObject* o = hf::engine().scene().find_path(name)) o->set_active(false);
  }
  static void describe(hf::Describe<Shredder>& d) { d.field("alsoOff", &Shredder::alsoOff); }
};

// A volume at the origin with a piece of wall poking into it, and two kinematic crates
// waiting outside.
const char* kRoom = R"(
objects:
  - name: Volume
    components:
      - {type: BoxCollider, isTrigger: true, size: [2, 2, 2]}
      - {type: PhysicsListener}
  - name: Wall
    position: [1, 0, 0]
    components: [{type: BoxCollider}]
  - name: Crate
    position: [5, 0, 0]
    components:
      - {type: BoxCollider, size: [0.5, 0.5, 0.5]}
      - {type: Rigidbody, isKinematic: true}
      - {type: PhysicsListener}
  - name: Barrel
    position: [5, 0, 3]
    components:
      - {type: SphereCollider, radius: 0.3}
      - {type: Rigidbody, isKinematic: true}
      - {type: PhysicsListener}
)";

Lines without_stays(Lines lines) {
  std::erase_if(lines, [](const std::string& l) { return l.find(" stay ") != std::string::npos; });
  return lines;
}

class Triggers : public PhysicsTest {
 protected:
  void SetUp() override { start(kRoom); }
  void place(const char* name, hf::Vec3 p) { obj(name).transform().set_position(p); }
};

TEST_F(Triggers, EnterStayAndExitReachBothSidesButLevelGeometryNeverCounts) {
  steps(2);
  EXPECT_EQ(take(), Lines{});  // the wall inside the volume is level geometry
  place("Crate", {0, 0, 0});
  steps(1);
  EXPECT_EQ(take(), (Lines{"Volume enter Crate", "Crate enter Volume"}));
  steps(2);
  EXPECT_EQ(take(), (Lines{"Volume stay Crate", "Crate stay Volume", "Volume stay Crate", "Crate stay Volume"}));
  place("Crate", {5, 0, 0});
  steps(2);
  EXPECT_EQ(take(), (Lines{"Volume exit Crate", "Crate exit Volume"}));
}

TEST_F(Triggers, TwoCollidersEnteringInOneStepEachReport) {
  place("Barrel", {0, 0, 0.5f});
  place("Crate", {0, 0, -0.5f});
  steps(1);
  EXPECT_EQ(without_stays(take()),
            (Lines{"Volume enter Crate", "Crate enter Volume", "Volume enter Barrel", "Barrel enter Volume"}));
}

TEST_F(Triggers, ATriggerSetsOffAnotherTrigger) {
  comp<hf::SphereCollider>("Barrel").set_trigger(true);
  obj("Barrel").get_component<hf::Rigidbody>()->set_enabled(false);  // no body at all
  place("Barrel", {0, 0, 1.2f});
  steps(1);
  EXPECT_EQ(take(), (Lines{"Volume enter Barrel", "Barrel enter Volume"}));
}

TEST_F(Triggers, TheLayerMatrixAndIgnoredPairsKeepVolumesQuiet) {
  obj("Crate").set_layer(9);
  hf::set_layers_collide(0, 9, false);
  hf::ignore_collision(comp<hf::BoxCollider>("Volume"), comp<hf::SphereCollider>("Barrel"));
  place("Crate", {0, 0, 0});
  place("Barrel", {0, 0, 0.5f});
  steps(2);
  EXPECT_EQ(take(), Lines{});
  hf::set_layers_collide(0, 9, true);
  steps(1);
  EXPECT_EQ(take(), (Lines{"Volume enter Crate", "Crate enter Volume"}));
}

TEST_F(PhysicsTest, LeavingByAnyRouteEndsInOneExit) {
  using Leave = std::function<void(hf::GameObject& crate, hf::GameObject& volume)>;
  struct Case {
    const char* what;
    Leave leave;
    Lines heard;
  };
  auto collider_off = [](hf::GameObject& o) { o.get_component<hf::BoxCollider>()->set_enabled(false); };
  const Case cases[] = {
      {"the crate is switched off", [](auto& crate, auto&) { crate.set_active(false); }, {"Volume exit Crate"}},
      {"the crate is destroyed", [](auto& crate, auto&) { hf::destroy(crate); }, {"Volume exit Crate"}},
      {"the crate's collider is disabled", [&](auto& crate, auto&) { collider_off(crate); },
       {"Volume exit Crate", "Crate exit Volume"}},
      {"the volume is switched off", [](auto&, auto& volume) { volume.set_active(false); }, {"Crate exit Volume"}},
      {"the volume is destroyed", [](auto&, auto& volume) { hf::destroy(volume); }, {"Crate exit Volume"}},
      {"the volume's collider is disabled", [&](auto&, auto& volume) { collider_off(volume); },
       {"Volume exit Crate", "Crate exit Volume"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(kRoom);
    obj("Crate").transform().set_position({0, 0, 0});
    steps(2);
    take();
    c.leave(obj("Crate"), obj("Volume"));
    steps(2);
    EXPECT_EQ(without_stays(take()), c.heard);
    steps(2);
    EXPECT_EQ(take(), Lines{});  // and nothing stays behind
  }
}

// Stays are told while the step's pairs are walked: a listener that destroys the other side,
// switches it off before it has heard, and switches off a third body mid-way changes what the
// rest hear, and nothing else.
TEST_F(PhysicsTest, AListenerMayDestroyWhatStaysWhileStaysAreTold) {
  start(R"(
objects:
  - name: Volume
    components:
      - {type: BoxCollider, isTrigger: true, size: [2, 2, 2]}
      - {type: Shredder, alsoOff: [Crate, Bin]}
      - {type: PhysicsListener}
  - name: Crate
    components: [{type: SphereCollider, radius: 0.2}, {type: Rigidbody, isKinematic: true}, {type: PhysicsListener}]
  - name: Barrel
    position: [0.5, 0, 0]
    components: [{type: SphereCollider, radius: 0.2}, {type: Rigidbody, isKinematic: true}, {type: PhysicsListener}]
  - name: Bin
    position: [-0.5, 0, 0]
    components: [{type: SphereCollider, radius: 0.2}, {type: Rigidbody, isKinematic: true}, {type: PhysicsListener}]
)");
  steps(1);
  EXPECT_EQ(without_stays(take()).size(), 6u);  // all three came in
  steps(1);
  EXPECT_EQ(take(), (Lines{"Volume stay Crate", "Volume stay Barrel", "Barrel stay Volume", "Volume exit Crate"}));
  steps(1);
  EXPECT_EQ(take(), (Lines{"Volume exit Bin", "Volume stay Barrel", "Barrel stay Volume"}));
  for (int i = 0; i < 3; ++i) {
    steps(1);
    EXPECT_EQ(take(), (Lines{"Volume stay Barrel", "Barrel stay Volume"}));
  }
}

// A volume under a body is one of its pieces: it never hears the body's own colliders, only
// what comes in from outside.
TEST_F(Triggers, AVolumeCarriedByABodyNeverHearsThatBody) {
  hf::GameObject& crate = obj("Crate");
  hf::GameObject& reach = engine.create_object("Reach");
  reach.transform().set_parent(&crate.transform(), false);
  reach.add_component<hf::SphereCollider>().set_trigger(true);
  reach.get_component<hf::SphereCollider>()->set_radius(1);
  reach.add_component<probe::PhysicsListener>();
  steps(2);
  EXPECT_EQ(take(), Lines{});
  place("Barrel", {5, 0, 0.8f});
  steps(1);
  EXPECT_EQ(take(), (Lines{"Barrel enter Reach", "Reach enter Barrel", "Crate enter Barrel"}));
}

TEST_F(Triggers, AVolumeMovedOntoAStillCrateHearsIt) {
  steps(2);
  place("Volume", {5, 0, 0});  // the crate has not moved since it was made
  steps(1);
  EXPECT_EQ(take(), (Lines{"Volume enter Crate", "Crate enter Volume"}));
}

// The crate's near face is 3.75 m along for the volume's centre: creeping a few centimetres
// a step, the volume meets it and leaves it exactly there, both ways.
TEST_F(Triggers, ACreepingVolumeMeetsAndLeavesACrateWhereTheyTouch) {
  steps(1);
  auto creep = [&](float from, float by, int steps_taken) {
    std::vector<float> heard_at;
    for (int i = 0; i < steps_taken; ++i) {
      float x = from + by * static_cast<float>(i);
      place("Volume", {x, 0, 0});
      steps(1);
      for (const std::string& line : take())
        if (line == "Volume enter Crate" || line == "Volume exit Crate") heard_at.push_back(x);
    }
    return heard_at;
  };
  EXPECT_EQ(creep(3.01f, 0.04f, 30), std::vector<float>{3.01f + 0.04f * 19});  // 3.77, the first past
  EXPECT_EQ(creep(4.21f, -0.04f, 30), std::vector<float>{4.21f - 0.04f * 12});  // 3.73
}

// A round volume creeping 1 cm a step towards a ball or a capsule, standing or lying, meets it
// within a step of where their surfaces touch, and leaves it there on the way back.
TEST_F(PhysicsTest, ARoundVolumeMeetsRoundBodiesWhereTheirSurfacesTouch) {
  struct Case {
    const char* what;
    const char* body;
    float touch;  // the volume's centre when they touch
  };
  const Case cases[] = {
      {"a ball", "{type: SphereCollider, radius: 0.3}", 5 - 1.3f},
      {"a standing capsule", "{type: CapsuleCollider, radius: 0.35, height: 1.8}", 5 - 1.35f},
      {"a capsule lying along the way", "{type: CapsuleCollider, radius: 0.35, height: 1.8, direction: 0}", 5 - 1.9f},
      {"a capsule lifted above the way", "{type: CapsuleCollider, radius: 0.35, height: 1.8, center: [0, 1.5, 0]}",
       5 - std::sqrt(1.35f * 1.35f - 0.95f * 0.95f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(std::string(R"(
objects:
  - name: Volume
    components:
      - {type: SphereCollider, isTrigger: true, radius: 1}
      - {type: PhysicsListener}
  - name: Body
    position: [5, 0, 0]
    components: [)") + c.body + R"(, {type: Rigidbody, isKinematic: true}]
)");
    auto heard_at = [&](float from, float by) {
      for (int i = 0; i < 200; ++i) {
        float x = from + by * static_cast<float>(i);
        obj("Volume").transform().set_position({x, 0, 0});
        steps(1);
        for (const std::string& line : take())
          if (line == "Volume enter Body" || line == "Volume exit Body") return x;
      }
      return 0.0f;
    };
    float met = heard_at(c.touch - 1.005f, 0.01f);
    EXPECT_GE(met, c.touch);
    EXPECT_LT(met, c.touch + 0.01f);
    float left = heard_at(c.touch + 0.505f, -0.01f);
    EXPECT_LE(left, c.touch);
    EXPECT_GT(left, c.touch - 0.01f);
  }
}

// A ball that only the simulation moves falls through the volume: it is heard coming and
// going, never touched, and the volume does not slow it.
TEST_F(PhysicsTest, AFallingBallPassesThroughAVolumeUntouched) {
  start(R"(
objects:
  - name: Volume
    components:
      - {type: BoxCollider, isTrigger: true, size: [2, 1, 2]}
      - {type: PhysicsListener}
  - name: Ball
    position: [0, 3, 0]
    components:
      - {type: SphereCollider, radius: 0.2}
      - {type: Rigidbody, mass: 1}
      - {type: PhysicsListener}
)");
  steps(60);
  std::vector<std::string> heard = take();
  std::erase_if(heard, [](const std::string& l) { return l.find(" stay ") != std::string::npos; });
  EXPECT_EQ(heard, (Lines{"Volume enter Ball", "Ball enter Volume", "Volume exit Ball", "Ball exit Volume"}));
  // Free fall for 1.2 s from 3 m, as if nothing were there.
  EXPECT_NEAR(obj("Ball").transform().position().y, 3 - 0.5f * 9.81f * 1.2f * 1.2f, 0.2f);
}

TEST_F(Triggers, ACharacterControllerSetsVolumesOff) {
  hf::GameObject& walker = engine.create_object("Walker");
  walker.transform().set_position({-4, 0, 0});
  walker.add_component<hf::CharacterController>().set_height(1);
  walker.get_component<hf::CharacterController>()->move({3.5f, 0, 0});
  steps(1);
  EXPECT_EQ(take(), Lines{"Volume enter Walker"});
}

}  // namespace

HF_COMPONENT(Shredder, "Shredder")

// The component lifecycle and its place in the frame.
#include "core_fixture.h"

using probe::Recorder;
using Journal = std::vector<std::string>;

TEST_F(CoreTest, ActiveObjectsWakeAtLoadAndStartBeforeTheirFirstFrame) {
  start(R"(
objects:
  - name: A
    components: [{type: Recorder}]
  - name: B
    active: false
    components: [{type: Recorder}]
)");
  EXPECT_EQ(journal(), (Journal{"A.create", "A.enable"}));
  frames(1);
  EXPECT_EQ(journal(), (Journal{"A.create", "A.enable", "A.start", "A.frame"}));
}

TEST_F(CoreTest, CreationRunsAtFirstActivationEvenWhenDisabled) {
  start(R"(
objects:
  - name: B
    active: false
    components: [{type: Recorder, enabled: false}]
)");
  frames(1);
  EXPECT_TRUE(journal().empty());
  obj("B").set_active(true);
  EXPECT_EQ(journal(), (Journal{"B.create"}));
  frames(2);
  EXPECT_EQ(journal(), (Journal{"B.create"}));  // never started while disabled
  comp<Recorder>("B").set_enabled(true);
  frames(1);
  EXPECT_EQ(journal(), (Journal{"B.create", "B.enable", "B.start", "B.frame"}));
}

TEST_F(CoreTest, SecondActivationDoesNotStartAgain) {
  start("objects: [{name: A, components: [{type: Recorder}]}]");
  frames(1);
  obj("A").set_active(false);
  obj("A").set_active(true);
  obj("A").set_active(true);  // same flag: nothing
  frames(1);
  EXPECT_EQ(journal(), (Journal{"A.create", "A.enable", "A.start", "A.frame", "A.disable",
                                "A.enable", "A.frame"}));
}

// Deactivating an object mid-frame keeps its components out of the rest of that frame.
struct Switcher : hf::Component {
  hf::Ref<hf::GameObject> victim;
  void on_frame() override {
    if (victim) victim->set_active(false);
  }
  static void describe(hf::Describe<Switcher>& d) { d.field("victim", &Switcher::victim); }
};
HF_COMPONENT(Switcher, "Switcher")

TEST_F(CoreTest, DeactivationExcludesFromTheRestOfTheFrame) {
  start(R"(
objects:
  - name: S
    components: [{type: Switcher, victim: V}]
  - name: V
    components: [{type: Recorder}]
)");
  frames(1);
  EXPECT_EQ(comp<Recorder>("V").frames, 0);
  EXPECT_EQ(journal().back(), "V.disable");
}

TEST_F(CoreTest, CopiesWakeInsideTheCopyCallAndStartLater) {
  start(R"(
objects:
  - name: Template
    active: false
    components: [{type: Recorder, label: T}]
    children:
      - name: Child
        components: [{type: Linker, target: Template/Child}]
)");
  frames(1);
  hf::GameObject& t = obj("Template");
  t.set_active(true);  // so that the copy is active too
  journal().clear();
  hf::GameObject* copy = engine.instantiate(t);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Template(Clone)");
  EXPECT_EQ(journal(), (Journal{"T.create", "T.enable"}));
  // The caller sets fields after the copy; start sees them.
  copy->get_component<Recorder>()->label = "C";
  frames(1);
  EXPECT_NE(std::find(journal().begin(), journal().end(), "C.start"), journal().end());
  // A reference inside the copied tree points into the copy; the child keeps its name.
  auto* child_link = copy->find_child("Child")->get_component<probe::Linker>();
  EXPECT_EQ(child_link->target.get(), copy->find_child("Child"));
  // Renamed at run time, the copy is found under its new name.
  copy->set_name("SilkString");
  EXPECT_EQ(engine.find_object("SilkString"), copy);
  EXPECT_EQ(engine.find_object("Template(Clone)"), nullptr);
}

TEST_F(CoreTest, AddedComponentsStartAtTheNextStartPoint) {
  start("objects: [{name: A}]");
  frames(1);
  auto& r = obj("A").add_component<Recorder>();
  EXPECT_EQ(journal(), (Journal{"A.create", "A.enable"}));
  EXPECT_EQ(r.type_name(), "Recorder");
  frames(1);
  EXPECT_EQ(journal(), (Journal{"A.create", "A.enable", "A.start", "A.frame"}));
}

TEST_F(CoreTest, DestroyWaitsForTheEndOfTheFrame) {
  start("objects: [{name: A, components: [{type: Recorder}]}, {name: B}]");
  frames(1);
  hf::Ref<hf::GameObject> a(&obj("A"));
  engine.destroy(*a);
  engine.destroy(*a);  // a second request is harmless
  EXPECT_TRUE(a);      // still usable this frame
  frames(1);
  EXPECT_FALSE(a);
  EXPECT_EQ(journal().back(), "A.destroy");
  // A delayed destroy happens even though its requester is gone.
  hf::Ref<hf::GameObject> b(&obj("B"));
  engine.destroy(*b, 0.5);
  frames(29);
  EXPECT_TRUE(b);
  frames(2);
  EXPECT_FALSE(b);
}

TEST_F(CoreTest, FindsSeeActiveObjectsInSceneOrder) {
  start(R"(
objects:
  - {name: X, tag: Player, active: false}
  - name: P
    children: [{name: X, tag: Player}]
  - {name: X, tag: Player}
)");
  EXPECT_EQ(engine.find_object("X"), obj("P").find_child("X"));
  EXPECT_EQ(engine.find_with_tag("Player"), obj("P").find_child("X"));
  EXPECT_EQ(engine.find_all_with_tag("Player").size(), 2u);
  EXPECT_EQ(engine.find_with_tag("Untagged"), nullptr);
}

TEST_F(CoreTest, SwitchingATreeRecursivelyRunsEachChangedObjectsLifecycleOnce) {
  start(R"(
objects:
  - name: A
    components: [{type: Recorder}]
    children:
      - name: B
        active: false
        components: [{type: Recorder}]
        children: [{name: C, components: [{type: Recorder}]}]
)");
  journal().clear();
  obj("A").set_active_recursively(true);  // wakes what was hidden under an active parent
  EXPECT_EQ(journal(), (Journal{"B.create", "B.enable", "C.create", "C.enable"}));
  journal().clear();
  obj("A").set_active_recursively(true);  // nothing changes: no hook runs
  EXPECT_TRUE(journal().empty());
  obj("A").set_active_recursively(false);
  EXPECT_EQ(journal(), (Journal{"A.disable", "B.disable", "C.disable"}));
  EXPECT_FALSE(obj("A/B/C").active_self());
}

// Scene files, the registry's checks, prefabs and scene changes.
#include "core_fixture.h"

namespace {

// A function-local static holds one log for the whole test process. It outlives the components
// that write to it, so a test can still read it after their scene is gone. It also carries entries
// from one test to the next, so a test that compares the full log has to clear it first.
std::vector<std::string>& switch_log() {
  static std::vector<std::string> log;
  return log;
}

struct SceneSwitch : hf::Component {
  std::vector<std::string>& log = switch_log();
  // Kept as a member so that await_and_report can ask it about cancellation after it has resumed.
  hf::AsyncLoad pending;
  void load_now() {
    hf::load_scene("second");
    log.push_back("after the call");  // the rest of the step still runs on the old scene
  }
  // Runs as far as the co_await, then ends with its scene when the load completes. Its last line
  // would reach the log only if a sequence outlived its scene.
  hf::Sequence load_later() {
    pending = hf::load_async("second");
    co_await pending;
    log.push_back("never: the scene is gone");
  }
  // Gets to its report only when the awaited load does not take the scene away, as when a newer
  // request cancels it.
  hf::Sequence await_and_report() {
    pending = hf::load_async("second");
    co_await pending;
    log.push_back(fmt::format("resumed at frame {}, {}", hf::frame_count(),
                              pending.cancelled() ? "cancelled" : "not cancelled"));
  }
  // One entry for each frame lets a test count how long the old scene ran and see whether a
  // sequence resumed before or after this hook.
  void on_frame() override { log.push_back(fmt::format("frame {}", hf::frame_count())); }
};
HF_COMPONENT(SceneSwitch, "SceneSwitch")

std::vector<hf::SceneError> errors_of(const std::string& yaml) {
  // What build_scene_text returns is dropped, since the error cases need only the list it fills.
  // "t.scene" is the file name those errors must carry.
  std::vector<hf::SceneError> errors;
  hf::build_scene_text(yaml, "t.scene", errors);
  return errors;
}

}  // namespace

TEST_F(CoreTest, FieldsReadEveryKindAndReferencesResolve) {
  start(R"(
objects:
  - name: L
    components:
      - type: Linker
        target: Menu/Item
        recorder: "Menu/Item#Recorder"
        many: [Menu, Menu/Item]
        count: 3
        speed: 2.5
        tint: [1, 0, 0]
        onHit:
          - {target: L, call: Add, pass: true}
          - {target: Menu/Item, call: SetActive, arg: false}
  - name: Menu
    children:
      - name: Item
        components: [{type: Recorder}]
)");
  // L stands before Menu in the text, so its references can resolve only once the objects after it
  // exist.
  auto& l = comp<probe::Linker>("L");
  EXPECT_EQ(l.target.get(), &obj("Menu/Item"));
  EXPECT_EQ(l.recorder.get(), obj("Menu/Item").get_component<probe::Recorder>());
  ASSERT_EQ(l.many.size(), 2u);
  EXPECT_EQ(l.many[0].get(), &obj("Menu"));
  EXPECT_EQ(l.count, 3);
  EXPECT_FLOAT_EQ(l.speed, 2.5f);
  // The scene gives three numbers, and the alpha left out becomes 1.
  EXPECT_EQ(l.tint, hf::Color(1, 0, 0, 1));
  // "pass: true" hands the raised value to Add, so count goes from 3 to 3 + 4 = 7. The second call
  // ignores that value and gives SetActive its own false.
  l.on_hit.raise(4.0f);
  EXPECT_EQ(l.count, 7);
  EXPECT_FALSE(obj("Menu/Item").active_self());
}

TEST(SceneErrors, NameTheFileLineAndField) {
  struct Case {
    const char* yaml;
    // Counted from 1 within the yaml text, so each "\n" before the faulty entry adds one.
    int line;
    const char* message;
  } cases[] = {
      {"objects:\n  - name: A\n    components: [{type: Nope}]\n", 3, "unknown component type 'Nope'"},
      {"objects:\n  - name: A\n    components:\n      - type: Linker\n        sped: 1\n", 5,
       "Linker has no field 'sped'"},
      {"objects:\n  - name: A\n    components:\n      - type: Linker\n        speed: fast\n", 5,
       "A: Linker.speed: expected a number, got 'fast'"},
      {"objects:\n  - name: A\n    components:\n      - type: Linker\n        target: B/C\n", 5,
       "no object 'B/C'"},
      {"objects:\n  - name: A\n    components:\n      - type: Linker\n        target: B/C\n"
       "  - name: B\n    children: [{name: C}, {name: C}]\n",
       5, "'B/C' is ambiguous: more than one object named 'C' under 'B'"},
      {"objects:\n  - name: A\n    colour: red\n", 3, "unknown object key 'colour'"},
      {"objects:\n  - name: A\n    components:\n      - type: Linker\n        onHit: [{target: A, call: Fly}]\n",
       5, "has no operation 'Fly'"},
      {"objects: [\n", 2, ""},
  };
  for (const Case& c : cases) {
    auto errors = errors_of(c.yaml);
    // An assertion that stops the test, because errors[0] below must not be read from an empty
    // list.
    ASSERT_FALSE(errors.empty()) << c.yaml;
    EXPECT_EQ(errors[0].file, "t.scene");
    EXPECT_EQ(errors[0].line, c.line) << c.yaml;
    // The message is matched as a substring. An empty one is found in any text, so the unclosed
    // bracket case checks only the file and the line.
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
  }
}

TEST_F(CoreTest, FamiliesAnswerToEveryMemberName) {
  start("objects: [{name: A, components: [{type: Num-2}, {type: Num-3}]}]");
  // One class is registered under several names: asking by class finds both components in the
  // order written, and each still knows the name it was made with.
  auto nums = obj("A").get_components<probe::Numbered>();
  ASSERT_EQ(nums.size(), 2u);
  EXPECT_EQ(nums[0]->number(), 2);
  EXPECT_EQ(nums[1]->type_name(), "Num-3");
}

TEST_F(CoreTest, PrefabsPlaceTheirTreeWithOverridesAndAdditions) {
  start(R"(
objects:
  - prefab: prefabs/rig.prefab
    name: PlayerRig
    position: [1, 2, 3]
    overrides:
      "#Linker": {count: 9, recorder: "PlayerRig/Body#Recorder"}
      Body: {tag: Hero}
    add:
      Body:
        children: [{name: Eyes}]
)");
  // Override and addition keys are paths from the prefab's root: "#Linker" is a component on the
  // root itself and "Body" is a child. The recorder reference inside the override is instead
  // written from the scene, starting at PlayerRig.
  auto& l = comp<probe::Linker>("PlayerRig");
  EXPECT_EQ(l.target.get(), &obj("PlayerRig/Body"));  // the prefab's own path, from its root
  EXPECT_EQ(l.count, 9);
  EXPECT_NE(l.recorder.get(), nullptr);
  EXPECT_EQ(obj("PlayerRig/Body").tag(), "Hero");
  EXPECT_NE(obj("PlayerRig/Body").find_child("Eyes"), nullptr);
  EXPECT_EQ(obj("PlayerRig").transform().position(), hf::Vec3(1, 2, 3));
}

TEST_F(CoreTest, SynchronousLoadLetsTheCallingStepFinish) {
  ASSERT_TRUE(engine.start_scene("first"));
  frames(1);
  auto& sw = comp<SceneSwitch>("Loader");
  // Called between frames. The request leaves the scene in place, so the component is still alive
  // to write its line after the call.
  sw.load_now();
  EXPECT_EQ(sw.log.back(), "after the call");
  EXPECT_EQ(engine.scene().name(), "first");
  frames(1);  // the frame still runs on the old scene, and the switch comes at its end
  EXPECT_EQ(engine.scene().name(), "second");
}

TEST_F(CoreTest, AsynchronousLoadKeepsTheOldSceneRunningUntilItCompletes) {
  ASSERT_TRUE(engine.start_scene("first"));
  std::vector<std::string> changes;
  engine.scene_changed.push_back([&](const std::string& n) {
    changes.push_back(fmt::format("{} at frame {}", n, hf::frame_count()));
  });
  frames(1);
  // Frame 1 has already written an entry, and earlier tests may have too. The exact comparison
  // below needs an empty log.
  switch_log().clear();
  // This pointer is good only until the scene changes, so the test reads switch_log() afterwards
  // and not sw->log.
  auto* sw = &comp<SceneSwitch>("Loader");
  sw->start_sequence(sw->load_later());
  EXPECT_EQ(engine.scene().name(), "first");
  frames(1);
  // The old scene ran a whole frame more; the new one replaced it at that frame's end.
  EXPECT_EQ(switch_log(), (std::vector<std::string>{"frame 2"}));
  EXPECT_EQ(engine.scene().name(), "second");
  // The callback hears the new name while the count is still 2, the same frame the old scene's
  // on_frame logged.
  EXPECT_EQ(changes, (std::vector<std::string>{"second at frame 2"}));
}

TEST_F(CoreTest, AWaitForALoadThatANewerRequestCancelledResumesAndSaysSo) {
  // The newer request either replaces the scene a frame later or fails and keeps it.
  struct Case {
    std::function<void(hf::Engine&)> newer_request;
    std::string scene_after;
  };
  for (const Case& c : {Case{[](hf::Engine& e) { e.load_scene_async("second"); }, "second"},
                        Case{[](hf::Engine& e) { e.load_scene("broken"); }, "first"}}) {
    // Each pass starts the scene again, since the first case leaves "second" running.
    ASSERT_TRUE(engine.start_scene("first"));
    frames(1);
    switch_log().clear();
    auto* sw = &comp<SceneSwitch>("Loader");
    // The sequence must ask for its load before the newer request is made, or there would be
    // nothing to cancel.
    sw->start_sequence(sw->await_and_report());
    hf::LogCapture quiet;
    c.newer_request(engine);
    // Expected entries are worked out from this frame, so they hold whatever count a pass begins
    // at.
    long requested = hf::frame_count();
    frames(1);
    EXPECT_EQ(switch_log(), (std::vector<std::string>{
                                fmt::format("frame {}", requested + 1),
                                fmt::format("resumed at frame {}, cancelled", requested + 1)}));
    EXPECT_EQ(engine.scene().name(), c.scene_after);
  }
}

TEST_F(CoreTest, ABrokenOrUnknownSceneLeavesTheGameWhereItWas) {
  ASSERT_TRUE(engine.start_scene("first"));
  hf::LogCapture log;
  engine.load_scene("broken");
  frames(1);
  EXPECT_EQ(engine.scene().name(), "first");
  EXPECT_TRUE(log.contains(hf::LogLevel::error, "broken.scene:6: Bad: Linker.speed"));
  // A shape the YAML reader throws on, loaded at once or on the loading thread.
  engine.load_scene("misshapen");
  frames(1);
  EXPECT_EQ(engine.scene().name(), "first");
  EXPECT_TRUE(log.contains(hf::LogLevel::error, "misshapen.scene:4: name: expected text, got (a list)"));
  // Without this the earlier error would satisfy the loop's condition at once, and the
  // asynchronous load would go untested.
  log.clear();
  engine.load_scene_async("misshapen");
  // How many frames the loading thread needs is not fixed, so frames run until the error shows up.
  // The limit of 600 makes a missing error fail the test and not hang it.
  for (int i = 0; i < 600 && !log.contains(hf::LogLevel::error, "misshapen.scene:4"); ++i) frames(1);
  EXPECT_EQ(engine.scene().name(), "first");
  EXPECT_TRUE(log.contains(hf::LogLevel::error, "misshapen.scene:4: name: expected text, got (a list)"));
  engine.load_scene("../first");
  // No frame has run since the request: an unknown name is refused in the call itself.
  EXPECT_TRUE(log.contains(hf::LogLevel::error, "no scene '../first' in the scene index"));
}

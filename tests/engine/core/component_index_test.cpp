// The scene's component lists: finds by type and the frame's passes read them, so they must
// agree with a walk of the scene however the hierarchy changes.
#include "core_fixture.h"
#include "engine/core/transform.h"

using probe::Recorder;

namespace {

// Every Recorder on an active object, by walking the scene in order.
std::vector<Recorder*> walked(hf::Engine& engine) {
  std::vector<Recorder*> out;
  for (auto& r : engine.scene().roots())
    for (Recorder* c : r->get_components_in_children<Recorder>()) out.push_back(c);
  return out;
}

struct Ticks : hf::Component {
  void on_frame() override {}
};
struct TicksLate : Ticks {
  void on_late_frame() override {}
};
struct Quiet : hf::Component {};

static_assert(hf::frame_hooks_of<Quiet>() == 0);
static_assert(hf::frame_hooks_of<Ticks>() == hf::bit(hf::FrameHook::frame));
static_assert(hf::frame_hooks_of<TicksLate>() ==
              (hf::bit(hf::FrameHook::frame) | hf::bit(hf::FrameHook::late_frame)));

}  // namespace

TEST_F(CoreTest, FindsByTypeFollowTheSceneThroughEveryKindOfChange) {
  start(R"(
objects:
  - name: A
    components: [{type: Recorder}]
    children: [{name: A1, components: [{type: Recorder}]}]
  - {name: B, components: [{type: Recorder}, {type: Recorder, enabled: false}]}
  - {name: C, active: false, components: [{type: Recorder}]}
  - {name: D, components: [{type: Recorder}]}
)");
  auto agrees = [&](const char* after) {
    EXPECT_EQ(engine.find_all<Recorder>(), walked(engine)) << after;
    EXPECT_EQ(engine.find_first<Recorder>(), walked(engine).empty() ? nullptr : walked(engine)[0]) << after;
  };
  agrees("load");  // a disabled component is found, one on an inactive object is not
  obj("D").transform().set_parent(&obj("A").transform());
  agrees("a root moved under the first one");
  obj("A/A1").transform().set_parent(nullptr);
  agrees("a child made a root");
  obj("C").set_active(true);
  obj("B").set_active(false);
  agrees("activation");
  engine.create_object("E", &obj("A")).add_component<Recorder>();
  engine.create_object("F").add_component<Recorder>();
  obj("A").add_component<Recorder>();
  agrees("objects and components added");
  engine.destroy(obj("A"));
  frames(1);
  agrees("destroy");
}

TEST_F(CoreTest, FramePassesListOnlyEnabledComponentsThatOverrideTheHook) {
  start(R"(
objects:
  - {name: A, components: [{type: Recorder}, {type: Linker}]}
  - {name: B, components: [{type: Recorder, enabled: false}]}
  - {name: C, active: false, components: [{type: Recorder}]}
)");
  auto& index = engine.scene().components();
  EXPECT_EQ(index.count_with_hook(hf::FrameHook::frame), 1u);  // A's Recorder
  EXPECT_EQ(index.count_with_hook(hf::FrameHook::late_frame), 0u);
  obj("A").add_component<Ticks>();
  obj("A").add_component<Quiet>();
  comp<Recorder>("B").set_enabled(true);
  obj("C").set_active(true);
  EXPECT_EQ(index.count_with_hook(hf::FrameHook::frame), 4u);
  obj("A").set_active(false);
  EXPECT_EQ(index.count_with_hook(hf::FrameHook::frame), 2u);
}

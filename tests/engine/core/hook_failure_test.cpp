// A hook that throws costs its component, not the frame.
#include <stdexcept>

#include "core_fixture.h"

namespace {

// Throws from the one hook its scene field names and does nothing in the others, so each pass of
// the test puts a single hook to the proof.
struct Thrower : hf::Component {
  std::string hook;
  void fail_in(const char* h) {
    if (hook == h) throw std::runtime_error("boom");
  }
  void on_create() override { fail_in("create"); }
  void on_enable() override { fail_in("enable"); }
  void on_start() override { fail_in("start"); }
  void on_frame() override { fail_in("frame"); }
  void on_late_frame() override { fail_in("late_frame"); }
  void on_physics_step() override { fail_in("physics_step"); }
  void on_gui() override { fail_in("gui"); }
  void on_disable() override { fail_in("disable"); }
  void on_destroy() override { fail_in("destroy"); }
  static void describe(hf::Describe<Thrower>& d) { d.field("hook", &Thrower::hook); }
};
HF_COMPONENT(Thrower, "Thrower")

}  // namespace

TEST_F(CoreTest, AThrowingHookIsReportedOnceAndSwitchesItsComponentOff) {
  for (const char* hook : {"create", "enable", "start", "frame", "late_frame", "physics_step",
                           "gui", "disable", "destroy"}) {
    SCOPED_TRACE(hook);
    // A fresh capture for each hook, so the count of one error below belongs to this pass alone.
    hf::LogCapture log;
    // In the format string doubled braces stand for single ones; only the lone pair after "hook:"
    // takes the hook's name.
    start(fmt::format(R"(
objects:
  - name: Holder
    children:
      - name: T
        components: [{{type: Thrower, hook: {}}}, {{type: Recorder, label: Next}}]
  - {{name: Other, components: [{{type: Recorder}}]}}
)",
                      hook));
    frames(3);
    // The reference turns empty once the object is destroyed, which the check of enabled() further
    // down relies on.
    hf::Ref<Thrower> thrower(&comp<Thrower>("Holder/T"));
    std::string h = hook;
    // Plain frames never reach these two hooks, so the test provokes them. Destroying the parent
    // takes T with it.
    if (h == "disable") obj("Holder/T").set_active(false);
    if (h == "destroy") engine.destroy(obj("Holder"));
    // Three more frames would bring further errors if the component were still being called. They
    // also bring the other object's Recorder to 3 + 3 = 6 frames.
    frames(3);
    EXPECT_EQ(log.count(hf::LogLevel::error), 1);
    EXPECT_TRUE(log.contains(hf::LogLevel::error,
                             fmt::format("on_{} of Thrower on 'Holder/T' failed: boom", hook)));
    if (thrower) {
      EXPECT_FALSE(thrower->enabled());
    }
    // The rest of the frame went on, for the same object's other components too.
    EXPECT_EQ(comp<probe::Recorder>("Other").frames, 6);
    EXPECT_NE(std::find(journal().begin(), journal().end(), "Next.frame"), journal().end());
  }
}

// Tearing down what goes: a destroyed object and a replaced scene take one path, and the
// structural changes a disable or destroy hook makes on the way have a defined effect.
#include "core_fixture.h"

using probe::Recorder;
using Journal = std::vector<std::string>;

namespace {

// Does `act` when it is destroyed (or `on_disable_act` when disabled), noting what it saw.
struct Wrecker : hf::Component {
  std::string act;
  std::string on_disable_act;
  void on_start() override { start_sequence(idle()); }
  hf::Sequence idle() {
    for (;;) co_await hf::next_frame();
  }
  void on_disable() override {
    probe::journal().push_back(name() + ".disable");
    perform(on_disable_act);
  }
  void on_destroy() override {
    int running = hf::engine().scheduler().count_running(*this);
    probe::journal().push_back(fmt::format("{}.destroy (sequences {})", name(), running));
    perform(act);
  }
  void perform(const std::string& what) {
    if (what == "litter") {
      // Enough new roots that the scene's list of them has to grow.
      for (int i = 0; i < 40; ++i) hf::engine().create_object("Litter").add_component<Recorder>();
    } else if (what == "leave") {
      transform().set_parent(nullptr);
    } else if (what == "add") {
      for (int i = 0; i < 4; ++i) object().add_component<Recorder>().label = "Added";
    } else if (what == "load") {
      hf::load_scene("first");
    } else if (what == "load_async") {
      hf::load_async("first");
    }
  }
  static void describe(hf::Describe<Wrecker>& d) {
    d.field("act", &Wrecker::act);
    d.field("on_disable", &Wrecker::on_disable_act);
  }
};
HF_COMPONENT(Wrecker, "Wrecker")

class TeardownTest : public CoreTest {
 protected:
  enum class Path { destroy, scene_change };
  // Parent holding W (a Wrecker doing `act`) and a sibling, one frame in, then torn down.
  // Something follows W at every level, so a walk of a list that a hook changed would read
  // past it.
  void tear_down(Path path, const std::string& act) {
    start(fmt::format(R"(
objects:
  - name: Parent
    components: [{{type: Recorder}}]
    children:
      - name: W
        components: [{{type: Wrecker, act: {}}}, {{type: Recorder, label: WR}}]
      - name: Sibling
        components: [{{type: Recorder}}]
  - name: After
    components: [{{type: Recorder}}]
)",
                      act));
    frames(1);
    w = &obj("Parent/W");
    journal().clear();
    if (path == Path::destroy)
      engine.destroy(obj("Parent"));
    else
      engine.load_scene("second");
    frames(1);
  }
  int count(const std::string& entry) const {
    return static_cast<int>(std::count(probe::journal().begin(), probe::journal().end(), entry));
  }
  hf::Ref<hf::GameObject> w;
};

}  // namespace

TEST_F(TeardownTest, DestroyAndSceneChangeDisableEverythingThenDestroyItInSceneOrder) {
  for (Path path : {Path::destroy, Path::scene_change}) {
    tear_down(path, "");
    Journal seen;
    for (auto& e : journal())
      if (e.find(".frame") == std::string::npos && e.rfind("After.", 0) != 0 &&
          e.rfind("Arrived.", 0) != 0)
        seen.push_back(e);
    EXPECT_EQ(seen, (Journal{"Parent.disable", "W.disable", "WR.disable", "Sibling.disable",
                             "Parent.destroy", "W.destroy (sequences 0)", "WR.destroy",
                             "Sibling.destroy"}))
        << (path == Path::destroy ? "destroy" : "scene change");
  }
}

TEST_F(TeardownTest, WhatADestroyHookChangesOnTheWayHasADefinedEffect) {
  struct Case {
    const char* act;
    Path path;
  } cases[] = {
      {"litter", Path::destroy}, {"litter", Path::scene_change}, {"leave", Path::destroy},
      {"leave", Path::scene_change}, {"add", Path::destroy},     {"add", Path::scene_change},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} during {}", c.act, c.path == Path::destroy ? "destroy" : "a scene change"));
    tear_down(c.path, c.act);
    EXPECT_EQ(count("W.destroy (sequences 0)"), 1);
    EXPECT_EQ(count("Sibling.destroy"), 1);
    // An object moved out of what goes still goes; a component added to it never wakes.
    EXPECT_FALSE(w);
    EXPECT_EQ(count("Added.create"), 0);
    // Objects made during a destroy live on in the running scene; made while a scene goes,
    // they go with it without ever waking.
    bool live_scene = c.path == Path::destroy && std::string(c.act) == "litter";
    EXPECT_EQ(count("Litter.create"), live_scene ? 40 : 0);
    EXPECT_EQ(engine.scene().find_path("Litter") != nullptr, live_scene);
  }
}

TEST_F(TeardownTest, ALoadAskedForWhileTheOldSceneGoesIsIgnoredWithOneWarning) {
  struct Case {
    const char* yaml;
  } cases[] = {
      {"objects: [{name: W, components: [{type: Wrecker, on_disable: load}]}]"},
      {"objects: [{name: W, components: [{type: Wrecker, on_disable: load_async}]}]"},
      {"objects: [{name: W, components: [{type: Wrecker, act: load}]}]"},
      {"objects: [{name: W, components: [{type: Wrecker, act: load_async}]}]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaml);
    start(c.yaml);
    frames(1);
    hf::LogCapture log;
    engine.load_scene("second");
    frames(3);
    EXPECT_EQ(engine.scene().name(), "second");
    EXPECT_EQ(log.count(hf::LogLevel::warning), 1);
    EXPECT_TRUE(log.contains(hf::LogLevel::warning, "ignored"));
  }
}

#pragma once
// A headless run of one scene written as YAML text, with the stand-in scenes the exits,
// the death scene and the endings lead to, and the screen fade reset to a clear screen.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <memory>
#include <string>

#include "support/harness.h"
#include "world/fade_in_out.h"

class SceneRun : public ::testing::Test {
 protected:
  SceneRun() : game(options()) {
    game::FadeInOut::alpha = 0;
    game::FadeInOut::fadeDir = -1;
    game::FadeInOut::fadeSpeed = 0.5f;
    auto watch = std::make_unique<UnloadWatch>();
    unload_watch = watch.get();
    game.engine().add_system(std::move(watch));
  }
  ~SceneRun() override { unload_watch->before = nullptr; }
  // Called once, as the running scene is about to be replaced, while its objects still stand.
  struct UnloadWatch : hf::EngineSystem {
    std::function<void()> before;
    void scene_unloading(hf::Scene&) override {
      auto f = std::move(before);
      before = nullptr;
      if (f) f();
    }
  };
  void before_unload(std::function<void()> f) { unload_watch->before = std::move(f); }
  static hf::testing::Harness::Options options() {
    hf::testing::Harness::Options o;
    o.content_dir = std::string(HF_TEST_FIXTURES) + "/flow_endings";
    return o;
  }

  void start(const std::string& yaml) {
    game.start_text(yaml);
    started = game.now();
  }
  // Seconds since the scene started.
  double elapsed() const { return game.now() - started; }
  void run_to(double seconds_after_start) { game.run(started + seconds_after_start - game.now()); }
  // Seconds after the start at which `scene` replaced the test scene, if it did.
  std::optional<double> loaded(const std::string& scene) const {
    for (auto& [t, name] : game.scene_log())
      if (name == scene && t > started) return t - started;
    return std::nullopt;
  }
  // Runs until `condition` holds (checked after every frame); the seconds since the start.
  std::optional<double> run_until(const std::function<bool()>& condition, double max_seconds) {
    while (elapsed() < max_seconds) {
      game.frames(1);
      if (condition()) return elapsed();
    }
    return std::nullopt;
  }
  bool active(const std::string& path) const {
    hf::GameObject* o = game.find(path);
    return o && o->active_in_hierarchy();
  }
  bool exists(const std::string& path) const { return game.find(path) != nullptr; }
  int key(const char* name) { return game.prefs().get_int(name); }

  // Frames add a little to every wait: a start runs in the first frame, a synchronous load
  // at the end of the frame it was asked for, an asynchronous one a frame later.
  static constexpr double frame = 1.0 / 60.0;

  hf::testing::Harness game;
  UnloadWatch* unload_watch = nullptr;
  double started = 0;
};

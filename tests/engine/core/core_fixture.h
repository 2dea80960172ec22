#pragma once
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_builder.h"
#include "probes.h"

// An engine at a fixed 1/60 s frame with a scene built from YAML text.
class CoreTest : public ::testing::Test {
 protected:
  CoreTest() : engine(options()) { probe::journal().clear(); }
  static hf::Engine::Options options() {
    hf::Engine::Options o;
    o.content_dir = std::string(HF_TEST_FIXTURES) + "/core";
    return o;
  }
  void start(const std::string& yaml) {
    std::vector<hf::SceneError> errors;
    auto scene = hf::build_scene_text(yaml, "test", errors);
    for (auto& e : errors) ADD_FAILURE() << e.text();
    engine.start_scene(std::move(scene));
  }
  hf::GameObject& obj(const std::string& path) {
    hf::GameObject* o = engine.scene().find_path(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  template <class T>
  T& comp(const std::string& path) {
    return *obj(path).get_component<T>();
  }
  std::vector<std::string>& journal() { return probe::journal(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step_frame();
  }
  hf::Engine engine;
};

#pragma once
// Scenes written as YAML text inside a test, and the objects in them found by path. Header
// only, so engine tests (which link no game code) use it as well as the game's.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_builder.h"

namespace hf::test {

// Builds a scene from YAML; every fault in the text fails the test that wrote it.
inline std::unique_ptr<Scene> scene_from_text(const std::string& yaml, const std::string& name = "test") {
  std::vector<SceneError> errors;
  auto scene = build_scene_text(yaml, name, errors);
  for (auto& e : errors) ADD_FAILURE() << e.text();
  return scene;
}

inline GameObject& object_at(const Scene& scene, const std::string& path) {
  GameObject* o = scene.find_path(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

template <class T>
T& component_at(const Scene& scene, const std::string& path) {
  T* c = object_at(scene, path).get_component<T>();
  if (!c) throw std::runtime_error("no such component on " + path);
  return *c;
}

// A test with an engine at a fixed 1/60 s frame running a scene written in the test.
class SceneTest : public ::testing::Test {
 protected:
  explicit SceneTest(Engine::Options options = {}) : engine(std::move(options)) {}

  void start(const std::string& yaml, const std::string& name = "test") {
    engine.start_scene(scene_from_text(yaml, name));
  }
  GameObject& obj(const std::string& path) { return object_at(engine.scene(), path); }
  template <class T>
  T& comp(const std::string& path) {
    return component_at<T>(engine.scene(), path);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step_frame();
  }
  // The engine's options with content read from a folder of tests/fixtures.
  static Engine::Options fixture_content(const std::string& folder) {
    Engine::Options o;
    o.content_dir = std::string(HF_TEST_FIXTURES) + "/" + folder;
    return o;
  }

  Engine engine;
};

}  // namespace hf::test

#pragma once
// An engine at a fixed 1/60 s frame, a fresh preference store in memory, and a scene built
// from YAML text.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_builder.h"
#include "engine/prefs/pref_store.h"

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() { hf::set_current_prefs(&store); }
  ~SettingsTest() override { hf::set_current_prefs(nullptr); }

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
    T* c = obj(path).get_component<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
  }
  bool active(const std::string& path) { return obj(path).active_self(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step_frame();
  }

  hf::PrefStore store;
  hf::Engine engine;
};

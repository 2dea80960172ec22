#pragma once
// The game's runtime headless (fixed 1/60 s frame, a fresh preference file), a scene built
// from YAML text, and the screen and quality settings back at their start-up values.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "support/harness.h"
#include "support/scene_text.h"

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    hf::Screen::reset();
    hf::Quality::reset();
  }
  ~SettingsTest() override {
    hf::Screen::reset();
    hf::Quality::reset();
  }

  void start(const std::string& yaml) { harness.start_text(yaml); }
  hf::GameObject& obj(const std::string& path) { return hf::test::object_at(harness.engine().scene(), path); }
  template <class T>
  T& comp(const std::string& path) {
    return hf::test::component_at<T>(harness.engine().scene(), path);
  }
  bool active(const std::string& path) { return obj(path).active_self(); }
  void frames(int n) { harness.frames(n); }

  hf::testing::Harness harness;
  hf::PrefStore& store = harness.prefs();
};

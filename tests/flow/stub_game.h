#pragma once
// Flow components in small scenes written in the tests. Every scene the game's code loads
// exists as an empty scene in a content folder of the test's own, so a test sees which
// scene came next and when, without the real scenes' contents.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "flow/scene_names.h"
#include "support/harness.h"
#include "world/fade_in_out.h"

namespace flow_test {

// A content folder holding an empty scene for every name the code loads, and "test".
struct StubContent {
  std::filesystem::path dir;
  StubContent() {
    char tmpl[] = "/tmp/hushfall-flow-XXXXXX";
    dir = mkdtemp(tmpl);
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream index(dir / "scenes" / "index.yaml");
    index << "scenes:\n  - test\n";
    std::ofstream(dir / "scenes" / "test.scene") << "objects: []\n";
    for (std::string_view name : game::scene_names_loaded_by_code()) {
      index << "  - \"" << name << "\"\n";
      std::ofstream(dir / "scenes" / (std::string(name) + ".scene")) << "objects: []\n";
    }
  }
  ~StubContent() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

inline hf::testing::Harness::Options stub_options(const StubContent& content) {
  hf::testing::Harness::Options o;
  o.content_dir = content.dir;
  return o;
}

// One run of the game on the stub content, beginning from a clear screen at rest (the fade
// is shared by the whole process).
struct StubGame {
  StubGame() {
    game::FadeInOut::alpha = 0;
    game::FadeInOut::fadeDir = -1;
    game::FadeInOut::fadeSpeed = 0.3f;
  }

  // Frames add a little to every wait: a start runs in the first frame, a synchronous load
  // at the end of the frame it was asked for, an asynchronous one a frame later.
  static constexpr double frame = 1.0 / 60.0;

  hf::GameObject& obj(const std::string& path) {
    hf::GameObject* o = game.find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  // The time of the latest scene change.
  double last_change() const { return game.scene_log().back().first; }

  StubContent content;
  hf::testing::Harness game{stub_options(content)};
};

class StubFlowTest : public ::testing::Test, public StubGame {};

constexpr double frame = StubGame::frame;

}  // namespace flow_test

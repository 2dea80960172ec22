#pragma once
// A physics world with the first-person player in it, at a fixed 1/60 s frame: a floor, the
// body (capsule 1.8 m, radius 0.35, its origin at the feet) and the view it carries, plus
// whatever a test adds. Input is fed right after each frame's input boundary, as a window
// would feed it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_builder.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "support/scene_text.h"

namespace fps_test {

// The body and its view; `extra` is more scene objects, as YAML list items.
inline std::string player_scene(const std::string& extra = "", const std::string& body_extra = "") {
  return R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [60, 1, 60]}]
  - name: Player
    tag: Player
    components:
      - {type: CharacterController, radius: 0.35, height: 1.8, center: [0, 0.9, 0]}
      - {type: PlayerEventHandler}
      - {type: FirstPersonController, view: View}
      - {type: FirstPersonLook, view: View}
)" + body_extra +
         R"(
  - name: View
)" + extra;
}

class InputFeed final : public hf::EngineSystem {
 public:
  explicit InputFeed(hf::Input& input) : input_(input) {}
  void begin_frame() override {
    input_.begin_frame();
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& f : due) f(input_);
  }
  std::vector<std::function<void(hf::Input&)>> pending_;

 private:
  hf::Input& input_;
};

class FpsWorld {
 public:
  explicit FpsWorld(const std::string& yaml) : engine_(options()) {
    hf::set_current_input(&input_);
    feed_ = static_cast<InputFeed*>(&engine_.add_system(std::make_unique<InputFeed>(input_)));
    engine_.add_system(std::make_unique<hf::PhysicsSystem>());
    engine_.start_scene(hf::test::scene_from_text(yaml));
  }
  ~FpsWorld() { hf::set_current_input(nullptr); }

  static hf::Engine::Options options() {
    hf::Engine::Options o;
    o.content_dir = HF_TEST_FIXTURES;
    return o;
  }

  hf::Engine& engine() { return engine_; }
  hf::Input& input() { return input_; }
  // Runs `f` on the input at the start of the next frame.
  void next_frame_input(std::function<void(hf::Input&)> f) { feed_->pending_.push_back(std::move(f)); }
  void hold(hf::KeyCode key) {
    next_frame_input([key](hf::Input& in) { in.press_key(key); });
  }
  void let_go(hf::KeyCode key) {
    next_frame_input([key](hf::Input& in) { in.release_key(key); });
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.step_frame();
  }
  void run(double seconds) { engine_.run_for(seconds); }

  hf::GameObject& obj(const std::string& path) { return hf::test::object_at(engine_.scene(), path); }
  template <class T>
  T& comp(const std::string& path) {
    return hf::test::component_at<T>(engine_.scene(), path);
  }
  hf::Vec3 position(const std::string& path) { return obj(path).transform().position(); }

 private:
  hf::Input input_;
  hf::Engine engine_;
  InputFeed* feed_ = nullptr;
};

}  // namespace fps_test

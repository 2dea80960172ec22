#pragma once
// An engine at a fixed 1/60 s frame with the renderer's system (headless unless a test
// gives it a window), physics for picking, input fed by the test, and a scene from YAML.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_builder.h"
#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/render/quality.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "support/scene_text.h"
#include "x_display.h"

namespace hf::test {

class RenderTest : public SceneTest {
 protected:
  RenderTest() : SceneTest(fixture_content("render")) {
    Quality::reset();
    Screen::reset();
    set_current_input(&input);
  }
  ~RenderTest() override { set_current_input(nullptr); }

  static std::string fixtures() { return std::string(HF_TEST_FIXTURES) + "/render"; }

  // Adds the frame's systems: input first, then physics, then the renderer.
  RenderSystem& add_systems(std::unique_ptr<RenderSystem> renderer = std::make_unique<RenderSystem>()) {
    engine.add_system(std::make_unique<InputFrame>(input, pending_input_));
    engine.add_system(std::make_unique<PhysicsSystem>());
    return static_cast<RenderSystem&>(engine.add_system(std::move(renderer)));
  }

  // Adds the frame's systems with a real window of `size` for the renderer (on a private Xvfb
  // when there is no display), or skips the test when no window can be had.
  void add_systems_with_window(glm::ivec2 size, RenderSystem*& renderer) {
    std::string why_not;
    if (!ensure_x_display(why_not)) GTEST_SKIP() << why_not;
    auto window = std::make_unique<Window>();
    std::string error;
    ASSERT_TRUE(window->open(size, false, error)) << error;
    renderer = &add_systems(std::make_unique<RenderSystem>(std::move(window)));
  }

  // Runs one frame in which `feed` reaches the input right after the frame's input step, as a
  // window's events would.
  void frame_with(std::function<void(Input&)> feed) {
    pending_input_ = std::move(feed);
    engine.step_frame();
  }
  // Mouse button 0 goes down at `at` in one frame and up in the next.
  void click_at(Vec2 at) {
    frame_with([at](Input& in) {
      in.move_pointer(at);
      in.press_mouse_button(0);
    });
    frame_with([](Input& in) { in.release_mouse_button(0); });
  }

  Input input;

 private:
  struct InputFrame final : EngineSystem {
    InputFrame(Input& i, std::function<void(Input&)>& p) : in(i), pending(p) {}
    void begin_frame() override {
      in.begin_frame();
      if (pending) std::exchange(pending, nullptr)(in);
    }
    Input& in;
    std::function<void(Input&)>& pending;
  };
  std::function<void(Input&)> pending_input_;
};

}  // namespace hf::test

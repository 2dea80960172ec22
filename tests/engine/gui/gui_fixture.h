#pragma once
// An engine at a fixed frame time with the GUI system, fed by an Input the test drives, on
// an 800×600 screen. Pointer helpers take GUI coordinates (from the top left).
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/scene_builder.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_system.h"
#include "engine/input/input.h"
#include "support/scene_text.h"

// Runs whatever the test hands it in its on_gui; "Hit" notes the object's name in a journal.
struct GuiProbe : hf::Component {
  std::function<void()> draw;
  void on_gui() override {
    if (draw) draw();
  }
  void Hit() { journal().push_back(name()); }
  static std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
  }
  static void describe(hf::Describe<GuiProbe>& d) { d.op("Hit", &GuiProbe::Hit); }
};

class GuiTest : public hf::test::SceneTest {
 protected:
  static constexpr int kWidth = 800, kHeight = 600;

  GuiTest() {
    hf::set_current_input(&input);
    input.set_screen_size(kWidth, kHeight);
    engine.add_system(std::make_unique<InputFrame>(*this));
    engine.add_system(std::make_unique<hf::GuiSystem>());
    GuiProbe::journal().clear();
  }
  ~GuiTest() override { hf::set_current_input(nullptr); }

  void frame() { engine.step_frame(); }

  hf::Vec2 to_input(hf::Vec2 gui) { return {gui.x, float(kHeight) - gui.y}; }
  // Runs a frame in which `feed` reaches the input, as a backend's events do: after the
  // frame boundary, before anything reads it.
  void frame_with(std::function<void(hf::Input&)> feed) {
    pending_ = std::move(feed);
    frame();
  }
  void mouse_move(hf::Vec2 at) {
    frame_with([=, this](hf::Input& in) { in.move_pointer(to_input(at)); });
  }
  void mouse_press(hf::Vec2 at) {
    frame_with([=, this](hf::Input& in) {
      in.move_pointer(to_input(at));
      in.press_mouse_button(0);
    });
  }
  void mouse_release(hf::Vec2 at) {
    frame_with([=, this](hf::Input& in) {
      in.move_pointer(to_input(at));
      in.release_mouse_button(0);
    });
  }
  void mouse_click(hf::Vec2 at) {
    mouse_press(at);
    mouse_release(at);
  }
  void touch_down(hf::Vec2 at, std::int64_t finger = 7) {
    frame_with([=, this](hf::Input& in) { in.begin_touch(finger, to_input(at)); });
  }
  void touch_up(hf::Vec2 at, std::int64_t finger = 7) {
    frame_with([=, this](hf::Input& in) {
      in.move_touch(finger, to_input(at));
      in.end_touch(finger);
    });
  }
  void touch_cancel(std::int64_t finger = 7) {
    frame_with([=](hf::Input& in) { in.cancel_touch(finger); });
  }

  hf::Input input;

 private:
  // The input's frame boundary, as the runtime does first thing in a frame, then what the
  // test feeds in.
  struct InputFrame final : hf::EngineSystem {
    explicit InputFrame(GuiTest& t) : test(t) {}
    void begin_frame() override {
      test.input.begin_frame();
      if (test.pending_) std::exchange(test.pending_, nullptr)(test.input);
    }
    GuiTest& test;
  };
  std::function<void(hf::Input&)> pending_;
};

// A scene of `n` probe objects P0..Pn-1, in that order.
std::string probe_scene(int n);

// The window's mouse motion: only a held mouse turns the view, and the warps around taking
// hold, letting go and the focus changing never do.
#include <SDL.h>

#include "render_fixture.h"

namespace hf::test {
namespace {

class WindowMotion : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why_not;
    if (!ensure_x_display(why_not)) GTEST_SKIP() << why_not;
    std::string error;
    ASSERT_TRUE(window.open({320, 240}, false, error)) << error;
  }

  // One frame's events: the motion given (and whatever the window made itself), then the
  // "Mouse X" axis they moved.
  float pump_with(std::vector<SDL_Event> events) {
    in.begin_frame();
    for (SDL_Event& e : events) SDL_PushEvent(&e);
    window.pump_events(in);
    return in.axis("Mouse X");
  }
  static SDL_Event motion(int xrel) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 160;
    e.motion.y = 120;
    e.motion.xrel = xrel;
    return e;
  }
  static SDL_Event focus(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }

  Window window;
  Input in;
};

TEST_F(WindowMotion, OnlyAHeldMouseTurnsAndNeverWithTheWarpOfAChange) {
  EXPECT_EQ(pump_with({motion(40)}), 0) << "a free pointer points";
  window.set_mouse_captured(true);
  EXPECT_EQ(pump_with({motion(400)}), 0) << "the jump of taking hold";
  EXPECT_EQ(pump_with({motion(400)}), 0) << "the jump may come a frame late";
  EXPECT_FLOAT_EQ(pump_with({motion(40)}), 40 * Input::mouse_axis_per_pixel);

  EXPECT_EQ(pump_with({focus(SDL_WINDOWEVENT_FOCUS_LOST), motion(300)}), 0);
  EXPECT_EQ(pump_with({focus(SDL_WINDOWEVENT_FOCUS_GAINED), motion(300)}), 0);
  EXPECT_EQ(pump_with({motion(300)}), 0);
  EXPECT_FLOAT_EQ(pump_with({motion(-20)}), -20 * Input::mouse_axis_per_pixel);

  // Letting go (the inspector opening) warps the pointer back to the centre.
  window.set_mouse_captured(false);
  for (int frame = 0; frame < 4; ++frame) EXPECT_EQ(pump_with({motion(-500)}), 0) << frame;
}

}  // namespace
}  // namespace hf::test

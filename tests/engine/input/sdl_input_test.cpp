/*
 * Feeds hand-built SDL events to feed_sdl_event and reads the outcome from Input. Keys are matched
 * by scancode, heights are flipped because SDL measures down from the top and Input up from the
 * bottom, and finger positions are scaled from fractions of the window to the screen size. The
 * return value tells the caller whether to carry on: SDL_QUIT gives false.
 */
#include "engine/input/sdl_input.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

SDL_Event key_event(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
  // SDL_Event is a union, so it is zeroed first and the fields not set here read as 0.
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = scancode;
  e.key.repeat = repeat;
  return e;
}

TEST(SdlInput, KeysArriveByTheirPlaceOnTheKeyboard) {
  struct Case {
    SDL_Scancode scancode;
    KeyCode key;
  } cases[] = {
      {SDL_SCANCODE_E, 'e'},           {SDL_SCANCODE_1, '1'},
      {SDL_SCANCODE_0, '0'},           {SDL_SCANCODE_ESCAPE, key_escape},
      {SDL_SCANCODE_AC_BACK, key_escape}, {SDL_SCANCODE_MENU, key_menu},
      {SDL_SCANCODE_LSHIFT, key_left_shift}, {SDL_SCANCODE_F12, key_f1 + 11},
      {SDL_SCANCODE_KP_5, key_keypad_0 + 5}, {SDL_SCANCODE_RETURN, key_return},
  };
  for (auto& c : cases) EXPECT_EQ(key_from_sdl_scancode(c.scancode), c.key) << c.scancode;
  // A key with no code of its own gives an empty result.
  EXPECT_FALSE(key_from_sdl_scancode(SDL_SCANCODE_VOLUMEUP));

  Input in;
  EXPECT_TRUE(feed_sdl_event(in, key_event(SDL_KEYDOWN, SDL_SCANCODE_W)));
  in.begin_frame();
  // The key is let go in a later frame than its press, so the release shows at once. If the repeat
  // were taken for a press, w would read held again.
  in.release_key('w');
  feed_sdl_event(in, key_event(SDL_KEYDOWN, SDL_SCANCODE_W, 1));  // a typing repeat is no press
  EXPECT_FALSE(in.key_held('w'));
  feed_sdl_event(in, key_event(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));
  EXPECT_TRUE(in.back_or_menu());
}

TEST(SdlInput, PointerAndTouchesArriveWithTheOriginAtTheBottomLeft) {
  Input in;
  // The flip needs the height: 100 from the top becomes 600 - 100 = 500.
  in.set_screen_size(800, 600);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 10;
  e.motion.y = 100;
  e.motion.xrel = 3;
  e.motion.yrel = 4;  // down the window
  feed_sdl_event(in, e);
  EXPECT_EQ(in.pointer_position(), Vec2(10, 500));
  EXPECT_FLOAT_EQ(in.axis("Mouse Y"), -4 * Input::mouse_axis_per_pixel);

  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.x = 20;
  e.button.y = 0;
  feed_sdl_event(in, e);
  EXPECT_TRUE(in.button_down("Fire2"));
  // A button event carries a position too and moves the pointer there; y 0, the top edge, becomes
  // 600.
  EXPECT_EQ(in.pointer_position(), Vec2(20, 600));

  e = {};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = 1;
  feed_sdl_event(in, e);
  EXPECT_FLOAT_EQ(in.axis("Mouse ScrollWheel"), Input::scroll_axis_per_notch);

  e = {};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 42;
  e.tfinger.x = 0.25f;
  e.tfinger.y = 0.25f;
  feed_sdl_event(in, e);
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touch(0).finger_id, 42);
  // 0.25 of 800 is 200 across; 0.25 down from the top leaves 0.75 of 600, which is 450.
  EXPECT_EQ(in.touch(0).position, Vec2(200, 450));

  // Made-up events are skipped: each device is fed once, as itself.
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  // SDL gives this id to mouse events it makes from touches, and SDL_MOUSE_TOUCHID to touches it
  // makes from the mouse.
  e.button.which = SDL_TOUCH_MOUSEID;
  e.button.button = SDL_BUTTON_LEFT;
  feed_sdl_event(in, e);
  EXPECT_FALSE(in.mouse_button_held(0));
  e = {};
  e.type = SDL_FINGERDOWN;
  e.tfinger.touchId = SDL_MOUSE_TOUCHID;
  e.tfinger.fingerId = 7;
  feed_sdl_event(in, e);
  EXPECT_EQ(in.touch_count(), 1);
}

TEST(SdlInput, LosingTheFocusLetsGoOfEverything) {
  Input in;
  in.press_key('w');
  in.press_mouse_button(0);
  in.begin_touch(1, {1, 1});
  // Puts the presses in an earlier frame. Without it the releases would wait for the next frame
  // and the up checks below would fail.
  in.begin_frame();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_TRUE(feed_sdl_event(in, e));
  EXPECT_TRUE(in.key_up('w'));
  EXPECT_TRUE(in.mouse_button_up(0));
  // Cancelled and not ended, so a game can tell a lost touch from a finger that was lifted.
  EXPECT_EQ(in.touch(0).phase, TouchPhase::cancelled);

  e.type = SDL_QUIT;
  EXPECT_FALSE(feed_sdl_event(in, e));
}

}  // namespace
}  // namespace hf

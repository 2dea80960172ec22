/*
 * Pins how Input turns presses, releases, pointer movement and touches into what game code reads
 * during a frame. Events are fed and can be queried at once; begin_frame then starts the next
 * frame, dropping one-frame edges and movement while held keys, the pointer position and axes set
 * by a script carry over. A press and release that fall within one frame are spread over two, so
 * that both can be seen. The last test covers the shared input() and how it is switched to a
 * running game's Input.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace hf {
namespace {

// The three answers for one key or button in one frame, compared together so that a wrong held or
// up state shows even when down is right.
struct Edges {
  bool down, held, up;
  bool operator==(const Edges&) const = default;
};

Edges key(const Input& in, KeyCode k) { return {in.key_down(k), in.key_held(k), in.key_up(k)}; }
Edges button(const Input& in, const char* name) { return {in.button_down(name), in.button_held(name), in.button_up(name)}; }

TEST(Input, AKeyGoesDownForOneFrameIsHeldAndGoesUpForOneFrame) {
  Input in;
  in.press_key('e');
  EXPECT_EQ(key(in, 'e'), (Edges{true, true, false}));
  EXPECT_TRUE(in.key_down("e"));
  in.begin_frame();
  EXPECT_EQ(key(in, 'e'), (Edges{false, true, false}));
  in.press_key('e');  // a second press while held is no new edge
  EXPECT_EQ(key(in, 'e'), (Edges{false, true, false}));
  in.release_key('e');
  EXPECT_EQ(key(in, 'e'), (Edges{false, false, true}));
  in.begin_frame();
  EXPECT_EQ(key(in, 'e'), (Edges{false, false, false}));
}

TEST(Input, ATapWithinOneFrameIsSeenDownThenUp) {
  Input in;
  in.press_key(key_space);
  in.release_key(key_space);
  // The release has already been fed but is kept back until begin_frame. Until then the key reads
  // as held, so code that polls once a frame cannot miss a quick tap.
  EXPECT_EQ(key(in, key_space), (Edges{true, true, false}));
  in.begin_frame();
  EXPECT_EQ(key(in, key_space), (Edges{false, false, true}));
  in.begin_frame();
  EXPECT_EQ(key(in, key_space), (Edges{false, false, false}));
}

TEST(Input, UnknownKeyAndButtonNamesReadFalseAndAreReportedOnce) {
  Input in;
  LogCapture log;
  EXPECT_FALSE(in.key_held("shift"));
  EXPECT_FALSE(in.key_down("shift"));
  EXPECT_FALSE(in.button_down("Fire9"));
  // Three failed queries give two errors: "shift" is asked for twice but reported once, and
  // "Fire9" adds the other.
  EXPECT_EQ(log.count(LogLevel::error), 2);
  EXPECT_TRUE(log.contains(LogLevel::error, "\"shift\""));
  EXPECT_FALSE(Input::is_button("Fire9"));
  EXPECT_TRUE(Input::is_button("Fire1"));
}

TEST(Input, MovementAxesFollowTheKeys) {
  // Opposite keys cancel, so a with d gives 0. Two keys for the same direction do not add up: a
  // with the left arrow gives -1, not -2.
  struct Case {
    std::vector<KeyCode> held;
    float horizontal, vertical;
  } cases[] = {
      {{}, 0, 0},
      {{'d'}, 1, 0},
      {{key_left_arrow}, -1, 0},
      {{'a', 'd'}, 0, 0},
      {{'a', key_left_arrow}, -1, 0},
      {{'w', key_right_arrow}, 1, 1},
      {{key_down_arrow}, 0, -1},
  };
  for (auto& c : cases) {
    Input in;
    for (KeyCode k : c.held) in.press_key(k);
    // Moves past the frame of the press, so the axes are shown to follow held keys and not just
    // the down edge.
    in.begin_frame();
    EXPECT_EQ(in.axis("Horizontal"), c.horizontal);
    EXPECT_EQ(in.axis("Vertical"), c.vertical);
  }
}

TEST(Input, MouseAxesAreThisFramesRawMovement) {
  Input in;
  in.move_pointer({100, 100});
  // Ends the frame of the first move, so that getting to (100, 100) does not count as movement
  // below.
  in.begin_frame();
  in.move_pointer({110, 95});
  in.move_pointer({120, 100}, {4, 0});  // a captured pointer: its own motion, not the jump
  in.scroll(2);
  // The first move adds 10 across and -5 up. The second jumps by (10, 5) but states its own motion
  // of (4, 0), and that is what counts, giving 14 and -5 in all.
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), (10 + 4) * Input::mouse_axis_per_pixel);
  EXPECT_FLOAT_EQ(in.axis("Mouse Y"), -5 * Input::mouse_axis_per_pixel);
  EXPECT_FLOAT_EQ(in.axis("Mouse ScrollWheel"), 2 * Input::scroll_axis_per_notch);
  // pointer_delta goes by position instead: from (100, 100) at the start of the frame to (120,
  // 100) now, whatever motion was stated on the way.
  EXPECT_EQ(in.pointer_delta(), Vec2(20, 0));
  in.begin_frame();
  EXPECT_EQ(in.axis("Mouse X"), 0);
  EXPECT_EQ(in.axis("Mouse ScrollWheel"), 0);
  EXPECT_EQ(in.pointer_position(), Vec2(120, 100));
}

TEST(Input, AnAxisSetByAScriptHoldsUntilSetAgain) {
  Input in;
  in.set_axis("Mouse X", 0.5f);
  in.set_axis("Throttle", 0.25f);
  in.press_key('a');
  // Goes against the held a key, which alone would give -1. The set value wins in every frame of
  // the loop.
  in.set_axis("Horizontal", 1);
  for (int frame = 0; frame < 3; ++frame) {
    in.begin_frame();
    EXPECT_EQ(in.axis("Mouse X"), 0.5f);
    EXPECT_EQ(in.axis("Throttle"), 0.25f);
    EXPECT_EQ(in.axis("Horizontal"), 1);
  }
  in.set_axis("Mouse X", 0);
  EXPECT_EQ(in.axis("Mouse X"), 0);
  // A name that was never set and has no source of its own reads 0.
  EXPECT_EQ(in.axis("Nothing"), 0);
}

// Fire1 is fed by mouse button 0 and by left ctrl. Its edges come from the two taken together: the
// second press is no new down, and letting go of the mouse is no up while ctrl is still held.
TEST(Input, NamedButtonsGoDownWithTheFirstSourceAndUpWithTheLast) {
  Input in;
  in.press_mouse_button(0);
  EXPECT_EQ(button(in, "Fire1"), (Edges{true, true, false}));
  in.begin_frame();
  in.press_key(key_left_ctrl);  // the second source of a held button
  EXPECT_EQ(button(in, "Fire1"), (Edges{false, true, false}));
  in.begin_frame();
  in.release_mouse_button(0);
  EXPECT_EQ(button(in, "Fire1"), (Edges{false, true, false}));
  in.begin_frame();
  in.release_key(key_left_ctrl);
  EXPECT_EQ(button(in, "Fire1"), (Edges{false, false, true}));

  in.press_mouse_button(1);
  in.press_mouse_button(2);
  in.press_key(key_space);
  EXPECT_TRUE(in.button_down("Fire2"));
  EXPECT_TRUE(in.button_down("Fire3"));
  EXPECT_TRUE(in.button_down("Jump"));
  EXPECT_TRUE(in.mouse_button_down(2));
  // A mouse button that was not pressed reads false, even with a number above those the named
  // buttons use here.
  EXPECT_FALSE(in.mouse_button_down(3));
}

TEST(Input, BackOrMenuIsTheBackKeyGoingDownOrTheMenuKeyHeld) {
  Input in;
  in.press_key(key_escape);
  EXPECT_TRUE(in.back_or_menu());
  in.begin_frame();
  EXPECT_FALSE(in.back_or_menu());  // held back key: only its press counts
  in.release_key(key_escape);
  in.press_key(key_menu);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_TRUE(in.back_or_menu()) << frame;  // a held menu key counts every frame
    in.begin_frame();
  }
  in.release_key(key_menu);
  EXPECT_FALSE(in.back_or_menu());
}

TEST(Input, MouseButtonZeroStandsInForTouchZero) {
  Input in;
  in.move_pointer({10, 20});
  in.begin_frame();
  // A pointer that only hovers is no touch; the button has to be down.
  EXPECT_EQ(in.touch_count(), 0);

  // The steps run in order on one Input, a frame each: feed, read, then begin_frame. Moving from x
  // 10 to 15 gives the delta of 5. In the last step the ended touch is gone, so its phase and
  // delta are not looked at.
  struct Step {
    std::function<void(Input&)> feed;
    int count;
    TouchPhase phase;
    Vec2 delta;
  } steps[] = {
      {[](Input& i) { i.press_mouse_button(0); }, 1, TouchPhase::began, {0, 0}},
      {[](Input&) {}, 1, TouchPhase::stationary, {0, 0}},
      {[](Input& i) { i.move_pointer({15, 20}); }, 1, TouchPhase::moved, {5, 0}},
      {[](Input& i) { i.release_mouse_button(0); }, 1, TouchPhase::ended, {0, 0}},
      {[](Input&) {}, 0, {}, {}},
  };
  for (auto& s : steps) {
    s.feed(in);
    ASSERT_EQ(in.touch_count(), s.count);
    if (s.count == 0) continue;
    Touch t = in.touch(0);
    EXPECT_EQ(t.finger_id, Input::mouse_finger_id);
    EXPECT_EQ(t.phase, s.phase);
    EXPECT_EQ(t.delta, s.delta);
    EXPECT_EQ(t.position, in.pointer_position());
    in.begin_frame();
  }

  in.set_mouse_acts_as_touch(false);
  in.press_mouse_button(0);
  EXPECT_EQ(in.touch_count(), 0);
}

TEST(Input, RealTouchesReplaceTheMouseStandIn) {
  Input in;
  in.press_mouse_button(0);
  in.begin_touch(7, {1, 2});
  // One touch, not two: with a real finger down, the held mouse button no longer adds its own.
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touch(0).finger_id, 7);
}

TEST(Input, TouchesKeepTheirIndexWhileEarlierTouchesRemain) {
  Input in;
  in.begin_touch(5, {100, 100});
  in.begin_frame();
  in.begin_touch(9, {900, 100});
  in.move_touch(9, {905, 100});  // moved in the frame it began: no movement since last frame
  ASSERT_EQ(in.touch_count(), 2);
  EXPECT_EQ(in.touch(0), (Touch{5, {100, 100}, {0, 0}, TouchPhase::stationary}));
  EXPECT_EQ(in.touch(1), (Touch{9, {905, 100}, {0, 0}, TouchPhase::began}));
  in.begin_frame();
  in.begin_touch(3, {500, 500});
  in.move_touch(9, {915, 110});
  // The delta runs from where the touch was when the last frame ended, (905, 100), to (915, 110).
  EXPECT_EQ(in.touch(1), (Touch{9, {915, 110}, {10, 10}, TouchPhase::moved}));
  EXPECT_EQ(in.touch(2).finger_id, 3);

  in.end_touch(9);  // a later touch going keeps the earlier ones' indices
  EXPECT_EQ(in.touch(1).phase, TouchPhase::ended);
  in.begin_frame();
  // An ended touch stays listed for the frame in which it ends and leaves at begin_frame. Finger 3
  // then moves down from index 2 to 1, while finger 5 keeps index 0.
  ASSERT_EQ(in.touch_count(), 2);
  EXPECT_EQ(in.touch(0).finger_id, 5);
  EXPECT_EQ(in.touch(1).finger_id, 3);
  in.cancel_touch(5);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::cancelled);
  in.begin_frame();
  EXPECT_EQ(in.touch(0).finger_id, 3);
  // The argument is an index, not a finger id. One past the end gives a default Touch.
  EXPECT_EQ(in.touch(5), Touch{});
}

TEST(Input, ATouchThatEndsInTheFrameItBeganIsSeenBeginningFirst) {
  Input in;
  in.begin_touch(1, {50, 50});
  in.end_touch(1);
  ASSERT_EQ(in.touch_count(), 1);
  // As with a key tap, the end waits a frame, so the touch is counted in two frames and gone in
  // the third.
  EXPECT_EQ(in.touch(0).phase, TouchPhase::began);
  in.begin_frame();
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::ended);
  in.begin_frame();
  EXPECT_EQ(in.touch_count(), 0);
}

TEST(Input, ComponentsReachTheRunningGamesInput) {
  Input& idle = input();
  Input game;
  set_current_input(&game);
  EXPECT_EQ(&input(), &game);
  // Passing null brings back the idle Input. It also has to happen before the test returns, since
  // game is a local and the shared pointer would outlive it.
  set_current_input(nullptr);
  EXPECT_EQ(&input(), &idle);
  EXPECT_EQ(idle.screen_width(), 1280);
  EXPECT_EQ(idle.screen_height(), 720);
}

}  // namespace
}  // namespace hf

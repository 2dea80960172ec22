/*
 * Records a live Input to script text, plays that text into a second Input and requires both to
 * read the same after every frame. A snapshot gathers the readable state, so equality covers keys,
 * buttons, axes, the pointer and touches at once. Both runs follow the same order: begin the
 * frame, change the input, then look at it. Quitting is tested apart, through the parsed script.
 */
#include "engine/input/input_recorder.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/input/script_player.h"

namespace hf {
namespace {

// Everything a component can read from an Input.
struct Snapshot {
  // Compared member by member with exact equality, floats included, so coordinates and axis values
  // must survive the trip through text unchanged.
  std::vector<int> keys;  // per code: down, held, up as bits
  std::vector<int> mouse_buttons;
  std::vector<float> axes;
  std::vector<int> buttons;
  Vec2 pointer, pointer_delta;
  std::vector<Touch> touches;
  bool back_or_menu;
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const Input& in) {
  Snapshot s{};
  // Shifts bind tighter than the bitwise or, so this packs three flags into one number: down and
  // held without up gives 1 + 2 = 3.
  auto bits = [](bool d, bool h, bool u) { return d | h << 1 | u << 2; };
  // Goes through all codes below the limit, so a key that the replay presses by mistake shows up
  // as well.
  for (KeyCode k = 0; k < key_code_limit; ++k) s.keys.push_back(bits(in.key_down(k), in.key_held(k), in.key_up(k)));
  for (int b = 0; b < Input::mouse_button_count; ++b)
    s.mouse_buttons.push_back(bits(in.mouse_button_down(b), in.mouse_button_held(b), in.mouse_button_up(b)));
  for (auto name : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Throttle"})
    s.axes.push_back(in.axis(name));
  for (auto name : {"Fire1", "Fire2", "Fire3", "Jump"})
    s.buttons.push_back(bits(in.button_down(name), in.button_held(name), in.button_up(name)));
  s.pointer = in.pointer_position();
  s.pointer_delta = in.pointer_delta();
  s.touches = in.touches();
  s.back_or_menu = in.back_or_menu();
  return s;
}

// The player needs a host, but this one finds no click target and ignores clicks and quit
// requests. What the replay shows can therefore come only from what the player does to the Input.
class NoHost : public ScriptHost {
  std::optional<Vec2> screen_point_of(const ClickTarget&) override { return std::nullopt; }
  ClickDelivery click_delivery(const hf::ClickTarget&) const override { return ClickDelivery::by_picking; }
  void deliver_click(const ClickTarget&, bool) override {}
  void request_quit() override {}
};

TEST(InputRecorder, WritesAScriptThatPlaysBackTheSameStatesFrameByFrame) {
  using Feed = std::function<void(Input&)>;
  // One entry per frame, each building on the last: keys and fingers stay down until a later entry
  // lets them go.
  std::vector<Feed> frames = {
      [](Input& i) { i.move_pointer({400, 300}); },
      [](Input& i) {
        i.press_key('w');
        i.press_key(key_left_shift);
        i.move_pointer({400, 300}, {-7, 3});  // a captured pointer turning the view
      },
      [](Input& i) {
        i.press_key('e');
        i.release_key('e');  // a tap inside one frame
        i.scroll(-1);
      },
      [](Input& i) {
        i.release_key('w');
        i.press_mouse_button(0);  // the mouse as touch 0
        i.move_pointer({410, 290});
      },
      [](Input& i) { i.move_pointer({430, 280}); },
      [](Input& i) {
        i.release_mouse_button(0);
        i.press_mouse_button(2);
        i.set_axis("Throttle", 0.75f);
      },
      [](Input& i) {
        i.begin_touch(11, {100, 100});
        i.begin_touch(12, {1000, 100});
        i.end_touch(12);  // a finger up in the frame it went down
      },
      [](Input& i) {
        i.move_touch(11, {120, 104});
        // Two moves of one finger in a single frame. The recorder looks once, after both, so the
        // touch has to match in its final state.
        i.move_touch(11, {130, 110});
        i.press_key(key_escape);
      },
      [](Input& i) {
        i.move_touch(11, {131, 111});
        i.end_touch(11);
        i.release_key(key_escape);
        i.release_key(key_left_shift);
        i.press_key(key_menu);
      },
      [](Input& i) {
        i.begin_touch(11, {5, 5});  // the same finger again
        i.release_mouse_button(2);
      },
      [](Input&) {},
  };
  // Both loops compute the time as f * frame_time, so an action recorded in a frame falls due in
  // that same frame of the replay.
  const double frame_time = 1.0 / 60;

  Input live;
  InputRecorder recorder;
  std::vector<Snapshot> seen;
  for (size_t f = 0; f < frames.size(); ++f) {
    live.begin_frame();
    frames[f](live);
    // Captured after the feed and before the next begin_frame, while the downs and ups of this
    // frame can still be read.
    recorder.capture(f * frame_time, live);
    seen.push_back(snapshot(live));
  }

  InputScriptPlayer player(parse_input_script(recorder.script_text(), "recorded.input"));
  Input replay;
  NoHost host;
  for (size_t f = 0; f < frames.size(); ++f) {
    replay.begin_frame();
    player.update(f * frame_time, replay, host);
    // Stops at the first frame that differs, because later ones would mostly repeat the same
    // error, and prints the script to show which action went wrong.
    ASSERT_EQ(snapshot(replay), seen[f]) << "frame " << f << " of\n" << recorder.script_text();
  }
  // No recorded action may be left waiting once the last frame has played.
  EXPECT_TRUE(player.finished());
}

TEST(InputRecorder, RecordsQuitting) {
  InputRecorder recorder;
  // Quitting has a call of its own and needs no capture, so the script holds this one action.
  recorder.record_quit(2.5);
  InputScript s = parse_input_script(recorder.script_text(), "r");
  ASSERT_EQ(s.actions.size(), 1u);
  EXPECT_EQ(s.actions[0].kind, ScriptActionKind::quit);
  // An exact comparison works because 2.5 has an exact binary form.
  EXPECT_EQ(s.actions[0].time, 2.5);
}

}  // namespace
}  // namespace hf

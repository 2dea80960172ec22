/*
 * Checks the reader of input scripts, which turns text with one timed action per line into a list
 * of typed actions or refuses it with an InputScriptError. One test loads a fixture file through
 * load_input_script; the tables pass text straight to parse_input_script under a made-up file
 * name, which must come back at the front of each error message. Parsed actions are also put
 * through format_script_action, so the written form is pinned next to the form that was read.
 */
#include "engine/input/input_script.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

using K = ScriptActionKind;

TEST(InputScript, ReadsEveryActionFromAFile) {
  InputScript s = load_input_script(HF_TEST_FIXTURES "/input/menu_walk.input");
  // An ASSERT, since the indexes below run up to 12 and would read past the end of a shorter list.
  ASSERT_EQ(s.actions.size(), 13u);
  auto& a = s.actions;
  EXPECT_EQ(a[0].kind, K::click);
  EXPECT_EQ(a[0].name, "Menu/New Game");
  EXPECT_EQ(a[0].line, 3);
  EXPECT_EQ(a[1].kind, K::click_type);
  EXPECT_EQ(a[1].name, "StartLevel");
  EXPECT_EQ(a[2].kind, K::key_down);
  EXPECT_EQ(a[2].key, 'w');
  EXPECT_EQ(a[2].time, 1.0);
  EXPECT_EQ(a[4].kind, K::axis);
  EXPECT_EQ(a[4].name, "Mouse X");
  EXPECT_EQ(a[4].value, -0.4f);
  EXPECT_EQ(a[6].kind, K::key_tap);
  EXPECT_EQ(a[7].kind, K::touch_down);
  EXPECT_EQ(a[7].touch_id, 1);
  EXPECT_EQ(a[7].point, Vec2(100, 200));
  EXPECT_EQ(a[7].line, 11);
  EXPECT_EQ(a[9].kind, K::touch_up);
  EXPECT_EQ(a[10].kind, K::pointer_down);
  EXPECT_EQ(a[10].button, 2);
  EXPECT_EQ(a[12].kind, K::quit);
  EXPECT_EQ(a[12].time, 5.0);
}

TEST(InputScript, ParsesEachLineAndFormatsItBack) {
  struct Case {
    const char* line;
    K kind;
    // The written form is normalised: "E" becomes "e", tabs and double spaces become one space,
    // and a trailing carriage return or # comment is dropped.
    const char* formatted;  // what format_script_action writes for it
  } cases[] = {
      {"0 key_down left shift", K::key_down, "0 key_down left shift"},
      {"0.25 key_up E", K::key_up, "0.25 key_up e"},
      {"1 key_tap escape", K::key_tap, "1 key_tap escape"},
      {"1 pointer_move 10.5 -3", K::pointer_move, "1 pointer_move 10.5 -3"},
      {"1 pointer_down 1 2", K::pointer_down, "1 pointer_down 1 2"},
      {"1\tpointer_up  1 2 1\r", K::pointer_up, "1 pointer_up 1 2 1"},
      {"2 axis Mouse ScrollWheel 0.1", K::axis, "2 axis Mouse ScrollWheel 0.1"},
      {"2 touch_down 3 4 5", K::touch_down, "2 touch_down 3 4 5"},
      {"2 pad_button a down", K::pad_button, "2 pad_button a down"},
      {"2 pad_button dpup up", K::pad_button, "2 pad_button dpup up"},
      {"2 pad_axis lefty -0.5", K::pad_axis, "2 pad_axis lefty -0.5"},
      {"2 click Level/Door 2", K::click, "2 click Level/Door 2"},
      {"2 click_type LW4-3Dead", K::click_type, "2 click_type LW4-3Dead"},
      {"3 quit # done", K::quit, "3 quit"},
  };
  for (auto& c : cases) {
    // Each line is parsed as a script of its own, so a pointer_up with no pointer_down before it
    // is accepted. Touches are stricter: see the "is not down" cases in the next test.
    InputScript s = parse_input_script(c.line, "t.input");
    ASSERT_EQ(s.actions.size(), 1u) << c.line;
    EXPECT_EQ(s.actions[0].kind, c.kind) << c.line;
    EXPECT_EQ(format_script_action(s.actions[0]), c.formatted);
  }
}

TEST(InputScript, ABadLineIsReportedWithItsFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"0 quit\n\n1 jump", "s.input:3: unknown action \"jump\""},
      {"1", "s.input:1: missing action"},
      {"x key_down e", "s.input:1: bad number \"x\""},
      {"-1 quit", "s.input:1: time -1 is negative"},
      {"2 quit\n1 quit", "s.input:2: time 1 is before the previous line's 2"},
      {"0 key_down", "s.input:1: key_down takes KEY"},
      {"0 key_down shift", "s.input:1: unknown key \"shift\""},
      {"0 pointer_move 1", "s.input:1: pointer_move takes X Y"},
      {"0 pointer_move 1 2 3", "s.input:1: pointer_move takes X Y"},
      {"0 pointer_down 1 2e", "s.input:1: bad number \"2e\""},
      {"0 pointer_down 1 2 3", "s.input:1: bad button \"3\""},
      {"0 pointer_down 1 nan", "s.input:1: bad number \"nan\""},
      {"0 axis Horizontal", "s.input:1: axis takes NAME VALUE"},
      {"0 axis Horizontal fast", "s.input:1: bad number \"fast\""},
      {"0 touch_down 1.5 2 3", "s.input:1: bad number \"1.5\""},
      {"0 touch_down 1 2 3\n0 touch_down 1 2 3", "s.input:2: touch 1 is already down"},
      {"0 touch_move 4 2 3", "s.input:1: touch 4 is not down"},
      {"0 touch_down 4 2 3\n1 touch_up 4\n2 touch_up 4", "s.input:3: touch 4 is not down"},
      {"0 pad_button a", "s.input:1: pad_button takes NAME down|up"},
      {"0 pad_button a pressed", "s.input:1: pad_button takes NAME down|up"},
      {"0 pad_button z down", "s.input:1: unknown gamepad button \"z\""},
      {"0 pad_axis leftz 1", "s.input:1: unknown gamepad axis \"leftz\""},
      {"0 pad_axis leftx far", "s.input:1: bad number \"far\""},
      {"0 click", "s.input:1: click takes PATH"},
      {"0 click_type A B", "s.input:1: click_type takes TYPE"},
      {"0 quit now", "s.input:1: quit takes nothing"},
  };
  for (auto& c : cases) {
    try {
      parse_input_script(c.text, "s.input");
      // Reached only if the parser did not throw. It records the failure and lets the loop go on
      // to the remaining cases.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const InputScriptError& e) {
      // Only the start of the message is compared, so the parser may add detail after it. A
      // message shorter than expected still fails.
      EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message) << e.what();
    }
  }
}

TEST(InputScript, AMissingFileIsAnError) {
  // The same exception type as for a bad line, so one catch handles both.
  EXPECT_THROW(load_input_script("/nonexistent/x.input"), InputScriptError);
}

}  // namespace
}  // namespace hf

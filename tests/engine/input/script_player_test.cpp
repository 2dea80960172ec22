/*
 * Runs short scripts through InputScriptPlayer, frame by frame, against a real Input and a fake
 * host. Each call of frame() starts a new input frame and then lets the player apply the actions
 * that are due, so a test reads Input as a game would in that frame. For a click the player asks
 * the host where the target is on screen and how clicks are delivered; the fake answers from its
 * fields and records what it is handed.
 */
#include "engine/input/script_player.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.h"

namespace hf {
namespace {

class FakeHost : public ScriptHost {
 public:
  std::map<std::string, Vec2> objects;  // by path or by type
  ClickDelivery delivery = ClickDelivery::by_picking;
  // Target name and pressed flag of each deliver_click, in call order.
  std::vector<std::pair<std::string, bool>> delivered;
  bool quit = false;

  std::optional<Vec2> screen_point_of(const ClickTarget& target) override {
    auto it = objects.find(target.name);
    return it == objects.end() ? std::nullopt : std::optional(it->second);
  }
  ClickDelivery click_delivery(const hf::ClickTarget&) const override { return delivery; }
  void deliver_click(const ClickTarget& target, bool pressed) override { delivered.emplace_back(target.name, pressed); }
  void request_quit() override { quit = true; }
};

// Frames a quarter of a second apart, so script times fall on exact frame times.
class ScriptPlayerTest : public ::testing::Test {
 protected:
  // Has to come before the first frame(), which uses the player without checking that there is
  // one. The file name given here is what the error messages start with.
  void play(const char* text) { player.emplace(parse_input_script(text, "s.input")); }
  void frame() {
    // begin_frame comes first because it clears the one-frame edges; after update it would wipe
    // out the presses just applied.
    in.begin_frame();
    // The count goes up after its use, so the first frame runs at time 0 and the second at 0.25.
    // Once frame() returns, frames - 1 is the frame just run.
    player->update(0.25 * frames++, in, host);
  }
  Input in;
  FakeHost host;
  std::optional<InputScriptPlayer> player;
  int frames = 0;
};

struct Edges {
  bool down, held, up;
  bool operator==(const Edges&) const = default;
};
Edges key(const Input& in, KeyCode k) { return {in.key_down(k), in.key_held(k), in.key_up(k)}; }

TEST_F(ScriptPlayerTest, AppliesEachActionInTheFirstFrameAtOrAfterItsTimeAndTapsSpanTwoFrames) {
  // w goes down at 0.3 and up at 0.5: both land in the frame at 0.5, and a release in the
  // frame of its press shows in the next one.
  play("0.3 key_down w\n0.5 key_up w\n0.5 key_tap e\n");
  struct Frame {
    Edges w, e;
  } expected[] = {
      {{false, false, false}, {false, false, false}},  // 0
      {{false, false, false}, {false, false, false}},  // 0.25
      {{true, true, false}, {true, true, false}},      // 0.5
      {{false, false, true}, {false, false, true}},    // 0.75
      {{false, false, false}, {false, false, false}},  // 1
  };
  for (auto& f : expected) {
    frame();
    EXPECT_EQ(key(in, 'w'), f.w) << "frame " << frames - 1;
    EXPECT_EQ(key(in, 'e'), f.e) << "frame " << frames - 1;
  }
  EXPECT_TRUE(player->finished());
}

TEST_F(ScriptPlayerTest, PointerTouchAndAxisLinesFeedTheInput) {
  play(
      "0 pointer_down 100 50\n"
      "0.25 pointer_up 120 50\n"
      "0.25 axis Mouse X 0.5\n"
      "0.5 touch_down 2 10 10\n"
      "0.75 touch_move 2 20 10\n"
      "1 touch_up 2\n");
  frame();
  EXPECT_TRUE(in.mouse_button_down(0));
  EXPECT_EQ(in.pointer_position(), Vec2(100, 50));
  // The pointer_up line names a point 20 pixels further right, yet Mouse X reads exactly 0.5: the
  // script's axis value stands in place of pointer movement.
  frame();
  EXPECT_TRUE(in.button_up("Fire1"));
  EXPECT_EQ(in.axis("Mouse X"), 0.5f);
  frame();
  EXPECT_EQ(in.axis("Mouse X"), 0.5f);  // held until set again
  EXPECT_EQ(in.touch(0), (Touch{2, {10, 10}, {0, 0}, TouchPhase::began}));
  frame();
  EXPECT_EQ(in.touch(0), (Touch{2, {20, 10}, {10, 0}, TouchPhase::moved}));
  frame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::ended);
}

TEST_F(ScriptPlayerTest, AClickPressesAtTheObjectsScreenPointAndReleasesAFrameLater) {
  host.objects["Menu/NewGame"] = {640, 300};
  play("0 click Menu/NewGame\n");
  frame();
  EXPECT_EQ(in.pointer_position(), Vec2(640, 300));
  // The pointer jumps to the target, but the jump must not count as motion, or a click would also
  // turn the view.
  EXPECT_EQ(in.axis("Mouse X"), 0);  // no swing of a mouse-look view
  EXPECT_TRUE(in.mouse_button_down(0));
  // The mouse button stands in for a touch, so one click line also reaches code that reads
  // touches.
  EXPECT_EQ(in.touch(0).phase, TouchPhase::began);
  frame();
  EXPECT_TRUE(in.mouse_button_up(0));
  EXPECT_TRUE(host.delivered.empty());  // picking finds the object
  EXPECT_TRUE(player->finished());
}

TEST_F(ScriptPlayerTest, WithoutPickingTheClickIsAlsoHandedToTheObject) {
  host.delivery = ScriptHost::ClickDelivery::direct;
  host.objects["StartLevel"] = {10, 10};
  play("0 click_type StartLevel\n");
  frame();
  // Input still gets the press under direct delivery; the host call comes on top of it. The
  // release follows the same way one frame later, with false.
  EXPECT_TRUE(in.mouse_button_down(0));
  ASSERT_EQ(host.delivered.size(), 1u);
  EXPECT_EQ(host.delivered[0], std::make_pair(std::string("StartLevel"), true));
  frame();
  ASSERT_EQ(host.delivered.size(), 2u);
  EXPECT_EQ(host.delivered[1], std::make_pair(std::string("StartLevel"), false));
}

TEST_F(ScriptPlayerTest, AClickOnAMissingObjectIsAnErrorNamingTheLine) {
  LogCapture log;
  // All three lines are due in the first frame. The quit does not keep the later lines from
  // running, and the first failed click does not stop the second.
  play("0 quit\n0 click Menu/Gone\n0 click_type Nothing\n");
  frame();
  ASSERT_EQ(player->errors().size(), 2u);
  EXPECT_EQ(player->errors()[0], "s.input:2: click: no object at \"Menu/Gone\"");
  EXPECT_EQ(player->errors()[1], "s.input:3: click_type: no active object with a component \"Nothing\"");
  // Each error is logged as well as kept in errors().
  EXPECT_EQ(log.count(LogLevel::error), 2);
  EXPECT_FALSE(in.mouse_button_held(0));
  EXPECT_TRUE(host.quit);
}

}  // namespace
}  // namespace hf

// One GUI pass through the engine: depth order, the GUI colour, buttons and the pointer.
#include "engine/render/texture.h"
#include "gui_fixture.h"

namespace hf {
namespace {

class GuiPass : public GuiTest {
 protected:
  // Finds a probe by the name that probe_scene gave it, so it works only after start.
  GuiProbe& probe(int i) { return comp<GuiProbe>(fmt::format("P{}", i)); }
  // The colours of the drawn quads, back to front.
  std::vector<Color> drawn() {
    std::vector<Color> out;
    for (auto& b : screen_draw_list().batches())
      for (auto& q : b.quads) out.push_back(q.color);
    return out;
  }
};

TEST_F(GuiPass, LowerDepthIsDrawnOnTopAndEqualDepthsKeepTheirOrder) {
  start(probe_scene(3));
  probe(0).draw = [] {
    // Depth applies to the calls after it. P0 runs first, yet its fade must come out last, on top
    // of everything.
    gui::set_depth(-1000);  // the screen fade
    gui::draw_texture({0, 0, 800, 600}, Texture::white());
  };
  probe(1).draw = [] {
    gui::set_color({1, 0, 0, 1});
    gui::draw_texture({0, 0, 10, 10}, Texture::white());
    // Changing depth halfway splits one component's drawing: green at 5 goes beneath the red
    // already drawn at 0. Red and blue share depth 0 and keep the order of their components, which
    // gives green, red, blue, white.
    gui::set_depth(5);
    gui::set_color({0, 1, 0, 1});
    gui::draw_texture({0, 0, 10, 10}, Texture::white());
  };
  probe(2).draw = [] {
    gui::set_color({0, 0, 1, 1});
    gui::draw_texture({0, 0, 10, 10}, Texture::white());
  };
  frame();
  EXPECT_EQ(drawn(), (std::vector<Color>{{0, 1, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}, Color::white()}));
  auto batches = screen_draw_list().batches();
  EXPECT_EQ(batches.back().quads.back().rect, (Rect{0, 0, 800, 600}));
}

TEST_F(GuiPass, TheColourTintsWhatFollowsAndEachComponentStartsAfresh) {
  start(probe_scene(2));
  probe(0).draw = [] {
    // The tint multiplies into what follows, text included: the label's alpha of 1 becomes 0.25
    // while its red and green stay 1 and 0.5.
    gui::set_color({1, 1, 1, 0.25f});
    gui::set_depth(-1000);
    gui::draw_texture({0, 0, 800, 600}, Texture::white());
    GuiStyle s;
    s.text_color = {1, 0.5f, 0, 1};
    gui::label({0, 0, 100, 30}, "A", s);
  };
  // Starts at a value the pass must overwrite, so a probe that never ran cannot pass for one that
  // saw depth 0.
  int depth_seen = -1;
  Color colour_seen;
  probe(1).draw = [&] {
    depth_seen = gui::depth();
    colour_seen = gui::color();
    gui::draw_texture({0, 0, 5, 5}, Texture::white());
  };
  frame();
  EXPECT_EQ(depth_seen, 0);
  EXPECT_EQ(colour_seen, Color::white());
  // Probe 1's square at depth 0 lies beneath probe 0's fade and text.
  EXPECT_EQ(drawn(), (std::vector<Color>{Color::white(), {1, 1, 1, 0.25f}, {1, 0.5f, 0, 0.25f}}));
}

TEST_F(GuiPass, ButtonsAnswerAClickByMouseOrTouchInsideThem) {
  start(probe_scene(1));
  const Rect abort{0, 0, 100, 50};
  int presses = 0;
  // Counts the answers instead of setting a flag, so a click reported in two passes would fail the
  // test.
  probe(0).draw = [&] { presses += gui::button(abort, "Abort") ? 1 : 0; };
  const Vec2 in{50, 25}, out{300, 300};

  struct Case {
    const char* name;
    std::function<void()> act;
    int presses;
  };
  const std::vector<Case> cases = {
      {"mouse click inside", [&] { mouse_click(in); }, 1},
      {"mouse pressed outside, let go inside", [&] { mouse_press(out); mouse_release(in); }, 0},
      {"mouse pressed inside, let go outside", [&] { mouse_press(in); mouse_release(out); }, 0},
      {"mouse held inside", [&] { mouse_press(in); frame(); }, 0},
      {"tap inside", [&] { touch_down(in); touch_up(in); }, 1},
      {"tap moved out", [&] { touch_down(in); touch_up(out); }, 0},
      {"cancelled touch", [&] { touch_down(in); touch_cancel(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    presses = 0;
    c.act();
    // One more frame shows a click that is answered late, or answered again.
    frame();
    EXPECT_EQ(presses, c.presses);
    // The held case leaves the mouse button down. Letting go outside the button keeps that press
    // from turning into a click in the next case, and the frame after it lets the release pass.
    mouse_release(out);
    frame();
  }
}

TEST_F(GuiPass, AButtonTakesThePressFromTheWorldBehindIt) {
  start(probe_scene(1));
  probe(0).draw = [] { gui::button({0, 0, 100, 50}, "Abort"); };
  // The areas that take presses come from a pass, so one has to run before the first question.
  frame();
  EXPECT_TRUE(gui::takes_press_at({10, 10}));
  EXPECT_FALSE(gui::takes_press_at({10, 60}));
  mouse_move({20, 20});
  EXPECT_TRUE(gui::pointer_consumed());
  // This query takes input coordinates, measured from the bottom left: GUI (20, 20) becomes (20,
  // 580) on the 600 high screen.
  EXPECT_TRUE(screen_takes_press(to_input({20, 20})));  // as picking asks
  EXPECT_FALSE(screen_takes_press(to_input({20, 60})));
  probe(0).draw = nullptr;  // the button is gone after the next pass
  frame();
  EXPECT_FALSE(gui::takes_press_at({10, 10}));
}

TEST_F(GuiPass, DrawingOutsideAPassDoesNothing) {
  // No frame has been stepped here, so no pass is open. Comparing counts avoids assuming that the
  // list starts empty.
  size_t before = screen_draw_list().quad_count();
  EXPECT_FALSE(gui::button({0, 0, 100, 100}, "x"));
  gui::label({0, 0, 100, 100}, "x");
  EXPECT_EQ(screen_draw_list().quad_count(), before);
}

}  // namespace
}  // namespace hf

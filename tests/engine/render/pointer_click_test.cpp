// Taps and clicks bound in the scene: the event lists of PointerClick, raised through picking
// as a player's mouse or finger would raise them.
#include <SDL.h>

#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "engine/render/pointer_click.h"
#include "engine/render/pointer_picking.h"
#include "render_fixture.h"

namespace hf::test {

// The target of the scene's calls: writes down what it was called with.
struct TapTarget : Component {
  static std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
  }
  void note(std::string what) { journal().push_back(name() + "." + what); }
  void picap() { journal().push_back(name() + ".Picap"); }
  static void describe(Describe<TapTarget>& d) {
    d.op("Note", &TapTarget::note);
    d.op("Picap", &TapTarget::picap);
  }
};
HF_COMPONENT(TapTarget, "TapTarget")

namespace {

using Journal = std::vector<std::string>;

// A key on a table in front of the eye, a lamp beside it, and a door far down the hall that
// can only be opened from within 5 m.
const char* const kHall = R"(
objects:
  - name: Eye
    tag: MainCamera
    components: [{type: Camera}]
  - name: Notes
    components: [{type: TapTarget}]
  - name: Key
    position: [-1, 0, 3]
    components:
      - {type: BoxCollider}
      - type: PointerClick
        onPointerDown: [{target: Notes, call: Note, arg: down}]
        onPointerClick: [{target: Notes, call: Picap}]
        onPointerEnter: [{target: Notes, call: Note, arg: enter}]
        onPointerExit: [{target: Notes, call: Note, arg: exit}]
  - name: Lamp
    position: [3, 0, 6]
    components: [{type: BoxCollider}]
  - name: Door
    position: [0, 0, 20]
    components:
      - {type: BoxCollider, size: [2, 3, 0.2]}
      - type: PointerClick
        reach: 5
        onPointerDown: [{target: Notes, call: Note, arg: door down}]
        onPointerClick: [{target: Notes, call: Note, arg: opendoor}]
)";

class PointerClicks : public RenderTest {
 protected:
  void SetUp() override {
    TapTarget::journal().clear();
    add_systems();
    start(kHall);
    frames(1);
  }
  Journal& journal() { return TapTarget::journal(); }
  Vec2 at(const std::string& path) { return *screen_point_of(obj(path)); }
  void press_at(Vec2 p) {
    frame_with([p](Input& in) {
      in.move_pointer(p);
      in.press_mouse_button(0);
    });
  }
  void release_at(Vec2 p) {
    frame_with([p](Input& in) {
      in.move_pointer(p);
      in.release_mouse_button(0);
    });
  }
};

TEST_F(PointerClicks, AClickRaisesEnterDownAndClickThroughTheScenesCalls) {
  click_at(at("Key"));
  EXPECT_EQ(journal(), (Journal{"Notes.enter", "Notes.down", "Notes.Picap"}));
  journal().clear();
  frame_with([&](Input& in) { in.move_pointer(at("Lamp")); });
  EXPECT_EQ(journal(), Journal{"Notes.exit"});
}

TEST_F(PointerClicks, OnlyALetGoOverTheSameColliderIsAClick) {
  struct Case {
    const char* what;
    std::string press, release;
    Journal expected;
  } cases[] = {
      {"dragged off the key", "Key", "Lamp", {"Notes.enter", "Notes.down", "Notes.exit"}},
      {"pressed on the lamp, let go on the key", "Lamp", "Key", {"Notes.enter"}},
      {"dragged off and back", "Key", "Key", {"Notes.enter", "Notes.down", "Notes.exit", "Notes.enter", "Notes.Picap"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frame_with([&](Input& in) { in.move_pointer({5, 5}); });  // off everything
    journal().clear();
    press_at(at(c.press));
    if (c.press == c.release) frame_with([&](Input& in) { in.move_pointer(at("Lamp")); });
    release_at(at(c.release));
    EXPECT_EQ(journal(), c.expected);
  }
}

TEST_F(PointerClicks, FingersTapLikeTheMouseAndAFingerSlidOffIsNoTap) {
  frame_with([&](Input& in) { in.begin_touch(1, at("Key")); });
  frame_with([](Input& in) { in.end_touch(1); });
  EXPECT_EQ(journal(), (Journal{"Notes.down", "Notes.Picap"}));
  journal().clear();
  frame_with([&](Input& in) { in.begin_touch(2, at("Key")); });
  frame_with([&](Input& in) { in.move_touch(2, at("Lamp")); });
  frame_with([](Input& in) { in.end_touch(2); });
  EXPECT_EQ(journal(), Journal{"Notes.down"});
}

TEST_F(PointerClicks, AFarTapIsRefusedUntilTheEyeComesWithinReach) {
  EXPECT_FALSE(comp<PointerClick>("Door").within_reach());
  click_at(at("Door"));
  EXPECT_TRUE(journal().empty());
  // 5 m from the eye to the door's near face, not to its middle.
  obj("Eye").transform().set_position({0, 0, 15});
  frames(1);
  EXPECT_TRUE(comp<PointerClick>("Door").within_reach());
  click_at(at("Door"));
  EXPECT_EQ(journal(), (Journal{"Notes.door down", "Notes.opendoor"}));
}

TEST_F(PointerClicks, APressFromAfarStaysRefusedWhenLetGoNearby) {
  // The press decides: walking up to the door while holding counts for nothing.
  press_at(at("Door"));
  obj("Eye").transform().set_position({0, 0, 15});
  release_at(at("Door"));
  EXPECT_TRUE(journal().empty());
}

// In the window, a mouse held for looking presses at the centre of the view wherever the real
// pointer's events say it is: a switch in the middle, a wall that takes every other press.
class HeldMouse : public RenderTest {
 protected:
  void SetUp() override {
    TapTarget::journal().clear();
    add_systems_with_window({320, 180}, renderer);
  }
  Journal& journal() { return TapTarget::journal(); }
  static void push_button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  RenderSystem* renderer = nullptr;
};

TEST_F(HeldMouse, APressPicksWhatTheCentreOfTheViewLooksAt) {
  start(R"(
objects:
  - name: Eye
    tag: MainCamera
    components: [{type: Camera}]
  - name: Notes
    components: [{type: TapTarget}]
  - name: Switch
    position: [0, 0, 3]
    components:
      - {type: BoxCollider, size: [0.2, 0.2, 0.2]}
      - {type: PointerClick, onPointerClick: [{target: Notes, call: Note, arg: switch}]}
  - name: Wall
    position: [0, 0, 8]
    components:
      - {type: BoxCollider, size: [40, 40, 0.2]}
      - {type: PointerClick, onPointerClick: [{target: Notes, call: Note, arg: wall}]}
)");
  renderer->set_mouse_hold_rule([] { return true; });
  frames(2);
  ASSERT_TRUE(renderer->window()->mouse_captured());
  push_button(SDL_MOUSEBUTTONDOWN, 10, 10);
  frames(1);
  push_button(SDL_MOUSEBUTTONUP, 300, 170);
  frames(1);
  EXPECT_EQ(journal(), Journal{"Notes.switch"});

  // Let go, the same press lands where it is.
  renderer->set_mouse_hold_rule([] { return false; });
  frames(1);
  push_button(SDL_MOUSEBUTTONDOWN, 10, 10);
  frames(1);
  push_button(SDL_MOUSEBUTTONUP, 10, 10);
  frames(1);
  EXPECT_EQ(journal(), (Journal{"Notes.switch", "Notes.wall"}));
}

}  // namespace
}  // namespace hf::test

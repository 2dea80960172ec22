// Pointer picking through the cameras, headless: which object a press reaches, and the
// events it gets.
#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw2d.h"
#include "engine/render/pointer_picking.h"
#include "render_fixture.h"

namespace hf::test {

// Writes down the pointer events its object gets.
struct PointerProbe : Component {
  static std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
  }
  void on_pointer_down() override { journal().push_back(name() + ".down"); }
  void on_pointer_up() override { journal().push_back(name() + ".up"); }
  void on_pointer_enter() override { journal().push_back(name() + ".enter"); }
  void on_pointer_exit() override { journal().push_back(name() + ".exit"); }
};
HF_COMPONENT(PointerProbe, "PointerProbe")

namespace {

using Journal = std::vector<std::string>;

// The player's camera sees everything but the HUD layer (5); the HUD camera above it sees
// only that layer. An icon on the HUD hangs right in front of a door in the world.
const char* const kScene = R"(
objects:
  - name: Eye
    tag: MainCamera
    components: [{type: Camera, culling_mask: 0xffffffdf}]
  - name: Hud
    components: [{type: Camera, depth: 1, clear: depth, culling_mask: [5]}]
  - name: Icon
    layer: 5
    position: [0, 0, 2]
    components: [{type: BoxCollider}, {type: PointerProbe}]
  - name: Door
    position: [0, 0, 6]
    components: [{type: BoxCollider, size: [2, 2, 0.2]}, {type: PointerProbe}]
  - name: Lamp
    position: [3, 0, 6]
    components: [{type: BoxCollider}, {type: PointerProbe}]
)";

class Picking : public RenderTest {
 protected:
  void SetUp() override {
    PointerProbe::journal().clear();
    add_systems();
    start(kScene);
    frames(1);
  }
  void TearDown() override { set_screen_press_test(nullptr); }
  Journal& journal() { return PointerProbe::journal(); }
  Vec2 centre() const { return {640, 360}; }
};

TEST_F(Picking, TheFrontMostCameraThatSeesAnObjectTakesThePress) {
  click_at(centre());
  EXPECT_EQ(journal(), (Journal{"Icon.enter", "Icon.down", "Icon.up"}));

  // Without the HUD camera the ray passes the icon (not in the player camera's mask).
  journal().clear();
  comp<Camera>("Hud").set_enabled(false);
  click_at(centre());
  EXPECT_EQ(journal(), (Journal{"Icon.exit", "Door.enter", "Door.down", "Door.up"}));
}

TEST_F(Picking, DisabledCollidersAndTheIgnoreRaycastLayerLetThePressThrough) {
  comp<Collider>("Icon").set_enabled(false);
  click_at(centre());
  EXPECT_EQ(journal(), (Journal{"Door.enter", "Door.down", "Door.up"}));

  journal().clear();
  comp<Collider>("Icon").set_enabled(true);
  obj("Icon").set_layer(2);  // no camera sees it through the ignore layer
  comp<Camera>("Hud").culling_mask = LayerMask::all();
  click_at(centre() + Vec2(1, 0));
  EXPECT_EQ(journal(), (Journal{"Door.down", "Door.up"}));
}

TEST_F(Picking, TheReleaseGoesWhereThePressBeganAndHoverFollowsThePointer) {
  comp<Camera>("Hud").set_enabled(false);
  Vec2 lamp = *screen_point_of(obj("Lamp"));
  frame_with([&](Input& in) {
    in.move_pointer(centre());
    in.press_mouse_button(0);
  });
  frame_with([&](Input& in) { in.move_pointer(lamp); });
  frame_with([](Input& in) { in.release_mouse_button(0); });
  EXPECT_EQ(journal(), (Journal{"Door.enter", "Door.down", "Door.exit", "Lamp.enter", "Door.up"}));
}

TEST_F(Picking, APressTheScreenLayerTakesNeverReachesTheWorld) {
  set_screen_press_test([](Vec2) { return true; });
  click_at(centre());
  EXPECT_TRUE(journal().empty());
}

TEST_F(Picking, FingersPressDifferentObjectsAtOnce) {
  comp<Camera>("Hud").set_enabled(false);
  Vec2 lamp = *screen_point_of(obj("Lamp"));
  frame_with([&](Input& in) {
    in.begin_touch(1, centre());
    in.begin_touch(2, lamp);
  });
  frame_with([](Input& in) { in.end_touch(2); });
  frame_with([](Input& in) { in.end_touch(1); });
  EXPECT_EQ(journal(), (Journal{"Door.down", "Lamp.down", "Lamp.up", "Door.up"}));
}

TEST_F(Picking, ScreenPointOfAnObjectIsWhereTheFrontMostCameraThatSeesItShowsIt) {
  Vec2 icon = *screen_point_of(obj("Icon"));
  EXPECT_NEAR(icon.x, 640, 0.5f);
  EXPECT_NEAR(icon.y, 360, 0.5f);
  // The door is behind the player camera's near plane once the camera stands past it.
  obj("Eye").transform().set_position({0, 0, 8});
  EXPECT_FALSE(screen_point_of(obj("Door")));
  // What no enabled camera shows has no screen point.
  comp<Camera>("Hud").set_enabled(false);
  EXPECT_FALSE(screen_point_of(obj("Icon")));
}

}  // namespace
}  // namespace hf::test

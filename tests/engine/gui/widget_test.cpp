// The UI widgets: clicks, fill, sliders and the UI ray.
#include "engine/gui/canvas.h"
#include "engine/gui/ui_button.h"
#include "engine/gui/ui_group.h"
#include "engine/gui/ui_label.h"
#include "engine/gui/ui_raycast.h"
#include "engine/gui/ui_rect.h"
#include "engine/gui/ui_slider.h"
#include "engine/gui/ui_sprite.h"
#include "gui_fixture.h"

namespace hf {
namespace {

using Journal = std::vector<std::string>;

// A canvas with a record button at the top left (0,0)-(200,100) holding a caption, a
// battery gauge and a slider 0..1 wide (0,200)-(412,230) whose handle centre runs 6..406.
const char* kHud = R"(
objects:
  - name: Hud
    layer: 5
    components: [{type: Canvas}]
    children:
      - name: Record
        layer: 5
        components:
          - {type: UIRect, anchorMax: [0, 0], offsetMax: [200, 100]}
          - {type: UISprite, color: [0.2, 0.2, 0.2, 1]}
          - type: UIButton
            onClick: [{target: Log, call: Hit}]
        children:
          - name: Caption
            layer: 5
            components:
              - {type: UILabel, text: "Start record", raycastTarget: true}
      - name: Battery
        layer: 5
        components:
          - {type: UIRect, anchorMin: [1, 0], anchorMax: [1, 0], offsetMin: [-210, 10], offsetMax: [-10, 30]}
          - {type: UISprite, fillAmount: 0.5}
      - name: Slider
        layer: 5
        components:
          - {type: UIRect, anchorMax: [0, 0], offsetMin: [0, 200], offsetMax: [412, 230]}
          - {type: UISlider, minValue: 10, maxValue: 20, value: 50}
  - name: Log
    components: [{type: GuiProbe}]
)";

// Each test gets a fresh copy of the HUD scene, and the fixture's constructor has already emptied
// the journal, which is static and outlives a test.
class Widgets : public GuiTest {
 protected:
  void SetUp() override { start(kHud); }
  Journal& journal() { return GuiProbe::journal(); }
  UIButton& record() { return comp<UIButton>("Hud/Record"); }
};

TEST_F(Widgets, AClickRaisesTheScenesCallsThenTheListenersAddedInCode) {
  auto listening = record().on_click.add_listener([&] { journal().push_back("listener"); });
  mouse_click({150, 80});  // on the caption, which belongs to the button
  // The scene's call runs Hit on the object Log, which writes its own name; the listener added in
  // code comes after it.
  EXPECT_EQ(journal(), (Journal{"Log", "listener"}));
  journal().clear();
  touch_down({20, 20});
  // Touch clicks too, and the finger may move between down and up as long as both points lie on
  // the button.
  touch_up({30, 30});
  EXPECT_EQ(journal(), (Journal{"Log", "listener"}));
}

TEST_F(Widgets, OnlyAPressAndLetGoOverTheButtonClicksIt) {
  mouse_press({20, 20});
  EXPECT_TRUE(record().held());
  mouse_release({20, 150});  // dragged off
  EXPECT_FALSE(record().held());
  mouse_press({20, 150});
  mouse_release({20, 20});  // pressed elsewhere
  touch_down({20, 20});
  touch_cancel();
  // From here even a complete click inside the rectangle must do nothing. The journal is checked
  // once at the end and covers all four attempts.
  record().interactable = false;
  mouse_click({20, 20});
  EXPECT_TRUE(journal().empty());
}

TEST_F(Widgets, ListenersMayRemoveThemselvesWhileTheClickIsRaised) {
  UIButton& b = record();
  // Declared before the listener so that the lambda can capture it by reference and reset it from
  // inside its own call.
  ListenerToken once;
  once = b.on_click.add_listener([&] {
    journal().push_back("once");
    once.reset();
  });
  auto always = b.on_click.add_listener([&] { journal().push_back("always"); });
  mouse_click({20, 20});
  mouse_click({20, 20});
  // Removing a listener in mid-raise must not skip the one after it: "always" still runs in the
  // first click, and only "once" is missing from the second.
  EXPECT_EQ(journal(), (Journal{"Log", "once", "always", "Log", "always"}));
}

TEST_F(Widgets, AnInactiveButtonNeitherDrawsNorClicks) {
  obj("Hud/Record").set_active(false);
  mouse_click({20, 20});
  EXPECT_TRUE(journal().empty());
  // The ray comes back empty, not merely without the button: the caption is a child of the
  // inactive object and goes with it.
  EXPECT_TRUE(ui_raycast({20, 20}).empty());
}

TEST_F(Widgets, TheFillAmountShowsTheLeftPartOfTheImage) {
  UISprite& battery = comp<UISprite>("Hud/Battery");
  struct Case {
    float fill;
    float width;
  };
  for (Case c : {Case{0.5f, 100}, Case{0.25f, 50}, Case{1, 200}, Case{1.5f, 200}, Case{0, 0},
                 Case{-1, 0}}) {
    SCOPED_TRACE(c.fill);
    battery.fill_amount = c.fill;
    DrawList2D list;
    battery.draw(list, battery.screen_rect());
    auto batches = list.batches();
    // With nothing to fill, no batch is made at all, not even a quad of zero width. A fill of -1
    // counts as 0, just as 1.5 counts as 1.
    if (c.width == 0) {
      EXPECT_TRUE(batches.empty());
      continue;
    }
    ASSERT_EQ(batches.size(), 1u);
    const Quad2D& q = batches[0].quads[0];
    // The gauge hangs from the right edge of the 800 wide screen: 800 - 210 = 590 to 800 - 10 =
    // 790, so 200 wide when full.
    EXPECT_EQ(q.rect, (Rect{590, 10, c.width, 20}));
    // The texture is cut by the same share as the width, so the image is cropped and not squeezed:
    // a fill of 0.25 is 50 wide and ends at u = 0.25.
    EXPECT_FLOAT_EQ(q.uv_max.x, c.width / 200);
  }
}

TEST_F(Widgets, SlidersStayInTheirRangeAndFollowTheDrag) {
  UISlider& s = comp<UISlider>("Hud/Slider");
  EXPECT_FLOAT_EQ(s.value(), 20);  // the scene's 50 starts at the top of the range
  std::vector<float> changes;
  auto listening = s.on_value_changed.add_listener([&](float v) { changes.push_back(v); });
  // Below the range, so the value becomes 10. That differs from the 20 before it and raises the
  // first event, which carries the clamped value and not the 5.
  s.set_value(5);
  EXPECT_FLOAT_EQ(s.value(), 10);
  s.set_value(10);  // no change, no event
  // The handle centre travels from 6 to 406, so x = 206 is (206 - 6) / 400 = 0.5 of the way, and
  // 10 + 0.5 * 10 = 15. Pressing the track is enough to move the handle there.
  mouse_press({206, 215});
  EXPECT_FLOAT_EQ(s.value(), 15);
  mouse_move({600, 215});  // dragged past the end
  EXPECT_FLOAT_EQ(s.value(), 20);
  mouse_release({600, 215});
  mouse_move({6, 215});  // no longer held: moving does nothing
  EXPECT_FLOAT_EQ(s.value(), 20);
  // One entry per real change: the repeated 10, the release at the end already reached and the
  // move after it add nothing.
  EXPECT_EQ(changes, (std::vector<float>{10, 15, 20}));

  s.whole_numbers = true;
  // Rounds to the nearest whole number, here up to 13.
  s.set_value(12.6f);
  EXPECT_FLOAT_EQ(s.value(), 13);
  s.min_value = 1;  // a range written backwards still holds
  s.max_value = 0;
  // With the ends swapped, 3 is held to the larger one, 1. That is min_value, so the normalized
  // value is 0.
  s.set_value(3);
  EXPECT_FLOAT_EQ(s.value(), 1);
  EXPECT_FLOAT_EQ(s.normalized_value(), 0);
}

TEST_F(Widgets, TheUiRayListsTheWidgetsUnderAPointTopmostFirst) {
  auto names = [&](Vec2 p) {
    Journal out;
    for (const UIHit& h : ui_raycast(p)) out.push_back(h.object->name() + "#" + h.widget->type_name());
    return out;
  };
  // A child lies over its parent, and on one object the component listed later lies over the
  // earlier one, so the button comes before the sprite.
  EXPECT_EQ(names({20, 20}), (Journal{"Caption#UILabel", "Record#UIButton", "Record#UISprite"}));
  EXPECT_EQ(ui_raycast({20, 20}).front().object->layer(), 5);
  EXPECT_TRUE(names({400, 400}).empty());
  comp<UILabel>("Hud/Record/Caption").raycast_target = false;
  EXPECT_EQ(names({20, 20}), (Journal{"Record#UIButton", "Record#UISprite"}));
  // The press goes to the button, with or without the caption above it in the list.
  EXPECT_EQ(press_target_at({20, 20}), &record());
}

// The widgets and what places them are looked up once and kept: every later change shows.
TEST_F(Widgets, TheUiRayFollowsEveryChangeSinceItLastLooked) {
  auto names = [&](Vec2 p) {
    Journal out;
    for (const UIHit& h : ui_raycast(p)) out.push_back(h.object->name());
    return out;
  };
  EXPECT_EQ(names({150, 80}), (Journal{"Caption", "Record", "Record"}));
  // The button shrinks to 100 by 50, which leaves (150, 80) outside and (50, 20) inside.
  comp<UIRect>("Hud/Record").offset_max = {100, 50};  // a field, which no hierarchy change shows
  EXPECT_TRUE(names({150, 80}).empty());
  EXPECT_EQ(names({50, 20}), (Journal{"Caption", "Record", "Record"}));

  GameObject& badge = engine.create_object("Badge", &obj("Hud"));
  // With no UIRect of its own the badge covers the whole screen, so it is hit at a point where the
  // HUD has nothing else.
  badge.add_component<UISprite>();
  EXPECT_EQ(names({500, 500}), (Journal{"Badge"}));
  obj("Hud/Record").transform().set_parent(&badge.transform());  // still over the badge's whole screen
  // As a child of the badge, the button and its caption now lie above it.
  EXPECT_EQ(names({50, 20}), (Journal{"Caption", "Record", "Record", "Badge"}));
  // Takes the button away as well, since it now hangs under the badge; the battery is a sibling
  // and stays.
  badge.set_active(false);
  EXPECT_TRUE(names({50, 20}).empty());
  EXPECT_EQ(names({600, 20}), (Journal{"Battery"}));
  comp<Canvas>("Hud").set_enabled(false);
  EXPECT_TRUE(names({600, 20}).empty());

  // Replaces the whole scene: the ray must drop every widget it kept from the old one and find the
  // new canvas.
  start("objects: [{name: Menu, components: [{type: Canvas}, {type: UISprite}]}]");
  EXPECT_EQ(names({50, 20}), (Journal{"Menu"}));
}

// A group hides what lies under it while it is on and not shown, its canvas's own included;
// whether it is shown is read on every listing, not only when the hierarchy changes.
TEST_F(Widgets, AGroupHidesTheWidgetsUnderItWhileItIsOnAndNotShown) {
  auto names = [&](Vec2 p) {
    Journal out;
    for (const UIHit& h : ui_raycast(p)) out.push_back(h.object->name());
    return out;
  };
  const Journal record_hits{"Caption", "Record", "Record"};
  UIGroup& group = obj("Hud/Record").add_component<UIGroup>();
  // A new group is shown by default and is no hit itself, so the list stays the same.
  EXPECT_EQ(names({20, 20}), record_hits);
  group.visible = false;
  EXPECT_TRUE(names({20, 20}).empty());
  EXPECT_EQ(names({600, 20}), (Journal{"Battery"}));  // beside the group, still there
  // A group that is off hides nothing, although visible is still false.
  group.set_enabled(false);
  EXPECT_EQ(names({20, 20}), record_hits);
  group.set_enabled(true);
  // The inner group is shown again, so that whatever disappears next is due to the one on the
  // canvas.
  group.visible = true;
  UIGroup& whole = obj("Hud").add_component<UIGroup>();
  whole.visible = false;
  EXPECT_TRUE(names({20, 20}).empty());
  EXPECT_TRUE(names({600, 20}).empty());
}

TEST_F(Widgets, CanvasesWithAHigherSortOrderLieOnTop) {
  // Takes the place of the HUD scene, so just these two canvases, both covering the screen, can
  // answer the ray.
  start(R"(
objects:
  - name: Front
    components: [{type: Canvas, sortOrder: 2}, {type: UISprite}]
  - name: Back
    components: [{type: Canvas, sortOrder: 1}, {type: UISprite}]
)");
  auto hits = ui_raycast({5, 5});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object->name(), "Front");
  EXPECT_EQ(hits[1].object->name(), "Back");
}

TEST_F(Widgets, WidgetsAreDrawnBeneathTheImmediateModeGui) {
  UILabel& caption = comp<UILabel>("Hud/Record/Caption");
  // Eight characters without a space, so each one yields a glyph. Red is used by nothing else
  // drawn here, which lets the loop below pick out the caption's quads.
  caption.text = "00:03:20";
  caption.color = {1, 0, 0, 1};
  comp<GuiProbe>("Log").draw = [] { gui::box({0, 0, 50, 50}, ""); };
  frame();
  auto batches = screen_draw_list().batches();
  ASSERT_FALSE(batches.empty());
  // The widgets first, the box from on_gui last, over them.
  EXPECT_EQ(batches.back().quads.back().rect, (Rect{0, 0, 50, 50}));
  int red_glyphs = 0;
  for (auto& b : batches)
    for (auto& q : b.quads) red_glyphs += q.color == Color{1, 0, 0, 1} ? 1 : 0;
  EXPECT_EQ(red_glyphs, 8);
}

}  // namespace
}  // namespace hf

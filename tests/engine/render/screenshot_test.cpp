// The window build's picture, under a virtual X display with Mesa's software renderer.
#include <cstdlib>
#include <filesystem>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/display_gamma.h"
#include "engine/render/draw2d.h"
#include "engine/render/film_grain.h"
#include "engine/render/flashing.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "render_fixture.h"
#include "support/picture_check.h"
#include "x_display.h"

namespace hf::test {
namespace {

// A red box lit from the front left, a yellow 3D text above it and a grey floor.
const char* const kScene = R"(
settings:
  render: {ambient: [0.1, 0.1, 0.12], fog: {color: [0.05, 0.05, 0.07], density: 0.02}}
objects:
  - name: Eye
    tag: MainCamera
    position: [0, 1.2, -4]
    components: [{type: Camera, clear: solid_color, background: [0.02, 0.02, 0.04]}]
  - name: Bulb
    position: [-1.5, 2.5, -2.5]
    components: [{type: Light, kind: point, intensity: 2, range: 12}]
  - name: Crate
    position: [0, 0.75, 0]
    rotation: [0, 30, 0]
    scale: [1.5, 1.5, 1.5]
    components: [{type: MeshRenderer, shape: box, material: {color: [0.9, 0.1, 0.1]}}]
  - name: Floor
    components: [{type: MeshRenderer, shape: plane, material: {color: [0.5, 0.5, 0.5]}}]
  - name: Sign
    position: [0, 2.25, 0]
    components:
      - {type: TextMesh, text: "Выход EXIT", color: [1, 0.9, 0.1], character_size: 0.3,
         font_size: 13, anchor: middle_center, alignment: center}
)";

// The share of pixels that differ visibly between two pictures of one size.
double difference(const Image& a, const Image& b) {
  size_t changed = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4)
    for (size_t k = 0; k < 3; ++k)
      if (std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k])) > 8) {
        ++changed;
        break;
      }
  return double(changed) / double(a.rgba.size() / 4);
}

// A DISPLAY that nobody answers at is a failed open with a one-line reason, not a window
// drawn off screen where nobody sees it.
TEST(WindowOpen, ADisplayNobodyAnswersAtFailsWithOneLine) {
  const char* before = std::getenv("DISPLAY");
  std::string saved = before ? before : "";
  setenv("DISPLAY", ":4093", 1);
  Window window;
  std::string error;
  bool opened = window.open({320, 180}, false, error);
  if (before)
    setenv("DISPLAY", saved.c_str(), 1);
  else
    unsetenv("DISPLAY");
  EXPECT_FALSE(opened);
  EXPECT_NE(error.find("DISPLAY ':4093'"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// The check every window test's pictures pass: black, blank and washed-out pictures fail.
TEST(PictureCheck, TellsBlackBlankAndWashedOutPicturesFromAPicture) {
  auto banded = [](Color dark, Color light) {
    Image image(64, 32, dark);
    for (int y = 0; y < 32; ++y)
      for (int x = 32; x < 64; ++x) image.set_pixel(x, y, light);
    return image;
  };
  struct Case {
    const char* name;
    Image image;
    const char* verdict;  // nullptr when it passes
  } cases[] = {
      {"a dark room with a lamp", banded({0.02f, 0.02f, 0.03f, 1}, {0.6f, 0.5f, 0.3f, 1}), nullptr},
      {"black", Image(64, 32, {0, 0, 0, 1}), "black"},
      {"nearly black", banded({0, 0, 0, 1}, {0.03f, 0.03f, 0.03f, 1}), "black"},
      {"flat grey", Image(64, 32, {0.5f, 0.5f, 0.5f, 1}), "blank"},
      {"white", Image(64, 32, {1, 1, 1, 1}), "washed out"},
      {"glare", banded({0.9f, 0.9f, 0.9f, 1}, {1, 1, 1, 1}), "washed out"},
      {"nothing", Image(), "empty"},
  };
  for (const Case& c : cases) {
    ::testing::AssertionResult r = shows_something(c.image, c.name);
    if (!c.verdict) {
      EXPECT_TRUE(r) << r.message();
      continue;
    }
    EXPECT_FALSE(r) << c.name;
    EXPECT_NE(std::string(r.message()).find(c.verdict), std::string::npos) << r.message();
  }
  // The figures are reported with the verdict.
  EXPECT_NE(std::string(shows_something(Image(4, 4, {0.5f, 0.5f, 0.5f, 1}), "grey").message())
                .find("grey: mean luminance 0.502, deviation 0.000"),
            std::string::npos);
}

class Screenshot : public RenderTest {
 protected:
  void SetUp() override { add_systems_with_window({640, 360}, renderer); }

  // Draws a frame and reads back what the window shows.
  Image shoot(const std::string& name) {
    auto file = std::filesystem::path(HF_BINARY_DIR) / "screenshots" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    renderer->request_screenshot(file);
    frames(1);
    std::string error;
    auto image = read_png(file, error);
    if (!image) {
      ADD_FAILURE() << error;
      return Image();
    }
    EXPECT_TRUE(shows_something(*image, file.filename().string()));
    return *image;
  }

  Vec2 on_screen(const std::string& path) {
    Vec3 p = Camera::main()->world_to_screen_point(obj(path).transform().position());
    return {p.x, p.y};
  }
  // Pixels count from the top of a picture, screen points from the bottom.
  static Color at(const Image& image, Vec2 screen_point) {
    return image.pixel(int(screen_point.x), image.height - 1 - int(screen_point.y));
  }

  RenderSystem* renderer = nullptr;
};

TEST_F(Screenshot, ShowsTheLitBoxAndTheTextWhereTheCameraSeesThem) {
  start(kScene);
  Image image = shoot("lit_box_and_text");
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 360);

  Color crate = at(image, on_screen("Crate"));
  EXPECT_GT(crate.r, 0.25f);
  EXPECT_GT(crate.r, 3 * crate.g);
  EXPECT_GT(crate.r, 3 * crate.b);

  // Somewhere on the sign's line the text's yellow shows.
  Vec2 sign = on_screen("Sign");
  int yellow = 0;
  for (int dx = -120; dx <= 120; ++dx)
    for (int dy = -12; dy <= 12; ++dy) {
      Color c = at(image, sign + Vec2(dx, dy));
      if (c.r > 0.7f && c.g > 0.6f && c.b < 0.35f) ++yellow;
    }
  EXPECT_GT(yellow, 40);

  // The floor is lit and the background dark: the picture is not one colour.
  Color corner = image.pixel(2, 2);
  EXPECT_LT(corner.r + corner.g + corner.b, 0.3f);
}

TEST_F(Screenshot, TheScreensTwoDListAndTheInspectorDrawOverThePicture) {
  start(kScene);
  // Drawn as the GUI pass would: a translucent black bar with a white square on top of it.
  DrawList2D& list = screen_draw_list();
  list.clear();
  list.set_depth(0);
  list.add_rect({20, 300, 200, 40}, {0, 0, 0, 0.5f});
  list.set_depth(-10);
  list.add_rect({30, 310, 20, 20}, Color::white());
  Image image = shoot("screen_list");
  list.clear();
  EXPECT_EQ(image.pixel(40, 320), Color::white());
  Color bar = image.pixel(100, 320);  // over the lit floor, halved
  Image plain = shoot("screen_list_gone");
  Color floor = plain.pixel(100, 320);
  EXPECT_NEAR(bar.r, floor.r * 0.5f, 0.02f);

  // F1 opens the inspector over the game, and closes it again.
  frame_with([](Input& in) { in.press_key(key_f1); });
  frame_with([](Input& in) { in.release_key(key_f1); });
  Image inspector = shoot("inspector");
  EXPECT_GT(difference(plain, inspector), 0.05);
  frame_with([](Input& in) { in.press_key(key_f1); });
  EXPECT_EQ(difference(plain, shoot("inspector_closed")), 0);
}

TEST_F(Screenshot, ALowerResolutionInAWindowKeepsTheWindowAndDrawsACoarserPicture) {
  start(kScene);
  Image sharp = shoot("resolution_full");
  // The game asks for full screen at a quarter of the size, as its phone tables do.
  Screen::set_resolution(160, 90, true, 60);
  EXPECT_EQ(Screen::width(), 640);
  Image coarse = shoot("resolution_quarter");
  EXPECT_FALSE(renderer->window()->fullscreen());
  EXPECT_EQ(renderer->window()->drawable_size(), glm::ivec2(640, 360));
  EXPECT_EQ(Screen::width(), 640);
  EXPECT_FALSE(Screen::fullscreen());
  ASSERT_EQ(coarse.width, 640);
  // Coarser but for its text, which is drawn at the window's resolution.
  EXPECT_GT(difference(sharp, coarse), 0.005);
  Color crate = at(coarse, on_screen("Crate"));
  EXPECT_GT(crate.r, 3 * crate.g);
}

// A menu on the lowest preset: the picture is drawn at half the size, its 3D text at the
// window's, so the letters come out as they do at full scale ("Ultra", not "U tra"), and a
// box in front of the text still hides it.
TEST_F(Screenshot, TextIsDrawnAtTheWindowsResolutionOnEveryPreset) {
  start(R"(
objects:
  - name: Eye
    tag: MainCamera
    position: [0, 0, -4]
    components: [{type: Camera, clear: solid_color, background: [0.02, 0.02, 0.04]}]
  - name: Menu
    components:
      - {type: TextMesh, text: "Ultra Ill", character_size: 0.06, font_size: 40,
         anchor: middle_center, alignment: center}
  - name: Cover
    position: [0.9, 0, -0.5]
    components: [{type: MeshRenderer, shape: box, material: {color: [0.1, 0.3, 0.9]}}]
)");
  Quality::set_level(Quality::level_count - 1);
  Image full = shoot("text_full_scale");
  Quality::set_level(0);
  ASSERT_LT(Quality::current().render_scale, 1);
  Image low = shoot("text_lowest_preset");
  // The letters left of the box, pixel by pixel.
  Vec2 text = on_screen("Menu");
  int differing = 0, inked = 0;
  for (int dx = -150; dx <= 30; ++dx)
    for (int dy = -20; dy <= 20; ++dy) {
      Color a = at(full, text + Vec2(dx, dy)), b = at(low, text + Vec2(dx, dy));
      inked += a.r > 0.5f;
      differing += std::abs(a.r - b.r) > 0.1f;
    }
  EXPECT_GT(inked, 100);
  EXPECT_LT(differing, inked / 20) << differing << " of " << inked << " inked pixels differ";
  Color cover = at(low, on_screen("Cover"));
  EXPECT_GT(cover.b, 2 * cover.r) << "the text shows through the box in front of it";
}

// The brightness setting is the picture's last pass: its dark parts come up by the gamma,
// and the 2D list drawn over it keeps its colour.
TEST_F(Screenshot, TheGammaLiftsThePicturesShadowsAndLeavesTheScreensListAlone) {
  start(kScene);
  DrawList2D& list = screen_draw_list();
  auto draw_square = [&] {
    list.clear();
    list.add_rect({30, 310, 20, 20}, {0.2f, 0.2f, 0.2f, 1});
  };
  draw_square();
  Image plain = shoot("gamma_one");
  set_display_gamma(2);
  draw_square();
  Image lifted = shoot("gamma_two");
  set_display_gamma(1);
  list.clear();
  Color before = plain.pixel(100, 320), after = lifted.pixel(100, 320);  // the lit floor
  EXPECT_NEAR(after.r, std::sqrt(before.r), 0.03f);
  EXPECT_GT(after.r, before.r + 0.05f);
  EXPECT_NEAR(lifted.pixel(40, 320).r, 0.2f, 0.01f) << "the 2D list is drawn after the gamma";
}

TEST_F(Screenshot, PlayHoldsTheMouseAtTheCentreAndTheInspectorLetsItGo) {
  start(kScene);
  bool looking = false;
  renderer->set_mouse_hold_rule([&] { return looking; });
  frame_with([](Input& in) { in.move_pointer({50, 60}); });
  EXPECT_FALSE(renderer->window()->mouse_captured());

  looking = true;
  frames(1);
  EXPECT_TRUE(renderer->window()->mouse_captured());
  EXPECT_EQ(input.pointer_position(), Vec2(320, 180));
  EXPECT_EQ(input.axis("Mouse X"), 0);  // taking hold of it does not turn the view
  // A script's pointer is not pulled back: only the real mouse is held at the centre.
  frame_with([](Input& in) { in.move_pointer({50, 60}); });
  frames(1);
  EXPECT_EQ(input.pointer_position(), Vec2(50, 60));

  auto tap_f1 = [this] {
    frame_with([](Input& in) { in.press_key(key_f1); });
    frame_with([](Input& in) { in.release_key(key_f1); });
  };
  tap_f1();
  EXPECT_FALSE(renderer->window()->mouse_captured());
  tap_f1();
  EXPECT_TRUE(renderer->window()->mouse_captured());

  // The game can free it during play (a puzzle's pointer), until play next stops and starts.
  Screen::set_cursor_locked(false);
  frames(1);
  EXPECT_FALSE(renderer->window()->mouse_captured());
  EXPECT_FALSE(Screen::cursor_locked());
  looking = false;
  frames(1);
  looking = true;
  frames(1);
  EXPECT_TRUE(renderer->window()->mouse_captured());
  EXPECT_TRUE(Screen::cursor_locked());

  // A menu frees it, and the game's own lock holds it there until it lets go.
  looking = false;
  frames(1);
  EXPECT_FALSE(renderer->window()->mouse_captured());
  Screen::set_cursor_locked(true);
  frames(1);
  EXPECT_TRUE(renderer->window()->mouse_captured());
  Screen::set_cursor_locked(false);
  frames(1);
  EXPECT_FALSE(renderer->window()->mouse_captured());
}

TEST_F(Screenshot, EveryImageEffectChangesThePictureAndLeavesNoTraceWhenSwitchedOff) {
  start(kScene);
  // A glowing panel for the bloom, and something far off for the depth of field.
  GameObject& panel = engine.create_object("Panel");
  panel.transform().set_position({1.6f, 1.6f, 1});
  panel.add_component<MeshRenderer>().material.set_shader(Shader::find("Self-Illumin/Diffuse"));
  panel.get_component<MeshRenderer>()->material.set_color({1, 1, 0.8f});
  panel.transform().set_local_scale({0.6f, 0.6f, 0.1f});
  Image plain = shoot("effect_none");
  for (const char* effect : {"NightVision", "ColorGrading", "Bloom", "ColorCorrectionCurves", "DepthOfField",
                             "Vignetting", "TVNoise", "VHSNoise", "FilmGrain", "Blur", "DrunkSway"}) {
    Component* c = obj("Eye").add_component(effect);
    ASSERT_NE(c, nullptr) << effect;
    Image with = shoot(std::string("effect_") + effect);
    EXPECT_GT(difference(plain, with), 0.02) << effect << " changed nothing";
    c->set_enabled(false);
    EXPECT_EQ(difference(plain, shoot("effect_off")), 0) << effect << " still shows when off";
  }
}

// The grain's strength stays within the range asked for: none at 0 to 0, and the range a
// flash of old film uses (0.5 to 1) stirs the picture far more than the quiet default.
TEST_F(Screenshot, FilmGrainStrengthFollowsItsMinimumAndMaximum) {
  start(kScene);
  Image plain = shoot("grain_none");
  auto& grain = obj("Eye").add_component<FilmGrain>();
  grain.scratch_intensity = 0;
  grain.flicker = 0;
  auto mean_change = [&](float lo, float hi, const std::string& name) {
    grain.grainIntensityMin = lo;
    grain.grainIntensityMax = hi;
    Image with = shoot(name);
    double sum = 0;
    for (size_t i = 0; i < with.rgba.size(); i += 4)
      for (size_t k = 0; k < 3; ++k) sum += std::abs(int(with.rgba[i + k]) - int(plain.rgba[i + k]));
    return sum / double(with.rgba.size() / 4 * 3);
  };
  EXPECT_LT(mean_change(0, 0, "grain_zero"), 0.01);  // the extra pass alone rounds a pixel or two
  double quiet = mean_change(0.1f, 0.2f, "grain_quiet");
  double flash = mean_change(0.5f, 1, "grain_flash");
  EXPECT_GT(quiet, 0);
  EXPECT_GT(flash, quiet * 2.5) << "quiet " << quiet << ", flash " << flash;
}

// Reduced flashing: the TV noise and the film's flicker change the picture far less.
TEST_F(Screenshot, ReducedFlashingSoftensTheFlashingEffects) {
  start(kScene);
  Image plain = shoot("flashing_none");
  for (const char* effect : {"TVNoise", "FilmGrain"}) {
    Component* c = obj("Eye").add_component(effect);
    ASSERT_NE(c, nullptr) << effect;
    if (auto* film = dynamic_cast<FilmGrain*>(c)) {  // its grain is no flash; its flicker is
      film->grainIntensityMin = film->grainIntensityMax = 0;
      film->flicker = 0.5f;
    }
    double full = difference(plain, shoot(std::string("flashing_full_") + effect));
    set_flashing_reduced(true);
    double reduced = difference(plain, shoot(std::string("flashing_reduced_") + effect));
    set_flashing_reduced(false);
    EXPECT_LT(reduced, 0.6 * full) << effect;
    c->set_enabled(false);
  }
}

}  // namespace
}  // namespace hf::test

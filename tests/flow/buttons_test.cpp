// The menus' 3D-text buttons and the language gate's flags.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_builder.h"
#include "engine/render/quality.h"
#include "engine/render/text_mesh.h"
#include "flow/text_button.h"
#include "stub_game.h"

using game::FadeInOut;

namespace {

using flow_test::frame;
using flow_test::StubGame;

const hf::Color grey{0.6f, 0.6f, 0.6f, 1};
const hf::Color red{1, 0, 0, 1};

// A menu with one button of `member` (given `fields` besides its text) and the object its
// press may wake.
struct ButtonMenu : StubGame {
  ButtonMenu(const char* member, const std::string& fields) {
    game.start_text(fmt::format(R"(
objects:
  - name: Button
    components:
      - {{type: TextMesh, text: Press, color: [0.6, 0.6, 0.6, 1]}}
      - {{type: AudioSource, play_on_awake: false}}
      - {{type: {}, textMesh: "Button#TextMesh"{}}}
  - {{name: Go, active: false}}
)",
                                member, fields));
    game.frames(1);
  }
  hf::Color text_color() { return obj("Button").get_component<hf::TextMesh>()->color; }
  hf::AudioSource& sound() { return *obj("Button").get_component<hf::AudioSource>(); }
  // A tenth of a second of click, so it still plays a frame after the press.
  void give_click_sound() {
    auto clip = std::make_shared<hf::AudioClip>("click", 8000, 1, std::vector<std::int16_t>(800, 900));
    obj("Button").get_component<game::TextButton>()->touchSound = {"sounds/click.wav", clip};
  }
  // Frames until `done` holds, the text staying red meanwhile; the seconds it took.
  double red_until(const std::function<bool()>& done) {
    double from = game.now();
    while (!done() && game.now() - from < 2) {
      EXPECT_EQ(text_color(), red);
      game.frames(1);
    }
    return game.now() - from;
  }
};

TEST(TextButtons, NewGameAndContinueClickTurnRedThenWakeTheirTargetWithTheColourBack) {
  for (auto [member, field] : {std::pair{"StartGame", "GlobalStart"}, std::pair{"ContinueON", "GlobalContinue"}}) {
    ButtonMenu m(member, fmt::format(", Sound: \"Button#AudioSource\", {}: Go", field));
    m.give_click_sound();
    m.game.click("Button");
    m.game.frames(1);
    EXPECT_TRUE(m.sound().is_playing()) << member;
    EXPECT_EQ(m.sound().clip.path, "sounds/click.wav") << member;
    double red_for = m.red_until([&] { return m.obj("Go").active_self(); });
    EXPECT_NEAR(red_for, 0.2, 0.25 * frame) << member;
    EXPECT_EQ(m.text_color(), grey) << member;
  }
}

// The second press remembers the red of the first: the text still ends in its own colour,
// red until the later flash is over.
TEST(TextButtons, TwoQuickPressesKeepTheTextRedUntilTheLaterFlashEndsThenGiveItsColourBack) {
  ButtonMenu m("StartGame", ", GlobalStart: Go");
  m.game.click("Button");
  m.game.run(0.1);
  m.game.click("Button");
  m.game.frames(1);
  double red_for = m.red_until([&] { return m.text_color() != red; });
  EXPECT_NEAR(red_for, 0.2, 0.25 * frame);
  EXPECT_EQ(m.text_color(), grey);
  EXPECT_TRUE(m.obj("Go").active_self());
}

// Hiding a button stops its flash (the options view hides the main one); shown again, the
// text has its own colour, not the red it was left in.
TEST(TextButtons, AFlashCutShortByHidingTheButtonStillGivesTheColourBack) {
  ButtonMenu m("StartGame", ", GlobalStart: Go");
  m.game.click("Button");
  m.game.run(0.1);
  m.obj("Button").set_active(false);
  m.game.frames(1);
  m.obj("Button").set_active(true);
  m.game.run(0.5);
  EXPECT_EQ(m.text_color(), grey);
  EXPECT_FALSE(m.obj("Go").active_self());
}

TEST(TextButtons, QuitStaysRedHalfASecondThenOpensTheQuitQuestion) {
  ButtonMenu m("QiteAplication", "");
  m.game.click("Button");
  m.game.frames(1);
  EXPECT_FALSE(m.sound().is_playing());
  double red_for = m.red_until([&] { return m.game.scene() == "ExitA"; });
  EXPECT_NEAR(red_for, 0.5, 0.25 * frame);
}

TEST(TextButtons, TheBackKeyInTheMenuFlashesQuitThenOpensTheQuitQuestion) {
  ButtonMenu m("ExitAndroidGame", "");
  m.game.run(1);
  EXPECT_EQ(m.text_color(), grey);
  m.game.key_tap("escape");
  m.game.frames(1);
  double red_for = m.red_until([&] { return m.game.scene() == "ExitA"; });
  EXPECT_NEAR(red_for, 0.2, 0.25 * frame);
}

TEST(TextButtons, QuitButtonsHaveNoTargetAndNoSound) {
  for (const char* member : {"QiteAplication", "ExitAndroidGame"}) {
    std::vector<hf::SceneError> errors;
    hf::build_scene_text(fmt::format("objects: [{{name: B, components: [{{type: {}, GlobalStart: B, Sound: B}}]}}]", member),
                         "t", errors);
    EXPECT_EQ(errors.size(), 2u) << member;
  }
}

TEST(LanguageGate, ChoosingALanguageWritesTheFirstRunSettingsAndGoesToTheMenu) {
  for (auto [flag, language] : {std::pair{"RUSLEN", 1}, std::pair{"ENGLEN", 2}}) {
    StubGame g;
    hf::Quality::set_level(0);
    g.game.start_text(fmt::format("objects: [{{name: Flag, components: [{{type: {}}}]}}]", flag));
    g.game.frames(1);
    g.game.click("Flag");
    g.game.frames(1);
    double clicked = g.game.now();
    EXPECT_EQ(hf::Quality::level(), 4);
    using Keys = std::map<std::string, int>;
    EXPECT_EQ(nlohmann::json::parse(g.game.prefs().to_json())["int"].get<Keys>(),
              (Keys{{"seting", 1}, {"Sen", 0}, {"NewLeng", language}, {"LengSett", 1}}))
        << flag;
    EXPECT_EQ(FadeInOut::fadeDir, 1);
    EXPECT_FLOAT_EQ(FadeInOut::fadeSpeed, 0.5f);
    ASSERT_TRUE(g.game.run_until_scene("MainMenu", 1.1)) << flag;
    EXPECT_NEAR(g.last_change() - clicked, 1 + frame, 0.25 * frame) << flag;
    hf::Quality::reset();
  }
}

}  // namespace

// The options screen's language buttons and the switch between the menu's two views.
#include "engine/render/text_mesh.h"
#include "settings/language_button.h"
#include "settings/view_switch_button.h"
#include "settings_fixture.h"
#include "world/fade_in_out.h"

namespace {

// Must equal the colour authored in the scenes below, as the tests compare colours exactly to see
// that a flash has ended.
const hf::Color grey{0.7f, 0.7f, 0.7f, 1};
const hf::Color red{1, 0, 0, 1};

class MenuButtons : public SettingsTest {
 protected:
  // The fade's state is static and outlives a scene, so each test starts it from a known point:
  // fully clear and clearing. The speed of 0.3 differs from the 0.5 the buttons set, so a check
  // for 0.5 shows that the press changed it.
  MenuButtons() {
    game::FadeInOut::alpha = 0;
    game::FadeInOut::fadeDir = -1;
    game::FadeInOut::fadeSpeed = 0.3f;
  }
  hf::Color text_colour(const std::string& path) { return comp<hf::TextMesh>(path).color; }
  // Runs until `seconds` after `from`.
  void run_until(double from, double seconds) { harness.run(from + seconds - harness.now()); }
};

// Only Eng has a sound source and a click. Rus leaves both unwired, so the Russian test also
// covers a silent button.
const char* language_scene = R"(
objects:
  - name: Menu
    children:
      - {name: RUS, active: true}
      - {name: ENG, active: false}
  - name: Eng
    components:
      - {type: TextMesh, text: English, color: [0.7, 0.7, 0.7, 1]}
      - {type: AudioSource, play_on_awake: false}
      - {type: ENGO, RUS: Menu/RUS, ENG: Menu/ENG, touchSound: sounds/menu_click_1.wav, Sound: Eng, textMesh: Eng}
  - name: Rus
    components:
      - {type: TextMesh, text: Русский, color: [0.7, 0.7, 0.7, 1]}
      - {type: RUSO, RUS: Menu/RUS, ENG: Menu/ENG, textMesh: Rus}
)";

// The press turns the text red and starts the darkening at once. The text is grey again by 0.25 s,
// and the swap, the stored language and the clearing all fall between 0.95 and 1.02 s.
TEST_F(MenuButtons, EnglishFlashesDarkensSwapsTheMenuBehindTheDarkAndClears) {
  start(language_scene);
  frames(1);
  double t0 = harness.now();
  comp<game::LanguageButton>("Eng").on_pointer_down();
  EXPECT_EQ(text_colour("Eng"), red);
  EXPECT_TRUE(comp<hf::AudioSource>("Eng").is_playing());
  EXPECT_EQ(game::FadeInOut::fadeDir, 1);
  EXPECT_FLOAT_EQ(game::FadeInOut::fadeSpeed, 0.5f);
  run_until(t0, 0.25);
  EXPECT_EQ(text_colour("Eng"), grey);
  run_until(t0, 0.95);
  EXPECT_TRUE(active("Menu/RUS"));  // still dark: nothing swapped yet
  EXPECT_FALSE(store.has_key("NewLeng"));
  run_until(t0, 1.02);
  EXPECT_FALSE(active("Menu/RUS"));
  EXPECT_TRUE(active("Menu/ENG"));
  EXPECT_EQ(store.get_int("NewLeng"), 2);
  EXPECT_EQ(game::FadeInOut::fadeDir, -1);
  EXPECT_FLOAT_EQ(game::FadeInOut::fadeSpeed, 0.5f);
}

// The presses at 0 and 0.5 s each run their own full second, so the switches land at about 1.0 and
// 1.5 s. The second press neither cancels nor delays the first.
TEST_F(MenuButtons, EnglishTwiceWithinASecondSwitchesTwiceToTheSameEnd) {
  start(language_scene);
  frames(1);
  double t0 = harness.now();
  comp<game::LanguageButton>("Eng").on_pointer_down();
  run_until(t0, 0.5);
  comp<game::LanguageButton>("Eng").on_pointer_down();
  EXPECT_EQ(game::FadeInOut::fadeDir, 1);
  run_until(t0, 1.02);
  EXPECT_TRUE(active("Menu/ENG"));
  EXPECT_EQ(game::FadeInOut::fadeDir, -1);  // the first switch clears...
  run_until(t0, 1.3);
  EXPECT_EQ(game::FadeInOut::fadeDir, -1);
  // Both switches store 2, so the key is cleared between them; otherwise the second write couldn't
  // be told from the first.
  store.set_int("NewLeng", 0);
  run_until(t0, 1.52);
  EXPECT_EQ(store.get_int("NewLeng"), 2);  // ...and the second switches again
  EXPECT_FALSE(active("Menu/RUS"));
  EXPECT_TRUE(active("Menu/ENG"));
  EXPECT_EQ(game::FadeInOut::fadeDir, -1);
  EXPECT_EQ(text_colour("Eng"), grey);
}

TEST_F(MenuButtons, RussianShowsTheRussianMenuAndStoresIt) {
  store.set_int("NewLeng", 2);
  start(language_scene);
  // The scene is authored with the Russian menu showing. It's turned to English by hand so that
  // the checks below need a real swap.
  obj("Menu/RUS").set_active(false);
  obj("Menu/ENG").set_active(true);
  frames(1);
  comp<game::LanguageButton>("Rus").on_pointer_down();  // no click sound wired: still works
  harness.run(1.02);
  EXPECT_TRUE(active("Menu/RUS"));
  EXPECT_FALSE(active("Menu/ENG"));
  EXPECT_EQ(store.get_int("NewLeng"), 1);
}

// CAM1 is the view a button leaves and CAM2 the one it opens, so the way back is wired crosswise.
// ExitOptions1 and the sound source sit on Root, outside both views, and so stay active whichever
// view is hidden.
const char* views_scene = R"(
objects:
  - name: Root
    components:
      - {type: ExitOptions1, CAM1: CAM2, CAM2: CAM1, textMesh: CAM2/Back, Sound: Root, touchSound: sounds/menu_click_1.wav}
      - {type: AudioSource, play_on_awake: false}
  - name: CAM1
    children:
      - name: Options
        components:
          - {type: TextMesh, text: Options, color: [0.7, 0.7, 0.7, 1]}
          - {type: Options, CAM1: CAM1, CAM2: CAM2, textMesh: CAM1/Options, Sound: Root, touchSound: sounds/menu_click_1.wav}
  - name: CAM2
    active: false
    children:
      - name: Back
        components: [{type: TextMesh, text: Back, color: [0.7, 0.7, 0.7, 1]}]
)";

TEST_F(MenuButtons, OptionsGoesToTheOptionsViewBehindTheDark) {
  start(views_scene);
  frames(1);
  double t0 = harness.now();
  comp<game::ViewSwitchButton>("CAM1/Options").on_pointer_down();
  EXPECT_EQ(text_colour("CAM1/Options"), red);
  EXPECT_TRUE(comp<hf::AudioSource>("Root").is_playing());
  EXPECT_EQ(game::FadeInOut::fadeDir, 1);
  run_until(t0, 0.45);
  EXPECT_EQ(text_colour("CAM1/Options"), red);
  run_until(t0, 0.52);
  EXPECT_EQ(text_colour("CAM1/Options"), grey);
  EXPECT_TRUE(active("CAM1"));
  run_until(t0, 1.02);
  EXPECT_FALSE(active("CAM1"));
  EXPECT_TRUE(active("CAM2"));
  EXPECT_EQ(game::FadeInOut::fadeDir, -1);
  EXPECT_FLOAT_EQ(game::FadeInOut::fadeSpeed, 0.5f);
}

TEST_F(MenuButtons, BackKeyLeavesTheOptionsViewAndAClickDoesNot) {
  start(views_scene);
  obj("CAM1").set_active(false);
  obj("CAM2").set_active(true);
  frames(1);
  comp<game::ViewSwitchButton>("Root").on_pointer_down();
  // Longer than the one second a switch takes, so a switch begun by the click would have shown by
  // now.
  harness.run(1.1);
  EXPECT_TRUE(active("CAM2"));

  harness.key_tap("escape");
  frames(1);
  // Read after the frame that handles the key, so the times below count from the end of that
  // frame. The flash here ends between 0.25 and 0.35 s.
  double t0 = harness.now();
  EXPECT_EQ(text_colour("CAM2/Back"), red);
  run_until(t0, 0.25);
  EXPECT_EQ(text_colour("CAM2/Back"), red);
  run_until(t0, 0.35);
  EXPECT_EQ(text_colour("CAM2/Back"), grey);
  run_until(t0, 1.05);
  EXPECT_TRUE(active("CAM1"));
  EXPECT_FALSE(active("CAM2"));
}

}  // namespace

// The desktop page's settings reach the game at once: the volumes the mixer, invert Y the
// player's look, the field of view the player's own camera alone; a row steps through its
// values and stores each one.
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/fps/first_person_look.h"
#include "engine/render/camera.h"
#include "settings/option_choice.h"
#include "support/harness.h"

namespace {

TEST(DesktopSettings, AppliedLiveToTheMixerTheLookAndThePlayersCameraOnly) {
  hf::testing::Harness game;
  game.start("Sandbox");
  game.frames(2);
  auto* camera = game.find("PlayerRig/View/PlayerCamera1")->get_component<hf::Camera>();
  auto* overlay = game.find("PlayerRig/View/PlayerCamera2")->get_component<hf::Camera>();
  auto* look = game.find("PlayerRig/Player")->get_component<hf::FirstPersonLook>();
  float overlay_fov = overlay->field_of_view;
  EXPECT_EQ(camera->field_of_view, 60);
  EXPECT_FALSE(look->invert_y);
  game.prefs().set_int("FieldOfView", 90);
  game.prefs().set_int("InvertY", 1);
  game.prefs().set_int("VolumeMaster", 50);
  game.prefs().set_int("VolumeMusic", 0);
  game.frames(1);
  EXPECT_EQ(camera->field_of_view, 90);
  EXPECT_EQ(overlay->field_of_view, overlay_fov);
  EXPECT_TRUE(look->invert_y);
  hf::AudioMixer& mixer = hf::AudioSystem::find()->mixer();
  EXPECT_FLOAT_EQ(mixer.master_volume(), 0.5f);
  EXPECT_FLOAT_EQ(mixer.group_volume(hf::SoundGroup::music), 0);
  EXPECT_FLOAT_EQ(mixer.group_volume(hf::SoundGroup::effects), 1);
  game.prefs().set_int("FieldOfView", 140);  // out of range: the widest there is
  game.frames(1);
  EXPECT_EQ(camera->field_of_view, 100);
}

TEST(DesktopSettings, ARowStepsThroughItsValuesAndStoresThem) {
  hf::testing::Harness game;
  game.start("MainMenu");
  game.find("CAM2")->set_active(true);
  game.find("CAM2/OptionsView/Desktop")->set_active(true);
  game.frames(1);
  auto* fov = game.find("CAM2/OptionsView/Desktop/FieldOfView")->get_component<game::OptionChoice>();
  std::vector<int> stored;
  for (int press = 0; press < 6; ++press) {
    fov->Next();
    stored.push_back(game.prefs().get_int("FieldOfView"));
  }
  EXPECT_EQ(stored, (std::vector<int>{70, 80, 90, 100, 60, 70}));
  game.prefs().set_int("FieldOfView", 65);  // none of its values: shown and stepped as the first
  fov->Next();
  EXPECT_EQ(game.prefs().get_int("FieldOfView"), 70);
}

}  // namespace

namespace {

// Losing the window's focus opens a level's pause menu while the player plays, unless the
// option is off; during the level's intro it waits, as the back key does.
TEST(DesktopSettings, LosingTheFocusPausesALevelUnlessSwitchedOff) {
  for (int option : {0, 1}) {
    hf::testing::Harness game;
    game.prefs().set_int("PauseOnFocusLoss", option);
    game.start("Level3");
    game.run(3);
    ASSERT_FALSE(game.find("Notebook/Panel")->active_in_hierarchy());
    game.input().lose_focus();
    game.frames(3);
    EXPECT_EQ(game.find("Notebook/Panel")->active_in_hierarchy(), option == 0) << option;
  }
}

TEST(DesktopSettings, TheFineSensitivityScalesThePresetsLook) {
  hf::testing::Harness game;
  game.start("Sandbox");
  game.frames(1);
  auto* look = game.find("PlayerRig/Player")->get_component<hf::FirstPersonLook>();
  float h = look->horizontal_sensitivity();
  game.prefs().set_int("LookSensitivity", 150);
  game.frames(1);
  EXPECT_FLOAT_EQ(look->sensitivity_scale, 1.5f);
  EXPECT_FLOAT_EQ(look->horizontal_sensitivity(), h) << "the preset keeps its value";
}

}  // namespace

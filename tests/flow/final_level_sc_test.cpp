// The last level's cut.
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "scene_run.h"

namespace {

class FinalLevelSCTest : public SceneRun {};

TEST_F(FinalLevelSCTest, TheSoundStartsAtHalfASecondAndTheViewReturnsAtFourteenAndAHalf) {
  start(R"(
objects:
  - name: View
    children:
      - {name: PlayerCamera1, components: [{type: Camera}]}
      - {name: PlayerCamera2, components: [{type: Camera}]}
  - {name: Pause}
  - {name: CameraNG}
  - {name: Pillar}
  - {name: Pack, active: false}
  - {name: ClipCamera, active: false}
  - {name: Speaker, components: [{type: AudioSource, play_on_awake: false}]}
  - {name: Freeze, active: false}
  - {name: Thaw, active: false}
  - {name: Hunter, active: false}
  - name: Cut
    components:
      - {type: FinalLevelSC, PlayerCamera1: View/PlayerCamera1, PlayerCamera2: View/PlayerCamera2,
         Pause: Pause, CameraNG: CameraNG, RuroStolb: Pillar, AIPachka: Pack, CameraKlip: ClipCamera,
         touchSound: sounds/knock.wav, Sound: Speaker, Friz: Freeze, AntiFriz: Thaw, AI: Hunter}
)");
  // Both references are held for the whole test, which works because the scene is not changed
  // while they are in use.
  auto& speaker = *game.find("Speaker")->get_component<hf::AudioSource>();
  auto& camera1 = *game.find("View/PlayerCamera1")->get_component<hf::Camera>();
  game.frames(1);
  EXPECT_TRUE(active("Freeze"));
  // The speaker has play_on_awake off, so playing can only come from the cut.
  auto sound = run_until([&] { return speaker.is_playing(); }, 3);
  ASSERT_TRUE(sound);
  EXPECT_NEAR(*sound, 0.5, 2.5 * frame);
  // The scene gives the speaker no clip; the path comes from the cut's touchSound field.
  EXPECT_EQ(speaker.clip.path, "sounds/knock.wav");
  EXPECT_FALSE(camera1.enabled());
  EXPECT_TRUE(active("ClipCamera"));
  EXPECT_FALSE(active("Pause"));
  EXPECT_FALSE(active("CameraNG"));

  // The camera was seen disabled above, so this wait finds its return and not its starting state.
  auto back = run_until([&] { return camera1.enabled(); }, 20);
  ASSERT_TRUE(back);
  EXPECT_NEAR(*back, 14.5, 2.5 * frame);
  EXPECT_FALSE(active("Pillar"));
  EXPECT_FALSE(active("ClipCamera"));
  EXPECT_TRUE(active("Pause"));
  // The hunter is held back for one more second after the view returns.
  EXPECT_FALSE(active("Hunter"));

  auto hunt = run_until([&] { return active("Hunter"); }, 20);
  ASSERT_TRUE(hunt);
  EXPECT_NEAR(*hunt, 15.5, 2.5 * frame);
  EXPECT_TRUE(active("Pack"));
  EXPECT_TRUE(active("Thaw"));
  EXPECT_EQ(game::FadeInOut::fadeDir, -1);
}

}  // namespace

// The screen fade: one opacity for the whole game, moved by direction x speed each frame a
// fade is in the scene, and always within 0..1.
#include "stub_game.h"

using game::FadeInOut;

namespace {

class FadeTest : public flow_test::StubFlowTest {
 protected:
  void start_with_fade() { game.start_text("objects: [{name: Fade, components: [{type: FadeInOut}]}]"); }
};

TEST_F(FadeTest, OpacityMovesByDirectionTimesSpeedAndStaysWithinBounds) {
  struct Case {
    float from;
    int dir;
    float speed;
    double seconds;
    float expected;
  };
  const Case cases[] = {
      {0, +1, 0.5f, 1, 0.5f},    // half way to black
      {0, +1, 0.5f, 2, 1},       // black after 2 s at 0.5
      {0, +1, 0.5f, 10, 1},      // and it stays black
      {1, -1, 0.3f, 1, 0.7f},
      {1, -1, 0.3f, 10, 0},      // clear, and it stays clear
      {0.5f, +2, 0.1f, 1, 0.7f}, // other directions scale the speed
      {0.5f, 0, 0.5f, 5, 0.5f},
  };
  for (const Case& c : cases) {
    FadeInOut::alpha = c.from;
    FadeInOut::fadeDir = c.dir;
    FadeInOut::fadeSpeed = c.speed;
    for (int i = 0; i < 10; ++i) FadeInOut::advance(c.seconds / 10);
    EXPECT_NEAR(FadeInOut::alpha, c.expected, 1e-5) << c.from << " dir " << c.dir << " speed "
                                                     << c.speed << " for " << c.seconds << " s";
  }
}

TEST_F(FadeTest, DarkenAndClearSetDirectionAndSpeed) {
  FadeInOut::darken(0.8f);
  EXPECT_EQ(FadeInOut::fadeDir, 1);
  EXPECT_FLOAT_EQ(FadeInOut::fadeSpeed, 0.8f);
  FadeInOut::clear(0.2f);
  EXPECT_EQ(FadeInOut::fadeDir, -1);
  EXPECT_FLOAT_EQ(FadeInOut::fadeSpeed, 0.2f);
}

TEST_F(FadeTest, SceneWithAFadeStartsBlackAndClearsAtTheSpeedLastSet) {
  FadeInOut::darken(0.3f);
  FadeInOut::alpha = 0.2f;  // whatever the last scene left
  start_with_fade();
  game.frames(1);
  EXPECT_EQ(FadeInOut::fadeDir, -1);
  EXPECT_NEAR(FadeInOut::alpha, 1 - 0.3 / 60, 1e-5);
  game.run(3.2);
  EXPECT_GT(FadeInOut::alpha, 0);
  game.run(0.15);
  EXPECT_EQ(FadeInOut::alpha, 0);  // clear after about 3.3 s
}

TEST_F(FadeTest, DarkeningAtHalfSpeedIsBlackTwoSecondsLater) {
  start_with_fade();
  game.run(4);
  ASSERT_EQ(FadeInOut::alpha, 0);
  FadeInOut::darken(0.5f);
  game.run(1.99);
  EXPECT_LT(FadeInOut::alpha, 1);
  game.run(0.02);
  EXPECT_EQ(FadeInOut::alpha, 1);
}

TEST_F(FadeTest, WithoutAFadeInTheSceneTheOpacityStaysWhereItIs) {
  game.start_text("objects: []");
  FadeInOut::darken(0.5f);
  game.run(1);
  EXPECT_EQ(FadeInOut::alpha, 0);
}

// A sequence sets the direction and loads the next scene in the same frame: the new scene's
// fade starts black and clears.
struct DarkenAndLeave : hf::Component {
  void on_start() override {
    FadeInOut::darken(0.5f);
    hf::load_scene("Load2");
  }
};
HF_COMPONENT(DarkenAndLeave, "FadeTestDarkenAndLeave")

TEST_F(FadeTest, TheNextScenesFadeStartsBlackAndClears) {
  game.start_text("objects: [{name: Go, components: [{type: FadeTestDarkenAndLeave}]}]");
  game.frames(1);
  ASSERT_EQ(game.scene(), "Load2");
  EXPECT_EQ(FadeInOut::fadeDir, 1);
  // Load2 of the test content has no fade; give it one as a real loading screen has.
  game.engine().create_object("Fade").add_component<FadeInOut>();
  game.frames(1);
  EXPECT_EQ(FadeInOut::fadeDir, -1);
  EXPECT_NEAR(FadeInOut::alpha, 1 - 0.5 / 60, 1e-5);
}

}  // namespace

// The escape's epilogue.
#include "scene_run.h"

namespace {

// Plays the epilogue once and follows its events in order: the letter at 35 seconds, the monster
// at 49, the glass a quarter second later, the menu at 52.25. Each wait resumes where the previous
// one ended, so the order of the checks matters.
class PrologTest : public SceneRun {};

TEST_F(PrologTest, TheLetterTheMonsterTheGlassAndTheMenuAfter52Seconds) {
  start(R"(
objects:
  - {name: Letter, active: false}
  - {name: Glow}
  - {name: Monster, active: false}
  - {name: Glass, active: false}
  - name: Drive
    components: [{type: Prolog, L1: Letter, L2: Glow, Mon: Monster, Steklo: Glass}]
)");
  auto letter = run_until([&] { return active("Letter"); }, 60);
  ASSERT_TRUE(letter);
  EXPECT_NEAR(*letter, 35, 2.5 * frame);
  auto monster = run_until([&] { return active("Monster"); }, 60);
  ASSERT_TRUE(monster);
  EXPECT_NEAR(*monster, 49, 2.5 * frame);
  EXPECT_FALSE(active("Letter"));
  EXPECT_FALSE(active("Glow"));
  auto glass = run_until([&] { return active("Glass"); }, 60);
  ASSERT_TRUE(glass);
  EXPECT_NEAR(*glass, 49.25, 2.5 * frame);
  EXPECT_EQ(game::FadeInOut::fadeDir, +1);
  EXPECT_FLOAT_EQ(game::FadeInOut::fadeSpeed, 0.3f);
  // The glass at 49.25 plus three seconds of darkening, with spare frames for the load.
  run_to(52.25 + 3 * frame);
  ASSERT_TRUE(loaded("MainMenu"));
  EXPECT_NEAR(*loaded("MainMenu"), 52.25, 2.5 * frame);
}

}  // namespace

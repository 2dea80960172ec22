// The staged moments: the screamer, the dogs, the blood, the monster that opens and the
// mannequins, each on its own timing.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "support/harness.h"

namespace {

using hf::testing::Harness;

// False when the object is missing, but an object that exists must have an Animation. The clip is
// asked for by its file name without folder or extension: clips/scares/dog_walk.clip is
// "dog_walk".
bool playing(Harness& h, const std::string& path, const std::string& clip) {
  hf::GameObject* o = h.find(path);
  return o && o->get_component<hf::Animation>()->is_playing(clip);
}

TEST(StagedMoments, TheScreamerRushesWithItsSound) {
  Harness h;
  h.start_text(R"(
objects:
  - {name: Shriek, active: false, components: [{type: AudioSource, clip: sounds/screamer_shriek.wav}, {type: Sparks01, enabled: false}]}
  - name: Path
    components: [{type: Animation, play_automatically: false}, {type: Sparks01, enabled: false}]
    children:
      - name: Monster
        components: [{type: Animation, play_automatically: false}]
  - name: Scare
    components:
      - {type: ScrimerAnim, AudioS: Shriek, RUT: Path, Monstr: Path/Monster,
         RUTAnim: clips/scares/screamer_rush.clip, MonstrAnim: clips/scares/screamer_lunge.clip}
)");
  h.frames(1);
  EXPECT_TRUE(h.find("Shriek")->active_self());
  EXPECT_TRUE(playing(h, "Path", "screamer_rush"));
  EXPECT_TRUE(playing(h, "Path/Monster", "screamer_lunge"));
  h.run(0.9);
  EXPECT_NEAR(h.find("Path")->transform().position().x, 0, 0.3f);  // half way across
  // Their self-destruct timers were switched on with the rush: both go after 5.1 s.
  h.run(4.1);
  // One frame + 0.9 + 4.1 s is just over 5 s, short of the 5.1 s timers; the next 0.2 s takes it
  // past them.
  EXPECT_NE(h.find("Path"), nullptr);
  h.run(0.2);
  EXPECT_EQ(h.find("Path"), nullptr);
  EXPECT_EQ(h.find("Shriek"), nullptr);
  // Scare carries no timer, so it outlives the objects it set going.
  EXPECT_NE(h.find("Scare"), nullptr);
}

// Each dog is animated on two levels: the Path object carries it along while the Dog child plays
// the walk and then the sit. Both children are called Dog, so they are looked up by full path.
TEST(StagedMoments, TheDogsWalkToTheirPlacesAndSit) {
  Harness h;
  h.start_text(R"(
objects:
  - name: Path1
    components: [{type: Animation, play_automatically: false}]
    children: [{name: Dog, components: [{type: Animation, play_automatically: false}]}]
  - name: Path2
    components: [{type: Animation, play_automatically: false}]
    children: [{name: Dog, components: [{type: Animation, play_automatically: false}]}]
  - name: Dogs
    components:
      - {type: Doog1Anim, DOG1: Path1/Dog, DOG2: Path2/Dog, DOGWalk: clips/scares/dog_walk.clip,
         DOGSit: clips/scares/dog_sit.clip, DOGSit2: clips/scares/dog_sit2.clip, DOGRUT1: Path1,
         DOGRUT2: Path2, DOGRUTA: clips/scares/dog_path1.clip, DOGRUTA2: clips/scares/dog_path2.clip}
)");
  const double start = h.now();
  auto until = [&](double t) { h.run(start + t - h.now()); };
  // What should be playing at one time since the start. Each time lies 0.1 s from a change: the
  // first dog sits at 5 + 4 = 9 s, so 9.1 shows it sitting while the second still walks; that one
  // sits at 6 + 3.5 = 9.5 s, seen at 9.6.
  struct Moment {
    double at;
    bool walking1, walking2, sitting1, sitting2;
  };
  // The first walks at 5 s for its path's 4 s; the second at 6 s for 3.5 s.
  for (Moment m : {Moment{4.9, false, false, false, false}, Moment{5.1, true, false, false, false},
                   Moment{6.1, true, true, false, false}, Moment{9.1, false, true, true, false},
                   Moment{9.6, false, false, true, true}}) {
    SCOPED_TRACE(m.at);
    until(m.at);
    EXPECT_EQ(playing(h, "Path1/Dog", "dog_walk"), m.walking1);
    EXPECT_EQ(playing(h, "Path2/Dog", "dog_walk"), m.walking2);
    EXPECT_EQ(playing(h, "Path1/Dog", "dog_sit"), m.sitting1);
    EXPECT_EQ(playing(h, "Path2/Dog", "dog_sit2"), m.sitting2);
  }
  // The first path's end position is still held after its clip has finished; it does not spring
  // back to the start.
  EXPECT_NEAR(h.find("Path1")->transform().position().z, 3, 1e-3);
}

// Shop turns one mannequin and Hut turns three, and M0 belongs to both. Hut therefore starts
// inactive, so that Shop's effect can be seen alone first.
TEST(StagedMoments, BloodTheOpeningMonsterAndTheMannequins) {
  Harness h;
  h.start_text(R"(
objects:
  - {name: Blood, active: false}
  - {name: BloodTime, components: [{type: Crov, Crov: Blood}]}
  - name: Monster
    components: [{type: Animation, play_automatically: false}]
    children: [{name: HalfL}, {name: HalfR}]
  - {name: Ward, components: [{type: M2L3, Manstr: Monster, MonstrOpen: clips/scares/monster_open.clip}]}
  - {name: M0, components: [{type: Animation, play_automatically: false}], children: [{name: Head}]}
  - {name: M1, components: [{type: Animation, play_automatically: false}], children: [{name: Head}]}
  - {name: M2, components: [{type: Animation, play_automatically: false}], children: [{name: Head}]}
  - {name: Shop, components: [{type: MMAnim, Maniken: M0, ManikenAnim: clips/scares/mannequin_turn.clip}]}
  - {name: Hut, active: false,
     components: [{type: MMAnimL7, Maniken: M0, Maniken1: M1, Maniken2: M2, ManikenAnim: clips/scares/mannequin_turn.clip}]}
)");
  const double start = h.now();
  auto until = [&](double t) { h.run(start + t - h.now()); };
  h.frames(1);
  EXPECT_TRUE(playing(h, "Monster", "monster_open"));
  EXPECT_TRUE(playing(h, "M0", "mannequin_turn"));
  // Has to come before Hut is switched on, since Hut sets M1 turning too.
  EXPECT_FALSE(playing(h, "M1", "mannequin_turn"));
  h.find("Hut")->set_active(true);
  h.frames(1);
  // The name is added to the message so that a failure tells which mannequin stood still.
  for (const char* m : {"M0", "M1", "M2"}) EXPECT_TRUE(playing(h, m, "mannequin_turn")) << m;
  until(2.95);
  EXPECT_FALSE(h.find("Blood")->active_self());
  EXPECT_NE(h.find("Monster"), nullptr);
  // Two separate components act at 3 s: Crov shows the blood and M2L3 has the opened monster
  // removed. The checks at 2.95 and 3.05 s hold both to that moment.
  until(3.05);
  EXPECT_TRUE(h.find("Blood")->active_self());
  EXPECT_EQ(h.find("Monster"), nullptr);
}

}  // namespace

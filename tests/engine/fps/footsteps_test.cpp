// The body's sounds: steps at the walk and run cadence on the surface underfoot, none standing
// or frozen, and a thud for a fall but not for a step down.
#include "engine/fps/first_person_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/fps/footsteps.h"
#include "fps_world.h"

namespace {

using fps_test::FpsWorld;

// The body on a floor of `surface` (none when empty), and a ledge 3 m up to fall from.
std::string floor_of(const std::string& surface) {
  return R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [60, 1, 60], surface: ")" + surface + R"("}]
  - name: Player
    components:
      - {type: CharacterController, radius: 0.35, height: 1.8, center: [0, 0.9, 0]}
      - {type: PlayerEventHandler}
      - {type: FirstPersonController, view: View}
      - {type: Footsteps}
  - name: View
)";
}

hf::Footsteps& steps(FpsWorld& w) { return w.comp<hf::Footsteps>("Player"); }

TEST(Footsteps, FollowTheSurfaceUnderfootAtTheWalkAndRunCadence) {
  struct Case {
    const char* surface;
  } cases[] = {{"wood"}, {"stone"}, {"earth"}, {"metal"}, {""}};
  for (const Case& c : cases) {
    FpsWorld w(floor_of(c.surface));
    w.run(1);
    EXPECT_EQ(steps(w).steps_taken(), 0) << "standing";
    EXPECT_EQ(steps(w).surface(), c.surface);
    w.hold('w');
    w.run(5.5);
    int walked = steps(w).steps_taken();
    EXPECT_NEAR(walked, 5.5 / 0.55, 1.5) << c.surface;
    w.hold(hf::key_left_shift);
    w.run(2.5);  // before the run tires the player
    ASSERT_TRUE(w.comp<hf::FirstPersonController>("Player").running());
    int ran = steps(w).steps_taken() - walked;
    EXPECT_NEAR(ran, 2.5 / 0.34, 1.5) << c.surface;
    w.let_go('w');
    w.let_go(hf::key_left_shift);
    w.run(1);
    int stopped = steps(w).steps_taken();
    w.run(2);
    EXPECT_EQ(steps(w).steps_taken(), stopped) << "standing again";
    EXPECT_EQ(steps(w).landings(), 0);
  }
}

TEST(Footsteps, AFrozenPlayerTakesNoStepsAndAFallThuds) {
  FpsWorld w(floor_of("stone"));
  w.run(0.5);
  w.comp<hf::FirstPersonController>("Player").set_frozen(true);
  w.hold('w');
  w.run(2);
  EXPECT_EQ(steps(w).steps_taken(), 0);
  w.comp<hf::FirstPersonController>("Player").set_frozen(false);
  w.let_go('w');
  w.run(0.5);
  w.obj("Player").transform().set_position({0, 3, 0});
  w.run(2);
  EXPECT_EQ(steps(w).landings(), 1);
  EXPECT_EQ(steps(w).steps_taken(), 0) << "landing is no step";
}

TEST(Footsteps, TheBreathingLevelSetsTheBreathsVolume) {
  FpsWorld w(floor_of("") + R"(
  - name: Breath
    components: [{type: AudioSource, loop: true, volume: 1}]
)");
  auto& f = steps(w);
  f.breath = hf::Ref<hf::AudioSource>(&w.comp<hf::AudioSource>("Breath"));
  w.frames(1);
  for (auto [asked, level] : {std::pair{0.6f, 0.6f}, {3.f, 1.f}, {-1.f, 0.f}}) {
    f.set_breathing(asked);
    EXPECT_EQ(f.breathing(), level);
    EXPECT_EQ(w.comp<hf::AudioSource>("Breath").volume(), level);
  }
}

}  // namespace

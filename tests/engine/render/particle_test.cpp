// Particle systems run headless: emission, lifetimes, "alive" with children, systems that
// remove themselves when done, and effects of several systems handled as one.
#include "engine/core/log.h"
#include "engine/core/messages.h"
#include "engine/render/particle_system.h"
#include "render_fixture.h"

namespace hf::test {
namespace {

class Particles : public RenderTest {
 protected:
  void SetUp() override { add_systems(); }
  void seconds(double s) { frames(int(s * 60 + 0.5)); }
};

TEST_F(Particles, AShortBurstLivesItsLifetimeAndThenTheSystemIsGone) {
  start(R"(
objects:
  - name: Blood
    components:
      - {type: ParticleSystem, looping: false, duration: 0.1, rate: 0, burst: 20, lifetime: 0.5,
         destroy_when_finished: true}
)");
  frames(1);
  auto& blood = comp<ParticleSystem>("Blood");
  EXPECT_EQ(blood.particles().size(), 20u);
  EXPECT_TRUE(blood.is_alive());
  seconds(0.3);
  EXPECT_EQ(blood.particles().size(), 20u);
  seconds(0.3);
  EXPECT_EQ(engine.scene().find_path("Blood"), nullptr);
}

TEST_F(Particles, AliveCountsTheChildrenAndTheEmitFlagStopsOnlyNewParticles) {
  start(R"(
objects:
  - name: Sparks
    components: [{type: ParticleSystem, rate: 50, lifetime: 0.4}]
    children:
      - name: Smoke
        components: [{type: ParticleSystem, looping: false, duration: 1, rate: 10, lifetime: 2}]
)");
  seconds(0.5);
  auto& sparks = comp<ParticleSystem>("Sparks");
  auto& smoke = comp<ParticleSystem>("Sparks/Smoke");
  EXPECT_NEAR(double(sparks.particles().size()), 20, 2);  // 50 a second, each 0.4 s
  sparks.emit = false;  // the legacy switch: those alive live on
  seconds(0.2);
  EXPECT_TRUE(sparks.is_alive(false));
  seconds(0.3);
  EXPECT_TRUE(sparks.particles().empty());
  EXPECT_FALSE(sparks.is_alive(false));
  EXPECT_TRUE(sparks.is_alive(true));  // the smoke still hangs about
  seconds(2.1);  // it stopped emitting at 1 s; its last puff is gone 2 s later
  EXPECT_FALSE(smoke.is_alive());
  EXPECT_FALSE(sparks.is_alive(true));
  EXPECT_NE(engine.scene().find_path("Sparks"), nullptr);  // nobody asked it to go
}

TEST_F(Particles, ALoopingSystemIsAliveUntilStoppedAndRunsTheSameEveryTime) {
  auto run = [&] {
    start("objects: [{name: Dust, components: [{type: ParticleSystem, rate: 30, lifetime: 1, spread: 40}]}]");
    seconds(2);
    auto& dust = comp<ParticleSystem>("Dust");
    EXPECT_TRUE(dust.is_alive());
    std::vector<Vec3> where;
    for (const Particle& p : dust.particles()) where.push_back(p.position);
    dust.stop();
    seconds(1.1);
    EXPECT_FALSE(dust.is_alive());
    return where;
  };
  auto first = run();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, run());
}

// A door's dust: a looping system with sparks below it and, deeper, a glow that is switched
// off for now; each runs 1 s cycles.
const char* const kDoorDust = R"(
objects:
  - name: Dust
    components: [{type: ParticleSystem, duration: 1, rate: 20, lifetime: 0.5, destroy_when_finished: true}]
    children:
      - name: Sparks
        components: [{type: ParticleSystem, duration: 1, rate: 40, lifetime: 0.25}]
        children:
          - name: Glow
            active: false
            components: [{type: ParticleSystem, duration: 1, rate: 5, lifetime: 1}]
)";

TEST_F(Particles, TheSystemsOfAnEffectAreItsOwnAndThoseBelowItInSceneOrder) {
  start(kDoorDust);
  auto& dust = comp<ParticleSystem>("Dust");
  auto& sparks = comp<ParticleSystem>("Dust/Sparks");
  auto& glow = comp<ParticleSystem>("Dust/Sparks/Glow");
  EXPECT_EQ(dust.systems_in_children(), (std::vector<ParticleSystem*>{&dust, &sparks}));
  EXPECT_EQ(dust.systems_in_children(true), (std::vector<ParticleSystem*>{&dust, &sparks, &glow}));
  EXPECT_EQ(sparks.systems_in_children(), std::vector<ParticleSystem*>{&sparks});
}

TEST_F(Particles, LoopingSwitchedOffOnAnEffectEndsEverySystemAtTheEndOfItsCycle) {
  start(kDoorDust);
  seconds(1.5);  // half-way through the second cycle
  auto& dust = comp<ParticleSystem>("Dust");
  auto& sparks = comp<ParticleSystem>("Dust/Sparks");
  ASSERT_TRUE(send_message(obj("Dust"), "SetLooping", Value(false)));  // as a scene's call would
  EXPECT_FALSE(comp<ParticleSystem>("Dust/Sparks/Glow").looping);     // switched-off parts too
  seconds(0.45);  // the cycle is not over yet: both still emit
  EXPECT_TRUE(dust.is_playing());
  EXPECT_TRUE(sparks.is_playing());
  seconds(0.1);
  EXPECT_FALSE(dust.is_playing());
  EXPECT_FALSE(sparks.is_playing());
  EXPECT_TRUE(dust.is_alive());  // the last particles live out their lifetime
  seconds(0.55);
  EXPECT_EQ(engine.scene().find_path("Dust"), nullptr);
}

// A hit's blood burst with a mist below it, falling and spreading from a sphere.
const char* const kBlood = R"(
objects:
  - name: Blood
    components:
      - {type: ParticleSystem, looping: false, duration: 0.2, rate: 30, burst: 10, lifetime: 2,
         start_speed: 1.5, start_size: 0.05, gravity: 0.5, radius: 0.1, spread: 60}
    children:
      - name: Mist
        components:
          - {type: ParticleSystem, looping: false, duration: 0.2, rate: 20, lifetime: 2,
             start_speed: 0.5, start_size: 0.2, radius: 0.3}
)";

TEST_F(Particles, AScaledEffectPlaysTheSameEffectLargerInEachOfItsSystems) {
  auto run = [&](float factor) {
    start(kBlood);
    if (factor != 1) comp<ParticleSystem>("Blood").scale_by(factor);  // before it starts, as a hit would
    seconds(0.5);
    std::vector<Particle> all;
    for (const char* path : {"Blood", "Blood/Mist"})
      for (const Particle& p : comp<ParticleSystem>(path).particles()) all.push_back(p);
    return all;
  };
  std::vector<Particle> plain = run(1), doubled = run(2);
  ASSERT_EQ(plain.size(), doubled.size());
  ASSERT_GE(plain.size(), 15u);
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_NEAR(doubled[i].size, 2 * plain[i].size, 1e-6f);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(doubled[i].position[k], 2 * plain[i].position[k], 1e-4f) << i;
      EXPECT_NEAR(doubled[i].velocity[k], 2 * plain[i].velocity[k], 1e-4f) << i;
    }
  }
}

TEST_F(Particles, AScaleThatIsNotAboveZeroIsRefusedWithAWarning) {
  start(kBlood);
  auto& blood = comp<ParticleSystem>("Blood");
  LogCapture log;
  for (float bad : {0.f, -2.f, std::nanf("")}) blood.scale_by(bad);
  EXPECT_EQ(log.count(LogLevel::warning), 3);
  EXPECT_TRUE(log.contains(LogLevel::warning, "'Blood'"));
  EXPECT_EQ(blood.start_size, 0.05f);
  EXPECT_EQ(comp<ParticleSystem>("Blood/Mist").radius, 0.3f);
}

}  // namespace
}  // namespace hf::test

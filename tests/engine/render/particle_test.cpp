// Particle systems run headless: emission, lifetimes, "alive" with children, and systems
// that remove themselves when done.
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

}  // namespace
}  // namespace hf::test

// The world hash tells runs apart by what the world holds, and only by that.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/runtime/world_hash.h"
#include "support/harness.h"

namespace {

using hf::testing::Harness;

// Wanders by the engine's generator: where it ends up is the seed's doing.
struct RandomWanderer : hf::Component {
  // Half the width of the square each frame's step is drawn from, in x and z alike. At 0 both
  // draws have an empty range, so the walker stays put.
  float stride = 0.1f;
  void on_frame() override {
    transform().translate({hf::random_float(-stride, stride), 0, hf::random_float(-stride, stride)});
  }
  static void describe(hf::Describe<RandomWanderer>& d) { d.field("stride", &RandomWanderer::stride); }
};
// The string is the type name the scene text below uses, so the two must match.
HF_COMPONENT(RandomWanderer, "WorldHashTestRandomWanderer")

constexpr const char* wandering_scene = R"(
objects:
  - name: Walker
    components: [{type: WorldHashTestRandomWanderer, stride: 0.25}]
  - name: Post
    position: [1, 0, 2]
)";

// Preferences are passed beside the engine, since a changed preference has to change the hash too.
std::uint64_t hash_of(Harness& h) { return hf::world_hash(h.engine(), h.prefs()); }

// Each call builds its own harness, so nothing but the seed can differ between two calls. Sixty
// frames give sixty random steps.
std::uint64_t wandered(std::uint64_t seed) {
  Harness h(Harness::Options{.seed = seed});
  h.start_text(wandering_scene);
  h.frames(60);
  return hash_of(h);
}

TEST(WorldHash, TheSeedDecidesWhereRandomnessLeadsAndTheSameSeedRepeatsIt) {
  EXPECT_EQ(wandered(1), wandered(1));
  EXPECT_EQ(wandered(7), wandered(7));
  EXPECT_NE(wandered(1), wandered(7));
}

TEST(WorldHash, SeesEveryPartOfTheWorldButTheSignOfZero) {
  struct Case {
    const char* change;
    std::function<void(Harness&)> make;
    bool changes_hash;
  } cases[] = {
      {"a move", [](Harness& h) { h.find("Post")->transform().set_position({1, 0.001f, 2}); }, true},
      {"a turn", [](Harness& h) { h.find("Post")->transform().set_rotation(hf::euler(0, 1, 0)); }, true},
      {"a deactivation", [](Harness& h) { h.find("Post")->set_active(false); }, true},
      {"a new name", [](Harness& h) { h.find("Post")->set_name("Pole"); }, true},
      {"a field", [](Harness& h) { h.find("Walker")->get_component<RandomWanderer>()->stride = 0.5f; }, true},
      {"a disabled component", [](Harness& h) { h.find("Walker")->get_component<RandomWanderer>()->set_enabled(false); }, true},
      {"a preference", [](Harness& h) { h.prefs().set_int("Level", 2); }, true},
      {"a negative zero", [](Harness& h) { h.find("Post")->transform().set_position({1, -0.f, 2}); }, false},
      {"a field's negative zero", [](Harness& h) { h.find("Walker")->get_component<RandomWanderer>()->stride = -0.f; }, false},
  };
  // A new harness for each row keeps one change from leaking into the next.
  for (auto& c : cases) {
    Harness h;
    h.start_text(wandering_scene);
    // Stride goes to plain zero before the first hash, so the row that writes -0.f differs from it
    // in sign alone. Post's y of 0 does the same for the position row.
    h.find("Walker")->get_component<RandomWanderer>()->stride = 0;
    // No frame runs between the two hashes, so the row's change is all that can tell them apart.
    std::uint64_t before = hash_of(h);
    c.make(h);
    EXPECT_EQ(hash_of(h) != before, c.changes_hash) << c.change;
  }
}

}  // namespace

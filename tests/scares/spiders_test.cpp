// Spiders: crawling round a box with no navigation data, letting down a thread, and the nests
// that release them.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "scares/spider_move.h"
#include "scares/spider_spawn.h"
#include "support/harness.h"

namespace {

using hf::testing::Harness;

// A 1 m box floating with its top at 2 m, and the game's spider on top, 0.4 m from the edge
// it walks towards. Its size is 0.5; with SpiderChoice 2 every frame's roll is the speed
// change, so it never turns by chance and keeps a speed of 2 x 0.5 x 0.5 = 0.5 m/s.
const char* const kBox = R"(
objects:
  - name: Box
    position: [0, 1.5, 0]
    components: [{type: BoxCollider, size: [1, 1, 1]}]
  - prefab: prefabs/spider.prefab
    name: Spider
    position: [0.1, 2.06, 0]
    rotation: [0, 90, 0]
    overrides:
      "#SpiderMove": {MinSize: 0.5, MaxSize: 0.5, MinSpeed: 2, MaxSpeed: 2, SpiderChoice: 2}
)";

TEST(SpiderMove, CrawlsOverAnOutsideCornerDownTheSideAndAlongTheUnderside) {
  Harness h;
  h.start_text(kBox);
  hf::Transform& spider = h.find("Spider")->transform();
  float lowest = 10;
  bool down_the_side = false;
  double under_at = -1;
  for (int frame = 0; frame < 60 * 8 && under_at < 0; ++frame) {
    h.frames(1);
    hf::Vec3 p = spider.position();
    lowest = std::min(lowest, p.y);
    if (p.x > 0.5f && p.y < 1.6f && p.y > 1.1f && spider.up().x > 0.8f) down_the_side = true;
    if (p.y < 1.0f && p.x < 0.3f && spider.up().y < -0.8f) under_at = h.now();
  }
  EXPECT_TRUE(down_the_side);
  EXPECT_GT(under_at, 0) << "ended at " << spider.position().x << ", " << spider.position().y << " up "
                         << spider.up().x << ", " << spider.up().y;
  EXPECT_LT(under_at, 3);  // 1.6 m of crawling, and the turns at the corners
  EXPECT_GT(lowest, 0.85f);  // it never let go
}

// A spider hanging head-down under a ceiling 3 m up, over a floor; with SpiderChoice 5 every
// frame rolls one of the four actions, so it soon lets itself down.
const char* const kCeiling = R"(
objects:
  - name: Ceiling
    position: [0, 3.5, 0]
    components: [{type: BoxCollider, size: [6, 1, 6]}]
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [6, 1, 6]}]
  - {prefab: prefabs/silk_string.prefab, name: Silk, active: false}
  - prefab: prefabs/spider.prefab
    name: Spider
    position: [0, 2.94, 0]
    rotation: [180, 0, 0]
    overrides:
      "#SpiderMove": {MinSize: 0.5, MaxSize: 0.5, MinSpeed: %s, MaxSpeed: %s, SpiderChoice: 5,
                      CanProduceSilk: true, SilkStringModel: Silk}
)";

struct Hanging {
  Harness h;
  game::SpiderMove* spider = nullptr;
  explicit Hanging(const char* speed) {
    char scene[2048];
    std::snprintf(scene, sizeof scene, kCeiling, speed, speed);
    h.start_text(scene);
    spider = h.find("Spider")->get_component<game::SpiderMove>();
  }
  // Frames until the spider hangs on a thread (at most 10 s).
  bool until_hanging() {
    for (int i = 0; i < 600 && !spider->_silkCreated; ++i) h.frames(1);
    return spider->_silkCreated;
  }
};

TEST(SpiderMove, LetsItselfDownFromTheCeilingOnAThreadAndLandsOnTheFloor) {
  Hanging s("2");  // 2 x 0.5 x 0.5 = 0.5 m/s
  ASSERT_TRUE(s.until_hanging());
  hf::GameObject* thread = s.h.find("SilkString");
  ASSERT_NE(thread, nullptr);
  s.h.run(1);
  EXPECT_LT(s.h.find("Spider")->transform().position().y, 2.6f);
  float paid_out = 2.94f - s.h.find("Spider")->transform().position().y;
  EXPECT_NEAR(thread->transform().local_scale().y, paid_out * 0.5f, 0.05f);
  EXPECT_NEAR(thread->transform().local_scale().x, 0.02f, 1e-6);
  s.h.run(6);  // 2.9 m at 0.5 m/s
  EXPECT_FALSE(s.spider->_silkCreated);
  EXPECT_EQ(s.h.find("SilkString"), nullptr);
  EXPECT_LT(s.h.find("Spider")->transform().position().y, 0.3f);
  EXPECT_TRUE(s.spider->_touchsomething);
}

// So slow it moves less than 0.1 m in 101 frames: it counts as stuck and drops the thread on
// the 101st frame without noticeable descent.
TEST(SpiderMove, AThreadThatHardlyMovesIsDroppedAfterOneHundredAndOneFrames) {
  Hanging s("0.02");
  ASSERT_TRUE(s.until_hanging());
  s.h.frames(1);  // its first frame on the thread notes the height
  s.h.frames(100);
  EXPECT_TRUE(s.spider->_silkCreated);
  EXPECT_NE(s.h.find("SilkString"), nullptr);
  s.h.frames(1);
  EXPECT_FALSE(s.spider->_silkCreated);
  s.h.frames(1);
  EXPECT_EQ(s.h.find("SilkString"), nullptr);
}

TEST(SpiderMove, ASpiderTouchingNothingFallsUntilARayFindsAFloor) {
  Harness h;
  h.start_text(R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, size: [6, 1, 6]}]
  - prefab: prefabs/spider.prefab
    name: Spider
    position: [0, 2, 0]
    overrides: {"#SpiderMove": {MinSize: 0.5, MaxSize: 0.5, MinSpeed: 1, MaxSpeed: 1, SpiderChoice: 2}}
)");
  h.frames(2);
  EXPECT_TRUE(h.find("Spider")->get_component<hf::Rigidbody>()->use_gravity());
  EXPECT_FALSE(h.find("Spider")->get_component<game::SpiderMove>()->_touchsomething);
  h.run(1.5);
  EXPECT_LT(h.find("Spider")->transform().position().y, 0.3f);
  EXPECT_FALSE(h.find("Spider")->get_component<hf::Rigidbody>()->use_gravity());
}

TEST(SpiderMove, NamesWhatItsModelAndItsThreadLack) {
  Harness h;
  hf::LogCapture log;
  h.start_text(R"(
objects:
  - name: Ceiling
    position: [0, 3.5, 0]
    components: [{type: BoxCollider, size: [6, 1, 6]}]
  - name: Spider
    position: [0, 2.94, 0]
    rotation: [180, 0, 0]
    components:
      - {type: SphereCollider, radius: 0.12}
      - {type: Rigidbody, constraints: [FreezeRotation]}
      - {type: SpiderMove, SpiderModel: Spider/Model, CheckBelow: Spider/Below, MinSize: 0.5, MaxSize: 0.5,
         SpiderChoice: 5, CanProduceSilk: true}
    children:
      - {name: Model}
      - {name: Below, rotation: [90, 0, 0]}
)");
  h.run(3);
  EXPECT_TRUE(log.contains(hf::LogLevel::info, "There's no animation attached to the spider model that's called 'Walk'"));
  EXPECT_TRUE(log.contains(hf::LogLevel::info, "There's no animation attached to the spider model that's called 'Descent'"));
  EXPECT_TRUE(log.contains(hf::LogLevel::warning, "There is no SilkString model assigned in the SpiderMove script!"));
}

// Something right ahead makes a spider climb it, unless it is another spider: that only
// counts as touching.
TEST(SpiderMove, ClimbsWhatItMeetsButNotAnotherSpider) {
  for (const char* tag : {"Untagged", "Spider"}) {
    SCOPED_TRACE(tag);
    Harness h;
    h.start_text(std::string(R"(
objects:
  - prefab: prefabs/spider.prefab
    name: Crawler
    position: [0, 2, 0]
    overrides: {"#SpiderMove": {MinSize: 0.5, MaxSize: 0.5, MinSpeed: 0.01, MaxSpeed: 0.01, SpiderChoice: 2}}
  - name: Ahead
    tag: )") + tag + R"(
    position: [0, 2, 0.15]
    components: [{type: BoxCollider, size: [0.4, 0.4, 0.05]}]
)");
    h.frames(1);
    hf::Transform& t = h.find("Crawler")->transform();
    bool climbed = t.forward().y > 0.2f;  // pitched up 15 degrees
    EXPECT_EQ(climbed, std::string(tag) != "Spider");
    EXPECT_TRUE(h.find("Crawler")->get_component<game::SpiderMove>()->_touchsomething);
  }
}

TEST(SpiderSpawn, WithASpawnSpeedOfTwoASpiderComesEveryFrameUpToTheCap) {
  Harness h;
  h.start_text(R"(
objects:
  - {name: Floor, position: [0, -0.5, 0], components: [{type: BoxCollider, size: [6, 1, 6]}]}
  - {prefab: prefabs/spider.prefab, name: Spider, active: false}
  - {name: Vent, position: [0, 0.2, 0]}
  - name: Nest
    components: [{type: SpiderSpawn, Spider: Spider, SpawnLocation: Vent, MaxSpiderAmount: 5, SpawnSpeed: 2}]
)");
  auto clones = [&] {
    int n = 0;
    for (auto& r : h.engine().scene().roots()) n += r->name() == "Spider(Clone)" && r->active_self();
    return n;
  };
  for (int frame = 1; frame <= 5; ++frame) {
    h.frames(1);
    EXPECT_EQ(clones(), frame);
  }
  h.frames(10);
  EXPECT_EQ(clones(), 5);
  EXPECT_EQ(h.find("Nest")->get_component<game::SpiderSpawn>()->SpiderAmount, 5);
  EXPECT_EQ(h.engine().find_all_with_tag("Spider").size(), 5u);  // the template is switched off
}

TEST(CreateSpidersOnKlick, ASpiderAFrameWhereThePointerIsHeld) {
  Harness h;
  h.start_text(R"(
objects:
  - name: Eye
    tag: MainCamera
    position: [0, 3, -3]
    rotation: [45, 0, 0]
    components: [{type: Camera}]
  - {name: Floor, position: [0, -0.5, 0], components: [{type: BoxCollider, size: [20, 1, 20]}]}
  - {prefab: prefabs/spider.prefab, name: Spider, active: false}
  - name: Table
    components: [{type: CreateSpidersOnKlick, ObjectToCreate: Spider}]
)");
  h.frames(1);
  h.input().move_pointer({h.input().screen_width() / 2.0f, h.input().screen_height() / 2.0f});
  h.input().press_mouse_button(0);
  h.frames(4);
  h.input().release_mouse_button(0);
  h.frames(3);
  std::vector<hf::GameObject*> made = h.engine().find_all_with_tag("Spider");
  ASSERT_EQ(made.size(), 4u);
  EXPECT_NEAR(made.front()->transform().position().z, 0, 0.05f);  // where the view's centre meets the floor
}

}  // namespace

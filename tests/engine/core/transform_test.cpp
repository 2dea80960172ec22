// Transforms: world and local poses, parenting, look-at and rotations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace {
// Compares each axis within 1e-4, since poses that pass through rotations pick up float rounding.
void expect_near(hf::Vec3 a, hf::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(CoreTest, TransformsComposeAndReparentKeepingTheWorldPose) {
  start(R"(
objects:
  - name: P
    position: [1, 0, 0]
    rotation: [0, 90, 0]
    scale: [2, 2, 2]
    children: [{name: C, position: [0, 0, 1]}]
  - name: Q
    position: [0, 5, 0]
)");
  // This reference stays good through both changes of parent below, though the path that finds C
  // changes.
  hf::Transform& c = obj("P/C").transform();
  // C's local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by P's (1, 0, 0).
  expect_near(c.position(), {3, 0, 0});  // yaw 90 turns forward into right, scaled by 2
  expect_near(obj("P").transform().forward(), {1, 0, 0});
  c.set_parent(&obj("Q").transform(), true);
  expect_near(c.position(), {3, 0, 0});
  // Q has no rotation or scale, so keeping the world pose only subtracts its position: (3, 0, 0) -
  // (0, 5, 0).
  expect_near(c.local_position(), {3, -5, 0});
  c.set_parent(nullptr, true);  // to the root
  EXPECT_EQ(obj("C").parent(), nullptr);
  expect_near(c.position(), {3, 0, 0});
}

namespace {
// Writes down what it hears.
struct Listener final : hf::TransformWatcher {
  std::vector<std::string> heard;
  void transform_changed(hf::Transform& t, hf::TransformChange what) override {
    // Indexed by the enum's value, so the order here must match that of TransformChange.
    const char* names[] = {"pose", "parent", "layer"};
    heard.push_back(t.object().name() + " " + names[static_cast<int>(what)]);
  }
};
}  // namespace

TEST_F(CoreTest, ChangeStampsAndWatchersFollowEveryChangeOfAnObjectOrItsAncestors) {
  start("objects: [{name: A, children: [{name: C}]}, {name: B}]");
  hf::Transform& a = obj("A").transform();
  hf::Transform& b = obj("B").transform();
  hf::Transform& c = obj("A/C").transform();
  // A has moved once more than B: counts summed over ancestors come out equal after C moves
  // from A to B, though C then stands somewhere else.
  a.set_position({1, 0, 0});
  a.set_position({2, 0, 0});
  b.set_position({0, 0, 5});
  auto stamp = c.change_stamp();
  // With false the local pose is kept, so C jumps in the world from A's (2, 0, 0) to B's (0, 0,
  // 5).
  c.set_parent(&b, false);
  EXPECT_NE(c.change_stamp(), stamp);
  stamp = c.change_stamp();
  (void)c.position();
  EXPECT_EQ(c.change_stamp(), stamp);  // reading changes nothing

  Listener listener;
  c.watch(listener);
  c.watch(listener);  // counts once
  // C itself is not touched, but its parent's move changes its world pose, so its watcher hears "C
  // pose".
  b.set_position({0, 0, 6});
  // The world pose is kept here, so only the change of parent is heard and no second "pose".
  c.set_parent(&a, true);
  obj("A/C").set_layer(4);
  obj("A/C").set_layer(4);  // already there
  // One unwatch is enough after two calls to watch, and the move that follows goes unheard.
  c.unwatch(listener);
  c.set_position({0, 0, 0});
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"C pose", "C parent", "C layer"}));
}

TEST_F(CoreTest, LookAtAndRotateAround) {
  start("objects: [{name: A}]");
  hf::Transform& t = obj("A").transform();
  t.look_at(hf::Vec3{0, 0, -5});
  expect_near(t.forward(), {0, 0, -1});
  t.set_position({1, 0, 0});
  // A positive turn about y takes right to backward, the same sense in which yaw 90 takes forward
  // to right.
  t.rotate_around({0, 0, 0}, {0, 1, 0}, 90);
  expect_near(t.position(), {0, 0, -1});
  // An unnormalised rotation is normalised when assigned.
  t.set_rotation(hf::Quat(2, 0, 0, 0));
  EXPECT_NEAR(glm::length(t.rotation()), 1.f, 1e-5f);
}

TEST(Maths, RoundingCurvesAndFormats) {
  // Ties go to the even neighbour, so 2.5 goes down and 3.5 goes up.
  EXPECT_EQ(hf::round_half_even(2.5f), 2);
  EXPECT_EQ(hf::round_half_even(3.5f), 4);
  hf::Curve c{{{0, 1}, {10, 0}}};
  EXPECT_FLOAT_EQ(c.evaluate(5), 0.5f);
  // Outside its keys the curve holds the value of the nearest one and does not extend the slope.
  EXPECT_FLOAT_EQ(c.evaluate(-1), 1);
  EXPECT_FLOAT_EQ(c.evaluate(20), 0);
  EXPECT_EQ(hf::format_fixed(20.0, 1) + " " + hf::format_rounded(49.5), "20.0 50");
  EXPECT_EQ(hf::format_two_digits(3), "03");
  auto span = hf::TimeSpan::from_seconds(200);
  // 200 s is 3 minutes and 20 seconds, and 3 * 100 + 20 checks both parts in one number.
  EXPECT_EQ(span.minutes * 100 + span.seconds, 320);
  for (float x = 0; x < 5; x += 0.37f) {
    float n = hf::perlin_noise(x, 1.3f);
    EXPECT_GE(n, 0.f);
    EXPECT_LE(n, 1.f);
  }
  hf::Vec3 e = hf::euler_angles(hf::euler(10, 20, 30));
  expect_near(e, {10, 20, 30});
}

TEST(Randomness, RangesAndSeeds) {
  // Equal seeds give equal streams only while both generators make the same draws in the same
  // order.
  hf::Random a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    int v = a.range(-100, 100);
    EXPECT_GE(v, -100);
    // The integer range leaves out its upper bound, while the float check below allows it.
    EXPECT_LT(v, 100);
    EXPECT_EQ(v, b.range(-100, 100));
    float f = a.range(1.f, 2.f);
    // The result is not needed, but skipping this draw would put b out of step with a for the next
    // integer.
    b.range(1.f, 2.f);
    EXPECT_GE(f, 1.f);
    EXPECT_LE(f, 2.f);
  }
}

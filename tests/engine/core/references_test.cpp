// Scene references read more than once: a prefab's list replaced by an override, and keys
// written twice in one map.
#include "core_fixture.h"

using probe::Linker;

namespace {

std::vector<hf::SceneError> errors_of(const std::string& yaml) {
  std::vector<hf::SceneError> errors;
  hf::build_scene_text(yaml, "t.scene", errors);
  return errors;
}

}  // namespace

// What the override writes is what the lists hold: the prefab's own targets are forgotten,
// whether the new list is longer (its elements move), shorter, or leaves a slot empty.
TEST_F(CoreTest, AnOverriddenListHoldsOnlyTheOverridesTargets) {
  struct Case {
    const char* override_fields;
    std::vector<const char*> many;  // "" for an empty slot
    std::vector<const char*> bumped;
    std::vector<const char*> links = {"A", "B"};
  } cases[] = {
      {"many: [Rig/C, Rig/B, Rig/A, Rig/C, Rig/B, Rig/A, Rig/C]",
       {"C", "B", "A", "C", "B", "A", "C"},
       {"A", "B"}},
      {"many: [~, Rig/C]", {"", "C"}, {"A", "B"}},
      {"many: [Rig/C]", {"C"}, {"A", "B"}},
      {"onHit: [{target: Rig/C, call: Bump}, {target: Rig/C, call: Bump}, {target: Rig/B, call: Bump}]",
       {"A", "B", "C"},
       {"C", "C", "B"}},
      {"onHit: [{target: Rig/C, call: Bump}]", {"A", "B", "C"}, {"C"}},
      {"links: [{to: Rig/C}, {weight: 3}, {to: Rig/A}]", {"A", "B", "C"}, {"A", "B"}, {"C", "", "A"}},
      {"links: [{weight: 3}]", {"A", "B", "C"}, {"A", "B"}, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.override_fields);
    start(fmt::format(R"(
objects:
  - prefab: prefabs/list_rig.prefab
    name: Rig
    overrides:
      "#Linker": {{{}}}
)",
                      c.override_fields));
    auto& l = comp<Linker>("Rig");
    ASSERT_EQ(l.many.size(), c.many.size());
    for (size_t i = 0; i < c.many.size(); ++i)
      EXPECT_EQ(l.many[i].get(), *c.many[i] ? &obj(std::string("Rig/") + c.many[i]) : nullptr) << i;
    ASSERT_EQ(l.links.size(), c.links.size());
    for (size_t i = 0; i < c.links.size(); ++i)
      EXPECT_EQ(l.links[i].to.get(), *c.links[i] ? &obj(std::string("Rig/") + c.links[i]) : nullptr) << i;
    l.on_hit.raise(0);
    std::map<std::string, int> expected;
    for (const char* b : c.bumped) ++expected[b];
    for (const char* child : {"A", "B", "C"})
      EXPECT_EQ(comp<Linker>(std::string("Rig/") + child).count, expected[child]) << child;
  }
}

TEST(SceneErrors, AKeyWrittenTwiceInOneMapIsAnErrorAtItsSecondLine) {
  struct Case {
    const char* yaml;
    int line;
    const char* message;
  } cases[] = {
      {"objects:\n  - name: A\n    components:\n      - type: Linker\n        many: [A]\n"
       "        count: 1\n        many: [A, A]\n",
       7, "A: Linker: 'many' is written twice"},
      {"objects:\n  - name: A\n    components:\n      - type: Linker\n        target: A\n"
       "        target: A\n",
       6, "'target' is written twice"},
      {"objects:\n  - name: A\n    position: [0, 0, 0]\n    position: [1, 0, 0]\n", 4,
       "'position' is written twice"},
      {"objects:\n  - name: A\n    components:\n      - type: Linker\n"
       "        onHit: [{target: A, call: Bump, call: Add}]\n",
       5, "'call' is written twice"},
  };
  for (const Case& c : cases) {
    auto errors = errors_of(c.yaml);
    ASSERT_FALSE(errors.empty()) << c.yaml;
    EXPECT_EQ(errors[0].line, c.line) << c.yaml;
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
  }
}

// A reference inside a prefab is checked once every object exists, when the including file is
// done; its error still names the prefab's file and line.
TEST_F(CoreTest, APrefabsOwnBadReferenceIsReportedInThePrefabsFile) {
  std::vector<hf::SceneError> errors;
  hf::build_scene_text("objects:\n  - name: Before\n  - prefab: prefabs/bad_ref.prefab\n", "t.scene",
                       errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text(), "content/prefabs/bad_ref.prefab:5: BadRef: Linker.target: no object 'Nowhere'");
}

// A prefab built on a placed prefab names its paths from its root, which is that placed one,
// wherever it is itself placed.
TEST_F(CoreTest, APrefabWhoseRootIsAPlacedPrefabNamesPathsFromThatRoot) {
  EXPECT_TRUE(errors_of("objects:\n  - {prefab: prefabs/wrapped_rig.prefab}\n").empty());
  start(R"(
objects:
  - {prefab: prefabs/wrapped_rig.prefab, name: First}
  - {prefab: prefabs/wrapped_rig.prefab, name: Second}
)");
  EXPECT_EQ(comp<Linker>("First/Pointer").target.get(), &obj("First/Body"));
  EXPECT_EQ(comp<Linker>("Second/Pointer").target.get(), &obj("Second/Body"));
}

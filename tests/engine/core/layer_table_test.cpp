// The project's layer table: names from a table file resolve in scene files, as a layer and in
// masks; numbers keep working; an unknown name or a broken table is named at its line.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/scene_builder.h"

namespace {

// Gives the scene texts a mask field to fill, so that the parsed bits can be read back.
struct MaskHolder : hf::Component {
  hf::LayerMask sees;
  static void describe(hf::Describe<MaskHolder>& d) { d.field("sees", &MaskHolder::sees); }
};

const std::string kTables = std::string(HF_TEST_FIXTURES) + "/layers";

// The layer table is shared by the whole process. It is loaded before each test and reset after
// it, or its names would leak into tests that expect the engine's own.
class LayerTable : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(hf::load_layer_table(kTables + "/layers.yaml"), ""); }
  void TearDown() override { hf::reset_layer_table(); }
  std::unique_ptr<hf::Scene> build(const std::string& yaml) {
    // Emptied first, so the list holds the errors of the latest build only.
    errors.clear();
    return hf::build_scene_text(yaml, "layers", errors);
  }
  std::vector<hf::SceneError> errors;
};

TEST_F(LayerTable, NamesAndNumbersResolveAsALayerAndInMasks) {
  auto scene = build(R"(
objects:
  - name: Body
    layer: PlayerBody
    components:
      - {type: MaskHolder, sees: [Hands, 4, Default]}
  - name: Eye
    layer: 11
    components:
      - {type: MaskHolder, sees: {except: [Ignore Raycast, PlayerBody]}}
  - name: Sensor
    layer: "Ignore Raycast"
)");
  // Stops the test here on errors, since the lines below dereference the objects the scene should
  // hold.
  ASSERT_TRUE(errors.empty()) << errors.front().text();
  EXPECT_EQ(scene->find_path("Body")->layer(), 10);
  EXPECT_EQ(scene->find_path("Eye")->layer(), 11);
  EXPECT_EQ(scene->find_path("Sensor")->layer(), 2);
  // Hands is layer 11 in the fixture table, 4 is given as a number and Default is layer 0, so the
  // mask is 2048 + 16 + 1 = 2065.
  EXPECT_EQ(scene->find_path("Body")->get_component<MaskHolder>()->sees.bits, (1u << 11) | (1u << 4) | 1u);
  // An except mask starts from all 32 bits and clears the listed layers, here 2 and 10, which
  // leaves 0xFFFFFBFB.
  EXPECT_EQ(scene->find_path("Eye")->get_component<MaskHolder>()->sees.bits, ~((1u << 2) | (1u << 10)));
  EXPECT_EQ(hf::layer_name(10), "PlayerBody");
  EXPECT_EQ(hf::layer_name(5), "UI");  // the engine's own names stay
}

TEST_F(LayerTable, AnUnknownNameIsAnErrorAtItsLine) {
  build(R"(objects:
  - name: A
    layer: Monster
  - name: B
    components:
      - type: MaskHolder
        sees: [Hands, Ghosts]
)");
  // One build reports both mistakes: the first does not stop the reading. The assertion also
  // guards the indexing below.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].line, 3);
  EXPECT_NE(errors[0].message.find("unknown layer 'Monster'"), std::string::npos) << errors[0].text();
  EXPECT_EQ(errors[1].line, 7);
  EXPECT_NE(errors[1].message.find("unknown layer 'Ghosts'"), std::string::npos) << errors[1].text();
}

TEST(LayerTableFile, ABrokenTableIsNamedAtItsLineAndChangesNothing) {
  struct Case {
    const char* what;
    const char* text;
    // Where the error must point: the offending entry, and for a duplicate the second of the two.
    int line;
    const char* says;
  } cases[] = {
      {"not YAML", "10: PlayerBody\n11: [Hands\n", 3, ""},
      {"not a map", "- PlayerBody\n", 1, "expected a map of layer numbers to names"},
      {"number out of range", "10: PlayerBody\n32: Far\n", 2, "'32' is not a layer number (0 to 31)"},
      {"not a number", "10: PlayerBody\nten: Hands\n", 2, "'ten' is not a layer number"},
      {"no name", "10: PlayerBody\n11:\n", 2, "layer 11 needs a name"},
      {"a name that is a number", "10: 12\n", 1, "a name cannot be a number"},
      {"a mask word", "10: Everything\n", 1, "stands for a whole mask"},
      {"an engine layer renamed", "10: PlayerBody\n\n2: NoRays\n", 3, "the engine's 'Ignore Raycast'"},
      {"one name twice", "10: PlayerBody\n11: PlayerBody\n", 2, "'PlayerBody' names both layer 10 and layer 11"},
      {"an engine name again", "10: UI\n", 1, "'UI' names both layer 5 and layer 10"},
      {"one number twice", "10: PlayerBody\n10: Hands\n", 2, "layer 10 is named twice (first at line 1)"},
  };
  std::string file = ::testing::TempDir() + "hushfall-layers.yaml";
  for (auto& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // table is loaded. Opening it also truncates the previous case's text.
    std::ofstream(file) << c.text;
    std::string error = hf::load_layer_table(file);
    // Searching backwards from position 0 can only match at the start, so this tests that the
    // error begins with file and line.
    EXPECT_EQ(error.rfind(file + ":" + std::to_string(c.line) + ": ", 0), 0u) << c.what << ": " << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    // Many cases have a good entry for PlayerBody before or beside the bad one. It must not stay
    // behind: a table is taken whole or not at all, and -1 means no such name.
    EXPECT_EQ(hf::layer_from_name("PlayerBody"), -1) << c.what;
    EXPECT_EQ(hf::layer_from_name("Ignore Raycast"), 2) << c.what;
  }
  std::remove(file.c_str());
}

TEST(LayerTableFile, AProjectWithoutATableHasTheEnginesNames) {
  // Loads names first, so that the next call has something to clear.
  ASSERT_EQ(hf::load_layer_table(kTables + "/layers.yaml"), "");
  EXPECT_EQ(hf::load_project_layers(HF_TEST_FIXTURES), "");  // the fixtures hold no table
  EXPECT_EQ(hf::layer_from_name("PlayerBody"), -1);
  EXPECT_EQ(hf::layer_from_name("Water"), 4);
  // This function takes the project's folder and finds the table in it, unlike load_layer_table,
  // which takes the file.
  EXPECT_EQ(hf::load_project_layers(kTables), "");
  EXPECT_EQ(hf::layer_from_name("PlayerBody"), 10);
  // A plain TEST has no TearDown to do this, and the names just loaded would reach later tests.
  hf::reset_layer_table();
}

}  // namespace

HF_COMPONENT(MaskHolder, "MaskHolder")

// scene-check run over a content folder, as before a commit: it reads the project's layer table
// before the scenes and names each fault of a layer, a scene or an animator file at its line.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

std::string scene_check(const std::string& folder, int* exit_code = nullptr) {
  std::string cmd = std::string(HF_BINARY_DIR) + "/scene-check " + HF_TEST_FIXTURES + "/" + folder + " 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) out += buf.data();
  int status = pclose(p);
  if (exit_code) *exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

size_t occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(SceneCheck, NamesTheFaultsOfAnimatorFilesByLine) {
  std::string out = scene_check("anim");
  for (const char* expected : {"animators/broken.animator:6: state 'Walk': unknown clip",
                               "animators/broken.animator:8: to: unknown state 'Run'",
                               "animators/broken.animator:9: condition 'Speed > 1': unknown parameter"})
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\nin:\n" << out;
  EXPECT_EQ(out.find("steps.animator"), std::string::npos) << out;  // the sound ones pass
}

TEST(SceneCheck, NamesAnUnknownLayerAtItsLineAndKnowsTheTablesNames) {
  std::string out = scene_check("layers");
  EXPECT_NE(out.find("scenes/rooms.scene:8: Ghost: unknown layer 'Phantoms'"), std::string::npos) << out;
  EXPECT_EQ(out.find("PlayerBody"), std::string::npos) << out;
  EXPECT_EQ(out.find("rooms.scene:4"), std::string::npos) << out;
}

TEST(SceneCheck, NamesABrokenLayerTableAtItsLine) {
  std::string out = scene_check("broken_layers");
  EXPECT_NE(out.find("broken_layers/layers.yaml:3: layer 10 is named twice (first at line 2)"), std::string::npos)
      << out;
}

TEST(SceneCheck, NamesBakedNavigationFilesThatNoLongerFitTheirScenes) {
  int code = 0;
  std::string out = scene_check("nav_stamps", &code);
  EXPECT_NE(out.find("nav/yard.nav: the navigation mesh is stale"), std::string::npos) << out;
  EXPECT_NE(out.find("nav/court.nav: the navigation mesh is damaged"), std::string::npos) << out;
  EXPECT_EQ(out.find("lawn"), std::string::npos) << out;  // never baked: the game bakes it
  EXPECT_EQ(code, 1);
}

TEST(SceneCheck, NamesABedOfSoundWithNoVolumeGroup) {
  std::string out = scene_check("sound_groups");
  EXPECT_NE(out.find("scenes/hall.scene:4: this AudioSource loops but names no volume group"), std::string::npos) << out;
  EXPECT_NE(out.find("scenes/hall.scene:7: this AudioSource plays an ambient cycle but names no volume group"),
            std::string::npos) << out;
  EXPECT_EQ(occurrences(out, "names no volume group"), 2u) << out;  // the drone has one, the slam needs none
}

// The scene faults: each bad input of tests/fixtures/scene_faults and the one line it gets.
// Nothing thrown by parsing escapes, and each is named once, at its file and line.
TEST(SceneCheck, NamesEachSceneFaultOnceAtItsLine) {
  int code = 0;
  std::string out = scene_check("scene_faults", &code);
  EXPECT_EQ(code, 1) << out;
  const std::string scenes = "scene_faults/scenes/";
  const std::string faults[] = {
      // Lists and maps where a name goes.
      scenes + "text_keys.scene:3: name: expected text, got (a list)",
      scenes + "text_keys.scene:6: Box: type: expected text, got (a list)",
      scenes + "text_keys.scene:8: unknown object key '(a list)'",
      scenes + "text_keys.scene:11: Tagged: tag: expected text, got (a map)",
      scenes + "text_keys.scene:12: prefab: expected text, got (a list)",
      scenes + "text_keys.scene:14: add: expected a map of components and children",
      // Numbers: not finite, beyond float or int, never wrapped, out of the field's range.
      scenes + "numbers.scene:4: NotANumber: 'nan' is not a finite number",
      scenes + "numbers.scene:7: Infinite: Light.intensity: '.inf' is not a finite number",
      scenes + "numbers.scene:10: TooBigForAFloat: Light.range: '1e39' is out of range for a number",
      scenes + "numbers.scene:12: Wrapping: unknown layer '4294967301'",
      scenes + "numbers.scene:15: WholeTooBig: TextMesh.font_size: '4294967301' is out of range for a "
               "whole number (-2147483648 to 2147483647)",
      scenes + "numbers.scene:18: NegativeRadius: SphereCollider.radius: -1 is out of range (it must "
               "be above 0)",
      scenes + "numbers.scene:21: NegativeSize: BoxCollider.size: -2 is out of range (it must be at "
               "least 0)",
      scenes + "numbers.scene:24: FlatText: TextMesh.character_size: 0 is out of range (it must be "
               "above 0)",
      scenes + "numbers.scene:27: ShortController: CharacterController.height: -1.8 is out of range",
      scenes + "numbers.scene:30: 'active' is written twice",
      // Prefabs that include themselves: one error at the line closing the loop.
      "prefabs/self.prefab:4: prefab 'prefabs/self.prefab' includes itself (prefabs/self.prefab -> "
      "prefabs/self.prefab)",
      "prefabs/pong.prefab:4: prefab 'prefabs/ping.prefab' includes itself (prefabs/ping.prefab -> "
      "prefabs/pong.prefab -> prefabs/ping.prefab)",
      // Bounds: objects per scene, nesting, and aliases.
      "prefabs/fan6.prefab:12: Fan6: more than 100000 objects: the scene stops here",
      scenes + "deep.scene:3: D20: objects nest more than 100 deep: the scene stops here",
      scenes + "alias_bomb.scene: its aliases repeat it past 2000000 values",
      // Found by fuzzing: an alias inside the list it names, a loop, took gigabytes to refuse.
      scenes + "alias_loop.scene: its aliases repeat it past 2000000 values",
      // Found by fuzzing: a path longer than the system takes made the asset store throw.
      scenes + "long_path.scene:5: Fade: FadeInOut.fadeOutTexture: cannot read asset 'textures/aaa",
  };
  for (const std::string& fault : faults) EXPECT_EQ(occurrences(out, fault), 1u) << fault << "\nin:\n" << out;
  EXPECT_EQ(occurrences(out, "self.prefab:5"), 0u) << out;
  EXPECT_EQ(occurrences(out, "self.prefab:6"), 0u) << out;
}

}  // namespace

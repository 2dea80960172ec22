// The NPC kit on the generated maze, headless with the game's runtime: N kit characters (a mix
// of the five controllers: melee and ranged enemies, aggressive and passive NPCs, defenders
// and companions) about the maze while the player moves from cell to cell among them, for 600
// frames; then the same with 100 of the monsters added. The cost a frame on this thread.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <random>

#include "../support/maze_run.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace {

using bench::MazeRun;

// The body every kit character here wears: a capsule on the walkers' side of the bake.
constexpr const char* kBody =
    "      - {type: CapsuleCollider, radius: 0.35, height: 1.8, center: [0, 0.9, 0]}\n"
    "      - {type: Rigidbody, isKinematic: true, useGravity: false}\n"
    "      - {type: NavArea, ignore: true}\n";
constexpr const char* kModel = "    children:\n      - {name: Model}\n";
// As in the arena: the kit's characters set off none of each other's volumes.
constexpr const char* kKitLayers =
    "  - name: KitLayers\n    components: [{type: LayerCollisions, layers: [NPC, Companion], ignore: [NPC, Companion]}]\n";

std::string kit_character(int k, hf::Vec3 at) {
  std::string head = fmt::format("  - name: N{}\n    position: [{}, 0, {}]\n", k, at.x, at.z);
  const char* layers = "{targetUniqueLayer: [PlayerBody], viewObstructionLayer: [Default], CompanionUniqueLayer: [Companion]}";
  switch (k % 6) {
    case 0:
      return fmt::format("  - prefab: prefabs/npc/enemy_melee.prefab\n    name: N{}\n    position: [{}, 0, {}]\n"
                         "    overrides: {{\"#AdvancedAiEnemy\": {{patrolMode: Dynamic_Wandering, layers: {}}}}}\n",
                         k, at.x, at.z, layers);
    case 1:
      return fmt::format("  - prefab: prefabs/npc/enemy_ranged.prefab\n    name: N{}\n    position: [{}, 0, {}]\n"
                         "    overrides: {{\"#AdvancedAiEnemy\": {{layers: {}}}}}\n",
                         k, at.x, at.z, layers);
    case 2:
      return head + "    layer: NPC\n    components:\n" + kBody +
             "      - {type: AdvancedAiNpcAggressive, patrolMode: Dynamic_Wandering, layers: {targetUniqueLayer: [PlayerBody], "
             "viewObstructionLayer: [Default]}, meleeAttack: {meleeAttackDamage: [1]}}\n" +
             kModel;
    case 3:
      return head + "    layer: NPC\n    components:\n" + kBody +
             "      - {type: AdvancedAiNpcPassive, fleeMode: Both, patrolMode: Dynamic_Wandering}\n" + kModel;
    case 4:
      return head + "    layer: Companion\n    components:\n" + kBody +
             "      - {type: AdvancedAiDefender, layers: {enemyUniqueLayer: [NPC], viewObstructionLayer: [Default]}}\n" + kModel;
    default:
      return head + "    layer: Companion\n    components:\n" + kBody + "      - {type: AdvancedAiCompanion}\n" + kModel;
  }
}

void run_maze(benchmark::State& state, int characters, int monsters) {
  bench::MazeCells anywhere(11);
  // The player carries no kit health: the kit's blows reach nobody, and the run goes on.
  std::string extra = bench::prey(MazeRun::cell(20, 20)) + kKitLayers;
  for (int k = 0; k < characters; ++k) extra += kit_character(k, anywhere());
  extra += bench::patrolling_monsters(monsters, anywhere);
  MazeRun maze(extra);
  double ms = 0;
  long frames = 0;
  for (auto _ : state) {
    ms += bench::chase_frames_ms(maze, anywhere, 600);
    frames += 600;
  }
  state.counters["ms_per_frame"] = ms / static_cast<double>(frames);
  state.counters["us_per_npc"] = 1000 * ms / static_cast<double>(frames) / characters;
}

void KitCharactersOnTheMaze(benchmark::State& state) { run_maze(state, static_cast<int>(state.range(0)), 0); }
BENCHMARK(KitCharactersOnTheMaze)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void KitCharactersWithAHundredMonsters(benchmark::State& state) { run_maze(state, 100, 100); }
BENCHMARK(KitCharactersWithAHundredMonsters)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

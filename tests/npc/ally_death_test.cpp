// The allies' death, one step for both: into a ragdoll, a body that stays without behaviour,
// or a corpse that fades away after its delay although it had a looping sound.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "engine/core/messages.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "npc/advanced_ai_companion.h"
#include "npc/advanced_ai_defender.h"
#include "npc/ally_yard.h"
#include "npc/kit_character.h"

namespace {

std::string ally_object(const char* type, const std::string& general) {
  return fmt::format(R"(
  - name: Ally
    position: [0, 0, 4]
    components:
      - {{type: CapsuleCollider, radius: 0.3, height: 1.7, center: [0, 0.85, 0]}}
      - type: {}
        generalParameters: {{botHealth: 50, {}}}
        sounds: {{idleSfx: sounds/heartbeat.wav, dieSfx: sounds/scream.wav}}
    children:
      - name: Model
)",
                     type, general);
}

using AllyDeath = AllyYard;

TEST_F(AllyDeath, EachAllyFallsIntoARagdollStaysOrFadesAway) {
  for (const char* type : {"AdvancedAiCompanion", "AdvancedAiDefender"}) {
    SCOPED_TRACE(type);

    start("Ally", ally_object(type, "ragdollifyOnDeath: true, ragdollPrefab: prefabs/npc/ragdoll.prefab"), {0, 0, 0});
    hf::send_message(*ally(), "GotHit", 50.0f);  // exactly to 0: at once
    game.frames(2);
    EXPECT_EQ(ally(), nullptr) << "the ragdoll took its place";
    EXPECT_NE(game.find("Ragdoll"), nullptr);

    start("Ally", ally_object(type, "disappearOnDeath: false"), {0, 0, 0});
    hf::send_message(*ally(), "GotHit", 80.0f);  // below 0: the next frame
    game.frames(2);
    ASSERT_NE(ally(), nullptr);
    EXPECT_EQ(ally_as<game::KitCharacter>(), nullptr) << "the body stays without behaviour";
    EXPECT_EQ(ally_as<hf::NavMeshAgent>(), nullptr);
    EXPECT_EQ(ally_as<hf::Collider>(), nullptr);

    start("Ally", ally_object(type, "disappearOnDeath: true, disappearDelay: 1"), {0, 0, 0});
    hf::send_message(*ally(), "GotHit", 80.0f);
    game.frames(2);
    ASSERT_NE(ally(), nullptr);
    EXPECT_LE(ally_as<game::KitCharacter>()->health(), 0);
    game.run(1.5);
    EXPECT_EQ(ally(), nullptr) << "removed after its delay";
  }
}

}  // namespace

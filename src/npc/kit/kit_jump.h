#pragma once
// Crossing off-mesh links: on a link the agent moves at the jump speed, the jump clip is sped
// up or slowed to span the crossing, and the jump sound plays once per crossing.
#include "engine/nav/nav_agent.h"
#include "npc/kit/kit_body.h"
#include "npc/kit/kit_voice.h"

namespace game {

struct KitJumpSettings {
  const npc_types::Clip& clip;
  float blend;
  float speed;
  const npc_types::Sound& sound;
  float volume;
};

class KitJump {
 public:
  // One frame of it; true while the agent is on a link.
  bool step(hf::NavMeshAgent& agent, KitBody& body, KitVoice& voice, const KitJumpSettings& s);
  bool played() const { return playedJump; }

 private:
  bool playedJump = false;
};

}  // namespace game

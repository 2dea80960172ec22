#include "npc/kit/kit_jump.h"

#include <glm/geometric.hpp>

namespace game {

bool KitJump::step(hf::NavMeshAgent& agent, KitBody& body, KitVoice& voice, const KitJumpSettings& s) {
  if (!agent.on_off_mesh_link()) {
    playedJump = false;
    return false;
  }
  agent.speed = s.speed;
  if (s.clip) {
    float crossing = glm::distance(agent.link_start(), agent.link_end());
    float length = body.length(s.clip);
    // With no crossing or no speed to fit, the clip keeps the speed it had.
    if (crossing > 0 && agent.speed > 0 && length > 0) body.set_speed(s.clip, length / (crossing / agent.speed));
    if (!body.playing(s.clip)) body.cross_fade(s.clip, s.blend);
  }
  if (s.sound && !playedJump) {
    voice.stop();
    voice.one_shot(s.sound, s.volume);
    playedJump = true;
  }
  return true;
}

}  // namespace game

/*
 * Turns what the monster is doing into the colour and on/off state of its eye lights, afresh each
 * late frame. mode_of reduces the monster's enabled state, flag and action name to one mode, and
 * the late frame paints every light by it.
 */
#include "monsters/monster_eyes.h"

#include "engine/core/game_object.h"

namespace game {

MonsterEyes::Mode MonsterEyes::mode_of(const AI::MonsterAI& m) {
  if (!m.is_active_and_enabled()) return Mode::dead;
  // Tested before the names, since a fast patrol keeps its ordinary action name while runningAway
  // is set.
  if (m.runningAway || m.currentAction == "RunAway") return Mode::flee;
  const std::string& a = m.currentAction;
  if (a == "MoveToTarget" || a == "WaitAndAttack") return Mode::chase;
  if (a == "OnInvisible" || a == "MoveAround" || a == "MoveToPoint") return Mode::search;
  // Any other name, the empty one included, counts as patrol.
  return Mode::patrol;
}

void MonsterEyes::on_create() {
  monster = hf::Ref<AI::MonsterAI>(object().get_component_in_parent<AI::MonsterAI>());
}

void MonsterEyes::on_late_frame() {
  if (!monster) return;
  Mode mode = mode_of(*monster);
  hf::Color color = mode == Mode::chase    ? chaseColor
                    : mode == Mode::search ? searchColor
                    : mode == Mode::flee   ? fleeColor
                                           : patrolColor;
  for (auto& eye : eyes)
    if (eye) {
      eye->color = color;
      eye->set_enabled(mode != Mode::dead);
    }
}

}  // namespace game

HF_COMPONENT(game::MonsterEyes, "MonsterEyes")

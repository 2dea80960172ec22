#pragma once
// Who walked into a trigger volume: the colliders are told apart by their object's tag.
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game {

inline bool is_player(const hf::Collider& c) { return c.object().compare_tag("Player"); }
inline bool is_monster(const hf::Collider& c) { return c.object().compare_tag("Monstr"); }

}  // namespace game

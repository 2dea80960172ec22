/*
 * Draws a new number each frame and shows the body on 0 to 49, hiding it on 50 to 99.
 */
#include "monsters/character_mesh.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void CharacterMesh::on_frame() {
  rand = hf::engine().random().range(0, 100);
  if (!Monstr) return;
  if (auto* body = Monstr->get_component<hf::SkinnedMeshRenderer>()) body->set_enabled(rand < 50);
}

}  // namespace game

HF_COMPONENT(game::CharacterMesh, "CharacterMesh")

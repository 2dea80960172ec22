#pragma once
// Bakes a navigation mesh with Recast: the walkable surfaces of the input, eroded by the
// agent's radius, as one Detour tile with the off-mesh links. The result is the tile's bytes
// as Detour reads them; empty when nothing is walkable.
#include <string>
#include <vector>

#include "engine/nav/nav_bake_input.h"

namespace hf {

// Empty with `error` set when the level cannot be baked (a grid too large to hold, a mesh
// Detour cannot index); empty without one when nothing is walkable.
std::vector<unsigned char> bake_nav_mesh(const NavBakeInput& input, std::string& error);

}  // namespace hf

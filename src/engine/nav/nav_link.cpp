/*
 * Turns a link's two references into positions; an unset end also yields the object's own
 * position, so has_end() is what tells the two cases apart.
 */
#include "engine/nav/nav_link.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace hf {

Vec3 NavLink::start_position() const { return start ? start->position() : transform().position(); }
Vec3 NavLink::end_position() const { return end ? end->position() : transform().position(); }

HF_COMPONENT(NavLink, "NavLink")

}  // namespace hf

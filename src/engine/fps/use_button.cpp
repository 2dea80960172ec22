/*
 * Forwards the button's call to the view-centre click of pointer picking.
 */
#include "engine/fps/use_button.h"

#include "engine/render/pointer_picking.h"

namespace hf {

void UseButton::Use() { use_view_centre(); }

}  // namespace hf

HF_COMPONENT(hf::UseButton, "UseButton")

/*
 * Registers the canvas component, whose one described field is its sort order.
 */
#include "engine/gui/canvas.h"

namespace hf {
HF_COMPONENT(Canvas, "Canvas")
}

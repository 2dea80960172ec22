/*
 * Registers NavArea as a component under the name "NavArea".
 */
#include "engine/nav/nav_area.h"

namespace hf {
HF_COMPONENT(NavArea, "NavArea")
}

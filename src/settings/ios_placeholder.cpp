/*
 * Registers one empty component type under two names.
 */
#include "settings/ios_placeholder.h"

namespace game {
HF_COMPONENT_FAMILY(IosPlaceholder, "QualityiOS", "ResIOS")
}  // namespace game

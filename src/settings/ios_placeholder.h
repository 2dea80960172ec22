#pragma once
// `QualityiOS` and `ResIOS`: the boot scene's quality and resolution hooks for iOS devices.
// The desktop build has nothing to adjust, so they do nothing; they exist so the boot scene
// that carries them loads unchanged.
#include "engine/core/registry.h"

namespace game {

struct IosPlaceholder : hf::Component {};

}  // namespace game

/*
 * Registers the panel under its scene name; its behaviour is inline in the header.
 */
#include "settings/settings_global.h"

namespace game {
HF_COMPONENT(SettingsGlobal, "SettingsGlobal")
}  // namespace game

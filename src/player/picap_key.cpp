/*
 * One tap handler serves two registered components, which differ only in the names a scene uses
 * for the same four fields.
 */
#include "player/picap_key.h"

#include "world/family.h"
#include "flow/object_refs.h"

namespace game {

void PicapKey::Picap() {
  set_active(icon, true);
  if (source) source->play_one_shot(sound);
  set_active(item, false);
}

// The && registers DiskPicapL3 only after PicapKey's call has returned true.
[[maybe_unused]] static const bool registered =
    register_member<PicapKey>("PicapKey", {"Key", "KeyPicap", "KeyPlay", "KeyGUI"}) &&
    register_member<PicapKey>("DiskPicapL3", {"Disk", "DiskPicap", "DiskPlay", "DiskGUI"});

}  // namespace game

/*
 * Opening and closing each move the close box, the sound and both texts together. The language is
 * read at every opening, so a changed setting shows the next time the note is tapped.
 */
#include "player/zapiska_level.h"

#include "engine/prefs/pref_store.h"
#include "flow/object_refs.h"
#include "flow/progress_keys.h"
#include "player/play_once.h"
#include "player/pressable.h"

namespace game {

void ZapiskaLevel::Picap() {
  set_pressable(ZAPOBJ, true);
  play_once(Source, openSound, 0.6f);
  bool russian = hf::prefs().get_int(key::NewLeng) == key::russian;
  // Both texts are set each time, so one left showing in the other language is hidden.
  set_active(ZapiskaRU, russian);
  set_active(ZapiskaENG, !russian);
}

void ZapiskaLevel::closePicap() {
  set_pressable(ZAPOBJ, false);
  play_once(Source, closeSound, 0.6f);
  set_active(ZapiskaRU, false);
  set_active(ZapiskaENG, false);
}

}  // namespace game

HF_COMPONENT(game::ZapiskaLevel, "ZapiskaLevel")

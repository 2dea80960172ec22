/*
 * One call plays the sound, switches three objects on, and switches off the door block and the
 * book.
 */
#include "player/book_scrl8.h"

#include "flow/object_refs.h"
#include "player/play_once.h"

namespace game {

void BookSCRL8::Picap() {
  play_once(PicapSaund1, picapSound);
  for (auto* on : {&ZP, &RasRUS, &RasENG}) set_active(*on, true);
  set_active(DoorBloc, false);
  set_active(Book, false);
}

}  // namespace game

HF_COMPONENT(game::BookSCRL8, "BookSCRL8")

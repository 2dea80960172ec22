/*
 * Handles a breaker and a door through four calls that share `DoorClose`, `DoorClose2` and the
 * `Player` source but keep no record of progress. `Close` swaps `DoorClose` for `DoorClose2`, and
 * `Pic` switches both off, so it clears the way whichever of the two was active.
 */
#include "puzzles/qest_door.h"

#include "engine/anim/animation.h"
#include "puzzles/quest_objects.h"

namespace game {

void QestDoor::Pic() {
  switch_off({&Rub});
  switch_on({&Sparks09});
  switch_off({&Sparks01});
  play_on(Player.get(), RubOpenSound, 1);
  // With no clip name in `RubOpen` the animation's default clip plays; with no `RubOBJ`, or no
  // animation on it, the other changes still happen.
  if (auto* anim = RubOBJ ? RubOBJ->get_component<hf::Animation>() : nullptr) {
    if (RubOpen.empty())
      anim->play();
    else
      anim->play(RubOpen);
  }
  switch_off({&DoorClose, &DoorClose2});
}

void QestDoor::Open() {
  play_on(Player.get(), DoorOpenSound, 0.7f);
  switch_on({&LevelWin});
  // Only the colliders go: the door object stays active but no longer blocks.
  set_colliders(DoorOpen, false);
}

void QestDoor::Close() {
  play_on(Player.get(), DoorCloseSound, 0.7f);
  switch_off({&DoorClose});
  switch_on({&DoorClose2, &Zadaniya, &ZapiskaRU, &ZapiskaENG});
}

void QestDoor::Close2() { play_on(Player.get(), DoorCloseSound, 0.7f); }

void QestDoor::describe(hf::Describe<QestDoor>& d) {
  d.field("RubOBJ", &QestDoor::RubOBJ);
  d.field("Rub", &QestDoor::Rub);
  d.field("DoorClose", &QestDoor::DoorClose);
  d.field("DoorClose2", &QestDoor::DoorClose2);
  d.field("DoorOpen", &QestDoor::DoorOpen);
  d.field("RubOpen", &QestDoor::RubOpen);
  d.field("RubOpenSound", &QestDoor::RubOpenSound);
  d.field("DoorCloseSound", &QestDoor::DoorCloseSound);
  d.field("DoorOpenSound", &QestDoor::DoorOpenSound);
  d.field("Player", &QestDoor::Player);
  d.field("LevelWin", &QestDoor::LevelWin);
  d.field("Zadaniya", &QestDoor::Zadaniya);
  d.field("ZapiskaRU", &QestDoor::ZapiskaRU);
  d.field("ZapiskaENG", &QestDoor::ZapiskaENG);
  d.field("Sparks09", &QestDoor::Sparks09);
  d.field("Sparks01", &QestDoor::Sparks01);
  d.op("Pic", &QestDoor::Pic);
  d.op("Open", &QestDoor::Open);
  d.op("Close", &QestDoor::Close);
  d.op("Close2", &QestDoor::Close2);
}

}  // namespace game

HF_COMPONENT(game::QestDoor, "QestDoor")

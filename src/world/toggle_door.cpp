/*
 * Moves a door by sequences that play a sound and a clip, wait out the clip and only then flip
 * `dclosed`. Taps, monster events and trigger volumes all start such sequences, and the row of
 * `kinds` matching the registered name decides which entries work and how the collider is treated.
 * The collider and `dclosed` are shared by all the sequences, so a change to one affects the
 * others.
 */
#include "world/toggle_door.h"

#include "engine/core/engine.h"
#include "world/door_parts.h"
#include "world/family.h"
#include "world/trigger_tags.h"

namespace game {

// One row per registered name; the flags are fixed, while clips, sounds and volumes come from the
// component's fields.
struct ToggleDoor::Kind {
  const char* name;
  bool own_volumes;        // openvolum and closevolum; otherwise every sound plays at 1
  bool collider_after_open;  // the collider comes back once open; otherwise it stays off
  bool closing_touches_collider;
  bool opens_for_monsters;   // monsters walking into its volume open it
  bool monster_entries;      // OpenM and CloseM
};

namespace {
// Values go by position, so a new flag must be added to every row in the same place.
// DoorMonstrOpen differs from DoorOpen only in the fourth flag, opens_for_monsters.
const ToggleDoor::Kind kinds[] = {
    {"DoorOpen", true, true, true, false, false},
    {"DoorMonstrOpen", true, true, true, true, false},
    {"DoorOpenM", false, false, false, false, true},
    {"DoorOpLevel", false, false, false, false, false},
};
constexpr double kMonsterGone = 1;   // seconds after a monster leaves before the door shuts
constexpr double kReopenedAfterM = 20;  // seconds the leaf stays untappable after CloseM
}  // namespace

const ToggleDoor::Kind& ToggleDoor::kind() const { return row_of(kinds, type_name()); }

// Chooses the direction when called, from the state the last finished movement left.
void ToggleDoor::opendoor() { start_sequence(dclosed ? open() : close()); }

void ToggleDoor::OpenM() {
  if (kind().monster_entries) start_sequence(open_for_monster());
}

void ToggleDoor::CloseM() {
  if (kind().monster_entries) start_sequence(close_for_monster());
}

void ToggleDoor::on_trigger_enter(hf::Collider& other) {
  if (kind().opens_for_monsters && is_monster(other) && dclosed) start_sequence(open());
}

void ToggleDoor::on_trigger_exit(hf::Collider& other) {
  // Read as it leaves: one that leaves while the door is still opening leaves it open.
  if (kind().opens_for_monsters && is_monster(other) && !dclosed)
    start_sequence(close_after_monster_left());
}

hf::Sequence ToggleDoor::open() {
  // The row sits in a static table, so this reference stays valid across the wait.
  const Kind& k = kind();
  door::set_collider(DoorO.get(), false);
  door::play_sound(Door.get(), openSound, k.own_volumes ? openvolum : 1);
  // play_clip gives the seconds to wait, so the lines below run once the leaf has stopped.
  co_await hf::wait(door::play_clip(Door.get(), DoorOpen));
  dclosed = false;
  // Without the flag the leaf stays untappable, and close() won't bring the collider back for such
  // a kind either.
  if (k.collider_after_open) door::set_collider(DoorO.get(), true);
}

hf::Sequence ToggleDoor::close() {
  const Kind& k = kind();
  // With the flag false the collider is left as it was, on or off, through the whole closing.
  if (k.closing_touches_collider) door::set_collider(DoorO.get(), false);
  door::play_sound(Door.get(), closeSound, k.own_volumes ? closevolum : 1);
  co_await hf::wait(door::play_clip(Door.get(), DoorClose));
  dclosed = true;
  if (k.closing_touches_collider) door::set_collider(DoorO.get(), true);
}

// Leaves the collider off when done; on the monster's path it is close_for_monster that switches
// it on again.
hf::Sequence ToggleDoor::open_for_monster() {
  door::set_collider(DoorO.get(), false);
  door::play_sound(Door.get(), openSoundM, 1);
  co_await hf::wait(door::play_clip(Door.get(), DoorOpenM));
  dclosed = false;
}

hf::Sequence ToggleDoor::close_for_monster() {
  door::set_collider(DoorO.get(), false);
  door::play_sound(Door.get(), closeSound, 1);
  co_await hf::wait(door::play_clip(Door.get(), DoorClose));
  dclosed = true;
  // Counted from the end of the clip: with a 2 s clip, the collider returns 22 s after CloseM.
  // `dclosed` is already true during this wait.
  co_await hf::wait(kReopenedAfterM);
  door::set_collider(DoorO.get(), true);
}

hf::Sequence ToggleDoor::close_after_monster_left() {
  co_await hf::wait(kMonsterGone);
  // Reuses the ordinary closing, so this kind's own volume and collider rules apply.
  co_await hf::run(close());
}

namespace {
// Each name needs a matching row in `kinds`. The && chain stops at the first registration that
// yields false, leaving the later ones undone.
[[maybe_unused]] const bool registered =
    register_member<ToggleDoor>("DoorOpen", {"Door", "DoorO", "DoorOpen", "DoorClose", "dclosed", "openSound",
                                             "closeSound", "openvolum", "closevolum"}) &&
    register_member<ToggleDoor>("DoorMonstrOpen", {"Door", "DoorO", "DoorOpen", "DoorClose", "dclosed",
                                                   "openSound", "closeSound", "openvolum", "closevolum"}) &&
    register_member<ToggleDoor>("DoorOpenM", {"Door", "DoorO", "DoorOpen", "DoorClose", "DoorOpenM", "dclosed",
                                              "openSound", "closeSound", "openSoundM"}) &&
    register_member<ToggleDoor>("DoorOpLevel",
                                {"Door", "DoorO", "DoorOpen", "DoorClose", "dclosed", "openSound", "closeSound"});
}  // namespace

}  // namespace game

#pragma once
// Every sound of the game's set, one function each, grouped by where they are heard.
#include "dsp.h"

namespace soundgen {

// A mono sound, or a stereo one when `right` is filled.
struct Take {
  Signal left;
  Signal right;
};

// Interface and gadgets.
Take menu_click(int variant);
Take camcorder_on();
Take camcorder_off();
Take bomb_beep();
Take static_hiss();
// Doors and furniture.
Take door_creak();
Take door_slam();
Take knock();
Take coffin_close();
// Creatures and the body.
Take heartbeat();
Take monster_growl();
Take monster_strike();
Take scream();
Take screamer_sting();
Take raven_caw();
Take wing_flaps();
// The player's own noises.
Take footstep(int variant);
Take pickup();
Take page_turn();
// Places.
Take wind();
Take rain();
Take drips();
Take siren();
Take drone_menu();
Take drone_level();
// Locks and the bomb.
Take dial_turn();
Take dial_click();
Take lock_reset();
Take lock_open();
Take wire_cut();
Take explosion();

}  // namespace soundgen

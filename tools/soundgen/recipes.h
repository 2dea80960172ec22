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
Take door_shut();
Take door_locked();
Take door_unlock();
// Creatures and the body.
Take heartbeat();
Take monster_growl();
Take monster_strike();
Take monster_footstep();
Take monster_breath();
Take scream();
Take screamer_sting();
Take raven_caw();
Take wing_flaps();
// The player's own noises.
Take footstep(int variant);
Take footstep_wood(int variant);
Take footstep_earth(int variant);
Take footstep_metal(int variant);
Take landing_thud();
Take player_hurt();
Take player_gasp();
Take player_panting();
Take pickup();
Take page_turn();
// Places.
Take wind();
Take rain();
Take drips();
Take siren();
Take drone_menu();
Take drone_level();
// The occasional sounds of a level's background.
Take amb_wind_gust();
Take amb_thunder();
Take amb_beams();
Take amb_dog();
Take amb_drips();
Take amb_child_hum();
Take amb_far_door();
Take amb_drone();
Take amb_crows();
Take amb_knock();
// Locks and the bomb.
Take dial_turn();
Take dial_click();
Take lock_reset();
Take lock_open();
Take wire_cut();
Take explosion();
// The scripted scares: the dolls, the dog, the spiders' silk, the screamer, Ruro, a raven.
Take doll_giggle();
Take doll_cry();
Take music_box();
Take spring_boing();
Take jack_cackle();
Take jack_taunt();
Take box_lid();
Take swing_creak();
Take girl_laugh();
Take ghost_moan();
Take ghost_burn();
Take girl_laugh_long();
Take girl_whisper();
Take cymbals();
Take monkey_screech();
Take monkey_chatter();
Take dummy_hello();
Take dummy_laugh();
Take dummy_rise();
Take dummy_whisper();
Take dog_bark();
Take silk_thread();
Take screamer_shriek();
Take door_slam_ruro();
Take raven_cry();

}  // namespace soundgen

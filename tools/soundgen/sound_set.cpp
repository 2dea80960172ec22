/*
 * Lists the sounds that get built, as one table that pairs a WAV name with its README line, peak
 * level, loop flag and recipe. main walks it twice: once to collect the file names for the stamp
 * check, then to run the recipes, level the takes and write them out. Row order is therefore also
 * the order of the README table and of the printed report. Nothing is synthesised while the table
 * is built; a row just holds the function that will do it.
 */
#include "sound_set.h"

namespace soundgen {

// Built on the first call and kept until the program ends, so both walks in main share one table
// and may hold references into it.
const std::vector<SoundRecipe>& sound_set() {
  // The peak is a gain target: -6 scales a take until its loudest sample is 10^(-6/20), about 0.5,
  // and -1 gives about 0.89. A looping row skips the tail trim and end fade in finished(), which
  // would break the seam, so its recipe must already return a loop. Recipes that take a variant
  // are wrapped in a lambda because make is called without arguments.
  static const std::vector<SoundRecipe> set = {
      {"menu_click_1.wav", "menu button: a sharp tick", -6, false, [] { return menu_click(1); }},
      {"menu_click_2.wav", "menu button: a deeper, hollow knock", -6, false, [] { return menu_click(2); }},
      {"camcorder_on.wav", "camcorder switching on: relay, motor winding up, beep", -4, false, camcorder_on},
      {"camcorder_off.wav", "camcorder switching off: low beep, motor winding down, relay", -4, false, camcorder_off},
      {"bomb_beep.wav", "the bomb's timer beep", -6, false, bomb_beep},
      {"static_hiss.wav", "radio and TV static with crackle and mains hum (loops)", -10, true, static_hiss},
      {"door_creak.wav", "a wooden door creaking open on old hinges", -2, false, door_creak},
      {"door_slam.wav", "a door slammed shut: thud, latch, rattling frame, corridor echo", -1, false, door_slam},
      {"knock.wav", "three knocks on a wooden door", -2, false, knock},
      {"coffin_close.wav", "a heavy coffin lid grinding shut and dropping into place (about 2 s)", -1, false, coffin_close},
      {"heartbeat.wav", "a heartbeat at 75 beats a minute (loops)", -2, true, heartbeat},
      {"monster_growl.wav", "a monster's ragged, throaty growl", -1, false, monster_growl},
      {"monster_strike.wav", "a monster's blow: swipe, impact, snarl", -1, false, monster_strike},
      {"scream.wav", "a human scream", -1, false, scream},
      {"screamer_sting.wav", "jump-scare sting: dissonant stab, screech and sub drop", -1, false, screamer_sting},
      {"raven_caw.wav", "a raven cawing twice", -2, false, raven_caw},
      {"wing_flaps.wav", "wings beating as a bird takes off and flies away", -3, false, wing_flaps},
      {"footstep_1.wav", "footstep on a hard floor", -4, false, [] { return footstep(1); }},
      {"footstep_2.wav", "footstep on a hard floor", -4, false, [] { return footstep(2); }},
      {"footstep_3.wav", "footstep on a hard floor", -4, false, [] { return footstep(3); }},
      {"footstep_4.wav", "footstep on a hard floor", -4, false, [] { return footstep(4); }},
      {"pickup.wav", "picking an item up: cloth rustle and a small click", -5, false, pickup},
      {"page_turn.wav", "paper: a note unfolded or a page turned", -6, false, page_turn},
      {"wind.wav", "gusting wind, stereo (loops)", -6, true, wind},
      {"rain.wav", "steady rain on grass and roofs with nearer drops, stereo (loops)", -8, true, rain},
      {"drips.wav", "water dripping in a cave (loops)", -3, true, drips},
      {"siren.wav", "an air-raid siren wailing far off (loops)", -4, true, siren},
      {"drone_menu.wav", "dark ambient drone with distant bells for the menus, stereo (loops)", -8, true, drone_menu},
      {"drone_level.wav", "low, oppressive drone with groaning metal for the levels, stereo (loops)", -8, true, drone_level},
      {"dial_turn.wav", "a safe's dial turning, twelve detents a second (loops)", -6, true, dial_turn},
      {"dial_click.wav", "the louder click of a safe's number found", -3, false, dial_click},
      {"lock_reset.wav", "a safe's tumblers springing back", -4, false, lock_reset},
      {"lock_open.wav", "a bolt sliding back and the lock opening", -2, false, lock_open},
      {"wire_cut.wav", "wire cutters snipping a wire", -3, false, wire_cut},
      {"explosion.wav", "the bomb going off", -1, false, explosion},
  };
  return set;
}

}  // namespace soundgen

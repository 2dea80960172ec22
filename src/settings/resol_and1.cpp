/*
 * Works in two steps, naming the screen at creation and applying its table row at start, with rez
 * carrying the key between them. A second pass could lower the screen further: 1920x1080 becomes
 * 1280x720, which has its own row leading to 1024x576.
 */
#include "settings/resol_and1.h"

#include "settings/resolution_table.h"
#include "settings/screen_size_key.h"

namespace game {

namespace {
// Tested in this order; the first row that lists the screen wins.
const ResolutionRow long_table[] = {
    {{"3168x1440"}, {2376, 1080, 120}},
    {{"3040x1440", "2960x1440", "2880x1440", "2340x1080", "2220x1080", "2160x1080", "2246x1080",
      "2240x1080", "2280x1080", "2248x1080"},
     {1480, 720, 60}},
    {{"1440x720"}, {1200, 600, 60}},
    {{"2520x1080", "2400x1080", "2312x1080"}, {1249, 600, 60}},
    {{"2257x1080", "2168x1080", "2881x1080", "2009x1080"}, {1480, 720, 60}},
    {{"1280x720", "1560x720"}, {1024, 576, 60}},
    {{"960x480"}, {960, 480, 60}},
    {{"800x480"}, {700, 420, 60}},
    {{"2560x1440"}, {1600, 900, 60}},
    {{"1280x800"}, {1280, 800, 60}},
    {{"1920x1200"}, {1280, 768, 60}},
    {{"1920x1080"}, {1280, 720, 60}},
    {{"2560x1600"}, {1280, 768, 60}},
    {{"1600x1200", "2048x1536"}, {1400, 1050, 60}},
};
}  // namespace

void ResolAND1::on_create() { rez = screen_size_key(); }

// Keys match as whole text, so 2400x1080 gets 1249x600 while 1080x2400 matches no row and changes
// nothing.
void ResolAND1::on_start() { set_resolution_for(rez, long_table); }

HF_COMPONENT(ResolAND1, "ResolAND1")

}  // namespace game

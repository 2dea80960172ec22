/*
 * Matches the current screen by its exact size key as soon as the component is created; an
 * unlisted size keeps its resolution.
 */
#include "settings/resol_and.h"

#include "settings/resolution_table.h"
#include "settings/screen_size_key.h"

namespace game {

namespace {
const ResolutionRow middle_table[] = {
    {{"2560x1440"}, {1600, 900, 60}},
    {{"1920x1200"}, {1280, 768, 60}},
    {{"1920x1080"}, {1280, 720, 60}},
    {{"1600x1200", "2048x1536"}, {1400, 1050, 60}},
};
}  // namespace

void ResolAND::on_create() {
  rez = screen_size_key();
  // A 2560x1440 screen, for example, goes to 1600x900 at 60.
  set_resolution_for(rez, middle_table);
}

HF_COMPONENT(ResolAND, "ResolAND")

}  // namespace game

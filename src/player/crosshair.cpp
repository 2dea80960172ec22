/*
 * Compares the dot with the cursor lock each frame and writes only on change.
 */
#include "player/crosshair.h"

#include "engine/render/screen.h"

namespace game {

void Crosshair::on_frame() {
  if (!dot) return;
  bool held = hf::Screen::cursor_locked();
  if (dot->enabled() != held) dot->set_enabled(held);
}

HF_COMPONENT(Crosshair, "Crosshair")

}  // namespace game

/*
 * Looks the screen's size key up in a small table when created and sets the resolution found
 * there.
 */
#include "settings/graphics_initializator.h"

#include "engine/render/screen.h"
#include "settings/screen_size_key.h"

namespace game {

void GraphicsInitializator::on_create() {
  resolutions = {
      {"2560x1440", {1280, 720}}, {"1920x1200", {1024, 640}}, {"1920x1080", {1024, 576}},
      {"1600x1200", {1024, 768}}, {"2048x1536", {1024, 768}},
  };
  auto found = resolutions.find(screen_size_key());
  // A size that is not listed keeps its resolution; 2560x1440, for instance, drops to 1280x720.
  if (found == resolutions.end()) return;
  auto [width, height] = found->second;
  hf::Screen::set_resolution(width, height, true, 60);
}

HF_COMPONENT(GraphicsInitializator, "GraphicsInitializator")

}  // namespace game

#include "flow/return_menu.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "flow/scene_names.h"

namespace game {

// A held menu key asks again every frame until the menu replaces this scene, at the end of
// the first one.
void ReturnMenu::on_frame() {
  if (hf::input().back_or_menu()) hf::load_scene(scene::MainMenu);
}

HF_COMPONENT(ReturnMenu, "ReturnMenu")

}  // namespace game

#pragma once
// A small dot at the middle of the screen while the mouse is held for looking, so a desktop
// player sees what the gaze will pick. Hidden in menus, cut-scenes and on touch screens, where
// the pointer is free. `dot` is a widget on the HUD's canvas.
#include "engine/core/registry.h"
#include "engine/gui/ui_sprite.h"

namespace game {

struct Crosshair : hf::Component {
  hf::Ref<hf::UISprite> dot;

  void on_frame() override;

  static void describe(hf::Describe<Crosshair>& d) { d.field("dot", &Crosshair::dot); }
};

}  // namespace game

#include "world/viewer_pointer.h"

#include "engine/core/game_object.h"
#include "engine/gui/ui_raycast.h"
#include "engine/input/input.h"

namespace game {

namespace {
constexpr int kUiLayer = 5;
}

bool dragging_outside_ui(int button) {
  const hf::Input& in = hf::input();
  if (!in.mouse_button_held(button)) return false;
  hf::Vec2 p = in.pointer_position();  // from the bottom left; the UI counts from the top
  auto hits = hf::ui_raycast({p.x, static_cast<float>(in.screen_height()) - p.y});
  return hits.empty() || !hits.front().object || hits.front().object->layer() != kUiLayer;
}

}  // namespace game

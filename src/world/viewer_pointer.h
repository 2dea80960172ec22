#pragma once
// The model viewer's drag test: a mouse button held with the pointer off the on-screen
// controls. Dragging over a slider or a button (the UI layer, 5) moves that control only.
namespace game {

// True while mouse button `button` (0 primary, 2 middle) is held and the first widget the UI
// ray finds under the pointer, if any, is not on the UI layer.
bool dragging_outside_ui(int button);

}  // namespace game

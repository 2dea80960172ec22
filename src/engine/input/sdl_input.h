#pragma once
// The window's input: SDL events into an Input.
//
// Keys are taken by their place on the keyboard and named as on a US keyboard, so W, A, S,
// D and E work the same under a Russian layout. The phone's back key arrives as "escape" and
// its menu key as "menu". Window coordinates (origin top left) become pixels with the origin
// at the bottom left, using the Input's screen size, which must be the window's size in the
// units SDL reports the pointer in. Touch events SDL makes up from the mouse, and mouse
// events it makes up from touches, are skipped: each device is fed once, as itself.
#include <SDL2/SDL_events.h>

#include <optional>

#include "engine/input/input.h"

namespace hf {

// Feeds one event; returns false for events that are not input.
bool feed_sdl_event(Input& input, const SDL_Event& event);

// The key at an SDL scancode; empty for keys the game has no name for.
std::optional<KeyCode> key_from_sdl_scancode(SDL_Scancode scancode);

}  // namespace hf

#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context (through libepoxy). It pumps the
// platform's events into the input state, notes resizes and the close button, and owns the
// display settings that only a real window has (vertical sync, full screen, mouse capture).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/maths.h"

union SDL_Event;
struct SDL_Window;

namespace hf {

class Input;

struct DisplayMode {
  int width = 0;
  int height = 0;
  int refresh_rate = 0;  // Hz; 0 when the platform does not say
  bool operator==(const DisplayMode&) const = default;
};

class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens a resizable window of `size` pixels (or full screen at that size) with its GL
  // context current. False, with a one-line `error`, when there is no display or no GL 3.3.
  bool open(glm::ivec2 size, bool fullscreen, std::string& error,
            const std::string& title = "hushfall");
  void close();
  bool is_open() const { return window_ != nullptr; }

  // Handles every pending event: input goes to `input` (see input/sdl_input.h), whose screen
  // size becomes the window's; the close button sets close_requested(). Events the event
  // filter takes reach nothing else.
  void pump_events(Input& input);
  bool close_requested() const { return close_requested_; }
  // A watcher that sees each event first (the inspector); true means "mine, hide it".
  void set_event_filter(std::function<bool(const SDL_Event&)> filter) { filter_ = std::move(filter); }

  glm::ivec2 drawable_size() const;  // pixels of the GL surface
  bool fullscreen() const;
  // Full screen at `mode` (the display's nearest mode), or a window of its size.
  void set_mode(DisplayMode mode, bool fullscreen);
  DisplayMode desktop_mode() const;
  std::vector<DisplayMode> display_modes() const;

  // 0 off, 1 every refresh, 2 every second one (where the driver allows; else 1).
  void set_vsync(int count);
  // Relative mouse mode for mouse look: the pointer is hidden and held in the window. Only a
  // held mouse's motion reaches the "Mouse X"/"Mouse Y" axes: a free pointer points and never
  // turns the view. The motion of the events right after taking hold, letting go, or the
  // focus coming or going is the pointer being warped, not the player, and is discarded.
  void set_mouse_captured(bool captured);
  bool mouse_captured() const { return mouse_captured_; }

  void swap();
  SDL_Window* sdl_window() const { return window_; }
  void* gl_context() const { return context_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool close_requested_ = false;
  bool mouse_captured_ = false;
  bool centre_pointer_ = false;  // the pointer goes to the centre at the next events
  int warped_pumps_ = 0;         // pumps whose motion is still the warp's
  std::function<bool(const SDL_Event&)> filter_;
};

}  // namespace hf

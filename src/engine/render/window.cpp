#include "engine/render/window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/input/sdl_input.h"
#include "engine/render/gl.h"

namespace hf {

Window::Window() = default;
Window::~Window() { close(); }

bool Window::open(glm::ivec2 size, bool fullscreen, std::string& error, const std::string& title) {
  close();
  // An X display alone is tried alone, so a dead one is not followed by Wayland's complaints.
  const char* x_display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (x_display && *x_display && !(wayland && *wayland)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (x_display && *x_display && !(wayland && *wayland))
      error = fmt::format("cannot open a window: no display answers at DISPLAY '{}'", x_display);
    else if (wayland && *wayland)
      error = fmt::format("cannot open a window: {}", SDL_GetError());
    else
      error = "cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
  }
  // With no display reachable SDL falls back to drawing off screen, where nobody would see
  // the game; that only counts when asked for by name (SDL_VIDEODRIVER).
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked)) {
    const char* display = std::getenv("DISPLAY");
    error = display && *display ? fmt::format("cannot open a window: no display answers at DISPLAY '{}'", display)
                                : "cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene draws into its own targets
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             size.x, size.y, flags);
  if (!window_) {
    error = fmt::format("cannot open a window: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = fmt::format("cannot make an OpenGL 3.3 core context: {}", SDL_GetError());
    close();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  if (epoxy_gl_version() < 33) {
    error = fmt::format("OpenGL 3.3 is needed, the driver offers {}.{}", epoxy_gl_version() / 10,
                        epoxy_gl_version() % 10);
    close();
    return false;
  }
  gl::set_context_ready(true);
  close_requested_ = false;
  // Gamepads are optional: without the subsystem the game plays on keyboard, mouse and touch.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  set_vsync(1);
  return true;
}

void Window::close() {
  if (!window_) return;
  set_mouse_captured(false);
  gl::set_context_ready(false);
  if (context_) SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  window_ = nullptr;
  context_ = nullptr;
}

void Window::pump_events(Input& input) {
  glm::ivec2 size = drawable_size();
  input.set_screen_size(size.x, size.y);
  // Mouse events come in window points; the input counts drawable pixels (more of them on a
  // high-density screen).
  int points_x = 0, points_y = 0;
  SDL_GetWindowSize(window_, &points_x, &points_y);
  double sx = points_x > 0 ? double(size.x) / points_x : 1, sy = points_y > 0 ? double(size.y) / points_y : 1;
  auto to_pixels = [&](Sint32& x, Sint32& y) {
    x = Sint32(std::lround(x * sx));
    y = Sint32(std::lround(y * sy));
  };
  // Taking hold of the mouse puts the pointer at the centre once; only the real mouse's own
  // events keep it there, so a script's clicks still land where they aim.
  Sint32 centre_x = size.x / 2, centre_y = size.y / 2;
  if (mouse_captured_ && centre_pointer_) input.move_pointer({float(centre_x), float(size.y - centre_y)}, {0, 0});
  centre_pointer_ = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (filter_ && filter_(e)) continue;
    if (e.type == SDL_QUIT) {
      close_requested_ = true;
      continue;
    }
    // Gamepads come and go while the game runs: each one is opened as it is plugged in, and
    // one pulled out lets go of everything it held.
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
      SDL_GameControllerOpen(e.cdevice.which);
      continue;
    }
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
      if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which)) SDL_GameControllerClose(pad);
      input.release_pad();
      continue;
    }
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST))
      warped_pumps_ = 2;
    if (e.type == SDL_MOUSEMOTION) {
      to_pixels(e.motion.x, e.motion.y);
      to_pixels(e.motion.xrel, e.motion.yrel);
      // Opening the inspector or alt-tabbing must not swing the view: only a held mouse
      // turns it, and never with the warp's jump.
      if (!mouse_captured_ || warped_pumps_ > 0) e.motion.xrel = e.motion.yrel = 0;
      // A held mouse only turns the view: its pointer stays at the centre, where a press picks.
      if (mouse_captured_) {
        e.motion.x = centre_x;
        e.motion.y = centre_y;
      }
    } else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
      to_pixels(e.button.x, e.button.y);
      if (mouse_captured_) {
        e.button.x = centre_x;
        e.button.y = centre_y;
      }
    }
    feed_sdl_event(input, e);
  }
  if (warped_pumps_ > 0) --warped_pumps_;
}

glm::ivec2 Window::drawable_size() const {
  if (!window_) return {0, 0};
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

bool Window::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::set_mode(DisplayMode mode, bool fullscreen) {
  if (!window_ || mode.width <= 0 || mode.height <= 0) return;
  if (fullscreen) {
    SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, mode.width, mode.height, mode.refresh_rate, nullptr};
    SDL_DisplayMode closest;
    int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    if (SDL_GetClosestDisplayMode(display, &want, &closest)) SDL_SetWindowDisplayMode(window_, &closest);
    SDL_SetWindowSize(window_, mode.width, mode.height);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, mode.width, mode.height);
  }
}

DisplayMode Window::desktop_mode() const {
  SDL_DisplayMode m;
  int display = window_ ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
  if (SDL_GetDesktopDisplayMode(display, &m) != 0) return {};
  return {m.w, m.h, m.refresh_rate};
}

std::vector<DisplayMode> Window::display_modes() const {
  std::vector<DisplayMode> out;
  int display = window_ ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
  for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
    DisplayMode d{m.w, m.h, m.refresh_rate};
    if (std::find(out.begin(), out.end(), d) == out.end()) out.push_back(d);
  }
  return out;
}

void Window::set_vsync(int count) {
  if (!window_) return;
  if (SDL_GL_SetSwapInterval(std::max(count, 0)) != 0 && count > 1) SDL_GL_SetSwapInterval(1);
}

void Window::set_mouse_captured(bool captured) {
  if (!window_ || captured == mouse_captured_) return;
  SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
  mouse_captured_ = captured;
  centre_pointer_ = captured;
  // The warp's events may come in this frame's pump or the next one.
  warped_pumps_ = 2;
  // Let go at the centre, where the held pointer was, so nothing jumps under it.
  if (!captured) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_WarpMouseInWindow(window_, w / 2, h / 2);
  }
}

void Window::swap() {
  if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace hf

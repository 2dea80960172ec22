/*
 * Keeps one shared record of the drawing surface, the display and the cursor lock, which game code
 * reads and the renderer fills in. A resolution change waits as a single request until
 * take_request hands it over, and its result comes back through report_surface. Until the first
 * such report the record acts as a headless surface and takes a new size at once.
 */
#include "engine/render/screen.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace hf {

namespace {

struct State {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  Resolution desktop{1280, 720, 60};
  std::vector<Resolution> modes;
  std::optional<Screen::Request> request;
  bool cursor_locked = false;
  int cursor_requests = 0;
  bool window = false;  // a window reports its surface
};

State& state() {
  static State s;
  return s;
}

}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
bool Screen::fullscreen() { return state().fullscreen; }

Resolution Screen::current_resolution() {
  const State& s = state();
  if (s.fullscreen) return {s.width, s.height, s.desktop.refresh_rate};
  return s.desktop;
}

std::vector<Resolution> Screen::resolutions() {
  const State& s = state();
  return s.modes.empty() ? std::vector<Resolution>{s.desktop} : s.modes;
}

// A second call before take_request replaces the first. Once a window has reported, the size read
// here stays as it was until report_surface brings the new one.
void Screen::set_resolution(int width, int height, bool fullscreen, int refresh_rate) {
  if (width <= 0 || height <= 0) return;
  State& s = state();
  if (!s.window) {
    s.width = width;
    s.height = height;
    s.fullscreen = fullscreen;
  }
  s.request = Request{{width, height, refresh_rate}, fullscreen};
}

void Screen::set_cursor_locked(bool locked) {
  state().cursor_locked = locked;
  // Repeats count too: locking twice adds two, though the flag does not change.
  ++state().cursor_requests;
}
bool Screen::cursor_locked() { return state().cursor_locked; }
int Screen::cursor_requests() { return state().cursor_requests; }
void Screen::report_cursor(bool locked) { state().cursor_locked = locked; }

bool Screen::take_request(Request& out) {
  State& s = state();
  if (!s.request) return false;
  out = *s.request;
  s.request.reset();
  return true;
}

void Screen::report_surface(int width, int height, bool fullscreen) {
  State& s = state();
  if (width <= 0 || height <= 0) return;
  s.window = true;
  s.width = width;
  s.height = height;
  s.fullscreen = fullscreen;
}

// A desktop without a width keeps the previous one, but the list is replaced even by an empty one;
// resolutions() then offers the desktop mode alone.
void Screen::report_display(Resolution desktop, std::vector<Resolution> modes) {
  State& s = state();
  if (desktop.width > 0) s.desktop = desktop;
  std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
    return std::tie(a.width, a.height, a.refresh_rate) < std::tie(b.width, b.height, b.refresh_rate);
  });
  s.modes = std::move(modes);
}

void Screen::reset() { state() = State{}; }

}  // namespace hf

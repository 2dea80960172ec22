#pragma once
// The drawing surface and the display: its size for GUI rectangles, the display's current
// mode, resolution changes and the cursor lock. Headless runs keep the same values (a 1280x720
// surface unless told otherwise); with a window the renderer applies the requests and reports
// the window's real size back.
#include <vector>

#include "engine/render/window.h"

namespace hf {

using Resolution = DisplayMode;

class Screen {
 public:
  // The drawing surface in pixels.
  static int width();
  static int height();
  static bool fullscreen();
  // The display's mode: the desktop's in a window, the full-screen mode otherwise.
  static Resolution current_resolution();
  static std::vector<Resolution> resolutions();

  // Headless, sets the surface size (and the full-screen flag) at once. With a window, the
  // player's choice of a window or full screen stands, and the change comes in the next frame:
  // full screen goes to the display's nearest mode (at `refresh_rate` Hz where it has it); a
  // window keeps its size and draws the 3D picture at no more than `width` x `height` pixels,
  // stretched to fit, so a lower resolution still costs less. GUI and input stay in window
  // pixels.
  static void set_resolution(int width, int height, bool fullscreen, int refresh_rate = 0);

  // Holds the pointer in the window for mouse look and hides it (play); released in menus.
  // With a window, play holds it on its own while the player looks with the mouse; a lock or
  // release asked for here wins until play next starts or stops (a puzzle can free the
  // pointer while the player still stands in the level). Reads what the window does.
  static void set_cursor_locked(bool locked);
  static bool cursor_locked();

  // ---- kept up to date by the renderer ----
  struct Request {
    Resolution mode;
    bool fullscreen = false;
  };
  // The last resolution asked for and not yet applied to the window.
  static bool take_request(Request& out);
  static void report_surface(int width, int height, bool fullscreen);
  // Counts the game's lock and release calls, so the renderer sees each new one.
  static int cursor_requests();
  static void report_cursor(bool locked);
  static void report_display(Resolution desktop, std::vector<Resolution> modes);

  static void reset();  // back to the headless start-up values (tests)
};

}  // namespace hf

#pragma once
// The renderer's part in the frame.
//
//   begin_frame    (window) window events into the input, resizes, the close button (a quit
//                  request), the display settings: resolution requests, vertical sync, mouse
//                  capture; F1 opens and closes the inspector
//
// The mouse is held in the window (hidden, the pointer kept at the centre so a press picks
// what the view looks at) while the hold rule says play wants mouse look; the game's own lock
// or release wins until play next starts or stops, or the scene changes. The inspector always
// frees it.
//   after_physics  pointer picking and pointer events
//   after_update   particle simulation; finished systems that asked to be are destroyed
//   render         (window) every enabled camera, with its image effects
//   end_frame      (window) the screen's 2D list (drawn in the GUI pass), the inspector,
//                  asked-for screenshots, then the frame is shown; the frame-rate cap waits
//
// The headless renderer keeps everything but the drawing, so cameras, picking, particles and
// the screen settings behave the same in tests.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/pointer_picking.h"
#include "engine/render/window.h"

namespace hf {

class FrameRenderer;
class Inspector;

class RenderSystem final : public EngineSystem {
 public:
  // No window: nothing is drawn.
  RenderSystem();
  // Draws into `window`, which must be open.
  explicit RenderSystem(std::unique_ptr<Window> window);
  ~RenderSystem() override;

  bool headless() const { return window_ == nullptr; }
  // Seconds spent waiting for the frame-rate cap so far (what a frame costs is the rest).
  double seconds_waited() const { return waited_; }
  Window* window() const { return window_.get(); }

  // Writes a PNG of this frame as shown, once it is drawn. Failures (and asking headless)
  // are logged as errors; `done`, when given, hears "" once the file is written, else the error.
  using ScreenshotDone = std::function<void(const std::string& error)>;
  void request_screenshot(std::filesystem::path file, ScreenshotDone done = {});

  // Asked before each frame's events: true while play needs the mouse held for looking.
  void set_mouse_hold_rule(std::function<bool()> rule) { hold_rule_ = std::move(rule); }

  void begin_frame() override;
  void after_physics() override;
  void after_update() override;
  void render() override;
  void end_frame() override;
  void scene_unloading(Scene&) override;
  void scene_loaded(Scene& scene) override;
  void shutdown() override;

 private:
  void apply_display_settings();
  void write_screenshots();
  void pace_frame();

  std::unique_ptr<Window> window_;
  std::unique_ptr<FrameRenderer> frame_;
  std::unique_ptr<Inspector> inspector_;
  PointerEvents pointer_;
  std::vector<std::pair<std::filesystem::path, ScreenshotDone>> screenshots_;
  std::function<bool()> hold_rule_;
  bool playing_ = false;              // what the hold rule said last
  int cursor_requests_seen_ = 0;
  std::optional<bool> cursor_asked_;  // the game's own lock or release, until play changes
  int vsync_applied_ = -1;
  glm::ivec2 picture_limit_{0, 0};  // a window's 3D picture size asked for; 0 = the window's
  double last_present_ = 0;
  double waited_ = 0;
};

}  // namespace hf

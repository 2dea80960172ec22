#include "engine/render/render_system.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/fast_forward.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/draw2d.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/inspector.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace hf {

namespace {

double seconds_now() {
  using clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

}  // namespace

// Drawing nothing, a headless run needs only the pictures' sizes.
RenderSystem::RenderSystem() { Texture::set_decoding(false); }

RenderSystem::RenderSystem(std::unique_ptr<Window> window) : window_(std::move(window)) {
  Texture::set_decoding(true);
  frame_ = std::make_unique<FrameRenderer>();
  inspector_ = std::make_unique<Inspector>(*window_);
  window_->set_event_filter([this](const SDL_Event& e) { return inspector_->handle_event(e); });
  cursor_requests_seen_ = Screen::cursor_requests();
  glm::ivec2 size = window_->drawable_size();
  Screen::report_surface(size.x, size.y, window_->fullscreen());
  Screen::report_display(window_->desktop_mode(), window_->display_modes());
}

RenderSystem::~RenderSystem() {
  if (window_) window_->set_event_filter(nullptr);
  // GL objects go before the window takes the context with it.
  inspector_.reset();
  frame_.reset();
}

void RenderSystem::request_screenshot(std::filesystem::path file, ScreenshotDone done) {
  screenshots_.emplace_back(std::move(file), std::move(done));
}

void RenderSystem::begin_frame() {
  Input& in = input();
  if (window_) {
    apply_display_settings();
    window_->pump_events(in);
    if (window_->close_requested() && Engine::exists()) Engine::current().quit();
    if (in.key_down(key_f1)) inspector_->toggle();
    glm::ivec2 size = window_->drawable_size();
    Screen::report_surface(size.x, size.y, window_->fullscreen());
  } else {
    // Headless, a resolution change is only the new surface size.
    Screen::Request ignored;
    Screen::take_request(ignored);
  }
  in.set_screen_size(Screen::width(), Screen::height());
}

void RenderSystem::apply_display_settings() {
  Screen::Request request;
  if (Screen::take_request(request)) {
    if (window_->fullscreen()) {
      window_->set_mode(request.mode, true);
      picture_limit_ = {0, 0};
    } else {
      picture_limit_ = {request.mode.width, request.mode.height};
    }
  }
  if (vsync_applied_ != Quality::vsync_count()) {
    vsync_applied_ = Quality::vsync_count();
    window_->set_vsync(vsync_applied_);
  }
  // The inspector needs the pointer free to be used.
  bool playing = hold_rule_ && hold_rule_();
  if (playing != playing_) {
    playing_ = playing;
    cursor_asked_.reset();
  }
  if (Screen::cursor_requests() != cursor_requests_seen_) {
    cursor_requests_seen_ = Screen::cursor_requests();
    cursor_asked_ = Screen::cursor_locked();
  }
  bool hold = cursor_asked_ ? *cursor_asked_ : playing;
  window_->set_mouse_captured(hold && !inspector_->visible());
  Screen::report_cursor(hold);
}

void RenderSystem::after_physics() {
  if (Engine::exists() && Engine::current().has_scene()) pointer_.update(input());
}

void RenderSystem::after_update() {
  if (!Engine::exists() || !Engine::current().has_scene()) return;
  Engine& engine = Engine::current();
  auto dt = static_cast<float>(engine.time().delta);
  std::vector<Ref<ParticleSystem>> systems;
  for (ParticleSystem* p : engine.find_all<ParticleSystem>())
    if (p->enabled()) systems.emplace_back(p);
  for (auto& r : systems)
    if (ParticleSystem* p = r.get()) p->simulate(dt);
  for (auto& r : systems) {
    ParticleSystem* p = r.get();
    if (p && p->destroy_when_finished && !p->object().destroy_requested() && !p->is_alive(true))
      engine.destroy(p->object());
  }
}

void RenderSystem::render() {
  if (window_ && !FastForward::active()) frame_->draw_scene(window_->drawable_size(), picture_limit_);
}

void RenderSystem::end_frame() {
  if (!window_) {
    for (auto& [f, done] : screenshots_) {
      std::string error = f.string() + ": screenshots need a window (not --headless)";
      log_error("{}", error);
      if (done) done(error);
    }
    screenshots_.clear();
    return;
  }
  // Fast-forwarding shows nothing and waits for nothing; screenshots wait for a drawn frame.
  if (FastForward::active()) return;
  glm::ivec2 size = window_->drawable_size();
  frame_->draw_screen(screen_draw_list(), size);
  inspector_->draw();
  write_screenshots();
  // Waiting for the display and the frame-rate cap is no work of the frame's.
  FrameProfile::Idle waiting(Engine::current().profile());
  window_->swap();
  pace_frame();
}

void RenderSystem::write_screenshots() {
  if (screenshots_.empty()) return;
  Image image = frame_->read_window(window_->drawable_size());
  for (auto& [f, done] : screenshots_) {
    std::string error;
    if (!write_png(f, image, error)) log_error("screenshot: {}", error);
    if (done) done(error);
  }
  screenshots_.clear();
}

void RenderSystem::pace_frame() {
  int fps = Quality::target_frame_rate();
  double now = seconds_now();
  if (Quality::vsync_count() == 0 && fps > 0) {
    // Frames are due on a steady beat: a frame that waits counts from when it was due, not
    // from when the sleep happened to end, so the cap is met on average.
    double next = last_present_ + 1.0 / fps;
    if (next > now && next - now < 1) {
      std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
      waited_ += seconds_now() - now;
      last_present_ = next;
      return;
    }
  }
  last_present_ = now;
}

void RenderSystem::scene_unloading(Scene&) { pointer_.reset(); }

void RenderSystem::scene_loaded(Scene& scene) {
  FastForward::stop();  // a skip runs to the end of its scene at most
  RenderSettings::load_for(scene);
  cursor_asked_.reset();  // a new scene starts with play alone deciding the mouse
}

void RenderSystem::shutdown() {
  if (window_) window_->set_mouse_captured(false);
}

}  // namespace hf

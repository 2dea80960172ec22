#include "engine/runtime/runtime.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "engine/anim/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/fast_forward.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/fps/first_person_look.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/gui/canvas.h"
#include "engine/gui/gui_system.h"
#include "engine/gui/ui_rect.h"
#include "engine/nav/navigation_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/pointer_picking.h"
#include "engine/render/quality.h"
#include "engine/render/render_system.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/runtime/profile_report.h"
#include "engine/runtime/resident_memory.h"
#include "engine/runtime/world_hash.h"

namespace hf {

// Input is sampled first in every frame: edges of the last frame end and the script's
// actions due by now apply. The window's events come next (the render system pumps them).
class Runtime::InputPhase final : public EngineSystem {
 public:
  explicit InputPhase(Runtime& r) : r_(r) {}
  void begin_frame() override {
    r_.input_.begin_frame();
    if (r_.script_) r_.script_->update(r_.engine_->time().now, r_.input_, r_);
    if (r_.random_input_ && r_.engine_->has_scene()) r_.random_input_->update(r_.engine_->scene(), r_.input_, r_);
  }

 private:
  Runtime& r_;
};

// Once every input of the frame is in, the recorder writes down what happened.
class Runtime::RecordPhase final : public EngineSystem {
 public:
  explicit RecordPhase(Runtime& r) : r_(r) {}
  void begin_frame() override {
    if (r_.recorder_) r_.recorder_->capture(r_.engine_->time().now, r_.input_);
  }

 private:
  Runtime& r_;
};

// The preference store reaches the disk at the end of every frame that changed it.
class Runtime::PrefsPhase final : public EngineSystem {
 public:
  explicit PrefsPhase(PrefStore& p) : p_(p) {}
  void end_frame() override { p_.end_of_frame(); }
  void shutdown() override { p_.flush(); }

 private:
  PrefStore& p_;
};

// A scene's end is measured before it is torn down.
class Runtime::MemoryPhase final : public EngineSystem {
 public:
  explicit MemoryPhase(Runtime& r) : r_(r) {}
  void scene_unloading(Scene& scene) override { r_.print_memory(scene.name(), "end"); }

 private:
  Runtime& r_;
};

namespace {

// Play wants the mouse held while a player looks with it through its own view: some mouse
// look is on and not frozen, and a camera under its view is switched on. Menus have no such
// look; cut-scenes and puzzles freeze it or switch the player's camera off, which frees it.
bool mouse_look_in_play() {
  if (!Engine::exists() || !Engine::current().has_scene()) return false;
  for (FirstPersonLook* look : Engine::current().find_all<FirstPersonLook>()) {
    if (!look->enabled() || !look->mouse_look || look->frozen()) continue;
    GameObject& view = look->view ? look->view->object() : look->object();
    for (Camera* camera : view.get_components_in_children<Camera>())
      if (camera->enabled()) return true;
  }
  return false;
}

}  // namespace

Runtime::Runtime(RunOptions options) : options_(std::move(options)) {}

Runtime::~Runtime() { finish(); }

std::string Runtime::prepare() {
  std::string problem = setup();
  if (!problem.empty()) return problem;
  const SceneIndex& index = engine_->scene_index();
  if (index.names.empty())
    return fmt::format("no scene index in {}", (options_.content_dir / "scenes").string());
  return start(options_.scene.empty() ? index.names.front() : options_.scene);
}

std::string Runtime::setup() {
  set_log_verbose(options_.verbose);
  if (std::string error = load_project_layers(options_.content_dir); !error.empty()) return error;
  prefs_ = std::make_unique<PrefStore>(options_.prefs ? *options_.prefs : PrefStore::default_path());
  set_current_prefs(prefs_.get());
  set_current_input(&input_);
  input_.set_screen_size(options_.width, options_.height);
  if (options_.quality) Quality::set_level(*options_.quality);

  Engine::Options eo;
  eo.content_dir = options_.content_dir;
  eo.seed = options_.seed;
  eo.frame_time = options_.frame_time ? *options_.frame_time : (options_.headless ? 1.0 / 60.0 : 0.0);
  engine_ = std::make_unique<Engine>(eo);
  if (options_.profile || options_.profile_json) {
    // An hour of frames at 60 a second; a longer run reports its last hour.
    engine_->profile().set_capacity(60 * 60 * 60);
  }
  if (options_.usage) {
    usage_output_ = outputs_.expect("--usage " + options_.usage->string(), *options_.usage);
    engine_->usage().set_recording(true);
  }
  if (options_.profile_json)
    profile_output_ = outputs_.expect("--profile-json " + options_.profile_json->string(), *options_.profile_json);
  if (options_.record) record_output_ = outputs_.expect("--record " + options_.record->string(), *options_.record);
  for (const Screenshot& shot : options_.screenshots)
    pending_shots_.push_back(
        {shot, outputs_.expect(fmt::format("--screenshot {}@{}", shot.file.string(), shot.seconds), shot.file)});
  if (std::string error = outputs_.check_places(); !error.empty()) return error;

  std::unique_ptr<RenderSystem> render;
  if (options_.headless) {
    render = std::make_unique<RenderSystem>();
  } else {
    auto window = std::make_unique<Window>();
    std::string error;
    if (!window->open({options_.width, options_.height}, options_.fullscreen, error))
      return error + "; try --headless";
    render = std::make_unique<RenderSystem>(std::move(window));
    render->set_mouse_hold_rule(mouse_look_in_play);
  }
  render_ = render.get();
  // The order of the systems is the order of their hooks within each phase of the frame.
  engine_->add_system(std::make_unique<InputPhase>(*this));
  engine_->add_system(std::move(render));
  engine_->add_system(std::make_unique<NavigationSystem>());  // agents move before they are posed
  engine_->add_system(std::make_unique<AnimationSystem>());  // before physics: see its header
  engine_->add_system(std::make_unique<PhysicsSystem>());
  engine_->add_system(std::make_unique<GuiSystem>());
  engine_->add_system(AudioSystem::for_run(!options_.headless));
  engine_->add_system(std::make_unique<RecordPhase>(*this));
  engine_->add_system(std::make_unique<PrefsPhase>(*prefs_));
  if (options_.log_memory) engine_->add_system(std::make_unique<MemoryPhase>(*this));
  // Fontconfig and the game's faces start here rather than inside the first frame with text.
  default_typeface();
  engine_->scene_load_failed.push_back(
      [this](const std::string& name) { failed_loads_.emplace_back(engine_->time().now, name); });
  engine_->scene_changed.push_back([this](const std::string& name) {
    double t = engine_->time().now;
    if (scene_log_.size() == scene_log_capacity) scene_log_.erase(scene_log_.begin());
    scene_log_.emplace_back(t, name);
    if (options_.log_scenes) std::printf("scene %.3f %s\n", t, name.c_str());
    if (options_.log_memory) print_memory(name, "start");
    if (watchdog_) watchdog_->entered(name);
  });

  if (options_.input) {
    try {
      script_ = std::make_unique<InputScriptPlayer>(load_input_script(*options_.input));
    } catch (const std::exception& e) {
      return e.what();
    }
  }
  if (options_.record) recorder_ = std::make_unique<InputRecorder>();
  if (options_.random_input) random_input_ = std::make_unique<RandomInput>(*options_.random_input);
  if (options_.headless && !pending_shots_.empty())
    return "--screenshot needs the window (drop --headless; use Xvfb on a machine with no display)";
  return "";
}

std::string Runtime::start(const std::string& first) {
  if (!engine_->scene_index().contains(first)) return fmt::format("unknown scene '{}'", first);
  LogCapture capture;
  if (!engine_->start_scene(first)) {
    std::string reason = fmt::format("scene '{}' could not be loaded", first);
    for (auto& l : capture.lines())
      if (l.level == LogLevel::error) {
        reason = l.text;
        break;
      }
    return reason;
  }
  return "";
}

void Runtime::play_script(InputScript script) {
  script_ = std::make_unique<InputScriptPlayer>(std::move(script));
}

void Runtime::step() {
  // Screenshots are asked for in the frame that reaches their time and written once it is drawn.
  double now = engine_->time().now;
  for (auto it = pending_shots_.begin(); it != pending_shots_.end();) {
    if (now + engine_->time().frame_delta + 1e-9 >= it->shot.seconds) {
      render_->request_screenshot(it->shot.file, [this, id = it->output](const std::string& error) {
        if (error.empty())
          outputs_.written(id);
        else
          outputs_.not_written(id, error);
      });
      it = pending_shots_.erase(it);
    } else {
      ++it;
    }
  }
  // A skip runs at the fixed frame time (the run's own when it has one), not at real time.
  std::optional<double> dt = frame_length();
  if (FastForward::active() && dt) dt = FastForward::frame_time;
  engine_->step_frame(dt);
  FastForward::after_frame();
  if (render_->window() && render_->window()->close_requested()) engine_->quit();
  if (options_.hash_every > 0 && engine_->time().frame % options_.hash_every == 0) print_hash("");
}

std::optional<double> Runtime::frame_length() {
  // A fixed frame time holds in the window too, so a windowed run repeats, screenshots and all.
  if (options_.headless || options_.frame_time) return std::nullopt;
  auto t = std::chrono::steady_clock::now();
  double dt = last_frame_ ? std::chrono::duration<double>(t - *last_frame_).count()
                          : engine_->time().frame_delta;
  last_frame_ = t;
  return dt;
}

void Runtime::print_memory(const std::string& scene, const char* when) const {
  std::printf("memory %.3f %s %s %ld\n", engine_->time().now, scene.c_str(), when, resident_kilobytes());
}

void Runtime::print_hash(const char* suffix) const {
  std::printf("hash %ld %.3f %s%s\n", engine_->time().frame, engine_->time().now,
              hash_text(world_hash(*engine_, *prefs_)).c_str(), suffix);
}

int Runtime::run() {
  auto began = std::chrono::steady_clock::now();
  long frames = 0;
  if (options_.watchdog > 0) {
    watchdog_ = std::make_unique<Watchdog>(options_.watchdog);
    if (engine_->has_scene()) watchdog_->entered(engine_->scene().name());
  }
  while (!engine_->quit_requested()) {
    if (options_.seconds && engine_->time().now + 1e-9 >= *options_.seconds) break;
    if (watchdog_) watchdog_->beat(engine_->time().frame + 1);
    step();
    ++frames;
  }
  watchdog_.reset();
  // What a frame cost on this machine, without the frame-rate cap's waits.
  double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  double waited = render_ ? render_->seconds_waited() : 0;
  if (frames > 0)
    log_info("{} frames in {:.2f} s of real time: {:.2f} ms a frame, {:.2f} ms of it working", frames, spent,
             1000 * spent / frames, 1000 * (spent - waited) / frames);
  if (options_.hash_every > 0) print_hash(" exit");
  finish();
  report_profile();
  report_usage();
  for (const PendingShot& p : pending_shots_)
    outputs_.not_written(p.output, fmt::format("the run ended at {:.3f} s of game time", engine_->time().now));
  int code = 0;
  auto fail = [&](const std::string& line) {
    std::fprintf(stderr, "hushfall: %s\n", line.c_str());
    code = 1;
  };
  for (const std::string& line : outputs_.missing()) fail(line);
  // A window run goes on in the scene it was in, as a player's would; a headless run is a
  // check, and a scene that would not load fails it.
  if (options_.headless)
    for (auto& [at, name] : failed_loads_) fail(fmt::format("scene '{}' could not be loaded at {:.3f} s", name, at));
  // A click on an object that was not there means the script and the game disagree.
  if (script_ && !script_->errors().empty()) fail(script_->errors().front());
  return code;
}

void Runtime::finish() {
  if (finished_ || !engine_) return;
  finished_ = true;
  if (recorder_ && options_.record) {
    if (engine_->quit_requested()) recorder_->record_quit(engine_->time().now);
    if (recorder_->save(*options_.record))
      outputs_.written(*record_output_);
    else
      outputs_.not_written(*record_output_, "it cannot be written");
  }
  prefs_->flush();
  if (options_.dump_prefs) std::printf("%s\n", prefs_->to_json().c_str());
  std::fflush(stdout);
}

void Runtime::report_profile() {
  if (!options_.profile && !options_.profile_json) return;
  ProfileSummary summary = engine_->profile().summary();
  if (options_.profile) std::fputs(profile_text(summary).c_str(), stdout);
  std::fflush(stdout);
  if (!options_.profile_json) return;
  std::ofstream out(*options_.profile_json);
  out << profile_json(summary);
  out.close();
  if (out)
    outputs_.written(*profile_output_);
  else
    outputs_.not_written(*profile_output_, "it cannot be written");
}

void Runtime::report_usage() {
  if (!options_.usage) return;
  const Scene* live = engine_->has_scene() ? &engine_->scene() : nullptr;
  std::ofstream out(*options_.usage);
  out << UsageReport::format(engine_->usage().lines(live));
  out.close();
  if (out)
    outputs_.written(*usage_output_);
  else
    outputs_.not_written(*usage_output_, "it cannot be written");
}

GameObject* Runtime::find_target(const ClickTarget& target) const {
  if (!engine_->has_scene()) return nullptr;
  if (target.by == ClickTarget::By::path) {
    GameObject* o = engine_->scene().find_path(target.name);
    return o && o->active_in_hierarchy() ? o : nullptr;
  }
  GameObject* found = nullptr;
  engine_->scene().for_each_object([&](GameObject& o) {
    if (found || !o.active_in_hierarchy()) return;
    for (auto& c : o.components())
      if (c->type_name() == target.name) found = &o;
  });
  return found;
}

namespace {
// A widget under a screen-space canvas is aimed at by its rectangle, not through a camera.
bool on_a_canvas(const GameObject& o) {
  for (const GameObject* at = &o; at; at = at->parent())
    if (at->get_component<Canvas>()) return true;
  return false;
}
}  // namespace

std::optional<Vec2> Runtime::screen_point_of(const ClickTarget& target) {
  GameObject* o = find_target(target);
  if (!o) return std::nullopt;
  if (on_a_canvas(*o)) {
    Rect r = screen_rect_of(*o);
    return Vec2{r.x + r.width / 2, float(input_.screen_height()) - (r.y + r.height / 2)};
  }
  if (auto p = hf::screen_point_of(*o)) return p;
  // No camera shows it: the click still goes to the object (see click_delivery).
  return Vec2{input_.screen_width() / 2.f, input_.screen_height() / 2.f};
}

// Clicks go through picking like a real pointer, so a script presses what a player would.
// A target no camera shows (nothing to aim at) gets its press handed straight to it.
ScriptHost::ClickDelivery Runtime::click_delivery(const ClickTarget& target) const {
  GameObject* o = find_target(target);
  if (o && !on_a_canvas(*o) && !hf::screen_point_of(*o)) return ClickDelivery::direct;
  return ClickDelivery::by_picking;
}

void Runtime::deliver_click(const ClickTarget& target, bool pressed) {
  GameObject* o = find_target(target);
  if (!o) return;
  std::vector<Ref<Component>> comps;
  for (auto& c : o->components()) comps.emplace_back(c.get());
  for (auto& r : comps) {
    Component* c = r.get();
    if (!c || !c->is_active_and_enabled()) continue;
    if (pressed)
      run_hook(*c, "on_pointer_down", [c] { c->on_pointer_down(); });
    else
      run_hook(*c, "on_pointer_up", [c] { c->on_pointer_up(); });
  }
}

void Runtime::request_quit() { engine_->quit(); }

}  // namespace hf

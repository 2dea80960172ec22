#include "engine/runtime/runtime.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/gui/gui_system.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"

namespace hf {

// Input is sampled first in every frame: edges of the last frame end, the script's actions
// due by now apply, and the recorder writes down what happened.
class Runtime::InputPhase final : public EngineSystem {
 public:
  explicit InputPhase(Runtime& r) : r_(r) {}
  void begin_frame() override {
    r_.input_.begin_frame();
    double now = r_.engine_->time().now;
    if (r_.script_) r_.script_->update(now, r_.input_, r_);
    if (r_.recorder_) r_.recorder_->capture(now, r_.input_);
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
  prefs_ = std::make_unique<PrefStore>(options_.prefs ? *options_.prefs : PrefStore::default_path());
  set_current_prefs(prefs_.get());
  set_current_input(&input_);
  input_.set_screen_size(options_.width, options_.height);

  Engine::Options eo;
  eo.content_dir = options_.content_dir;
  eo.seed = options_.seed;
  eo.frame_time = options_.frame_time ? *options_.frame_time : (options_.headless ? 1.0 / 60.0 : 0.0);
  engine_ = std::make_unique<Engine>(eo);
  engine_->add_system(std::make_unique<InputPhase>(*this));
  engine_->add_system(std::make_unique<PrefsPhase>(*prefs_));
  engine_->add_system(std::make_unique<GuiSystem>());
  engine_->add_system(AudioSystem::for_run(!options_.headless));
  engine_->scene_changed.push_back([this](const std::string& name) {
    double t = engine_->time().now;
    scene_log_.emplace_back(t, name);
    if (options_.log_scenes) std::printf("scene %.3f %s\n", t, name.c_str());
  });

  if (options_.input) {
    try {
      script_ = std::make_unique<InputScriptPlayer>(load_input_script(*options_.input));
    } catch (const std::exception& e) {
      return e.what();
    }
  }
  if (options_.record) recorder_ = std::make_unique<InputRecorder>();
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

void Runtime::step() { engine_->step_frame(); }

int Runtime::run() {
  while (!engine_->quit_requested()) {
    if (options_.seconds && engine_->time().now + 1e-9 >= *options_.seconds) break;
    step();
  }
  finish();
  // A click on an object that was not there means the script and the game disagree.
  if (script_ && !script_->errors().empty()) {
    std::fprintf(stderr, "hushfall: %s\n", script_->errors().front().c_str());
    return 1;
  }
  return 0;
}

void Runtime::finish() {
  if (finished_ || !engine_) return;
  finished_ = true;
  if (recorder_ && options_.record) {
    if (engine_->quit_requested()) recorder_->record_quit(engine_->time().now);
    recorder_->save(*options_.record);
  }
  prefs_->flush();
  if (options_.dump_prefs) std::printf("%s\n", prefs_->to_json().c_str());
  std::fflush(stdout);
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

std::optional<Vec2> Runtime::screen_point_of(const ClickTarget& target) {
  GameObject* o = find_target(target);
  if (!o) return std::nullopt;
  return Vec2{input_.screen_width() / 2.f, input_.screen_height() / 2.f};
}

ScriptHost::ClickDelivery Runtime::click_delivery() const { return ClickDelivery::direct; }

void Runtime::deliver_click(const ClickTarget& target, bool pressed) {
  GameObject* o = find_target(target);
  if (!o) return;
  std::vector<Ref<Component>> comps;
  for (auto& c : o->components()) comps.emplace_back(c.get());
  for (auto& r : comps) {
    Component* c = r.get();
    if (!c || !c->is_active_and_enabled()) continue;
    if (pressed)
      c->on_pointer_down();
    else
      c->on_pointer_up();
  }
}

void Runtime::request_quit() { engine_->quit(); }

}  // namespace hf

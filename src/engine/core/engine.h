#pragma once
// The engine: the running scene, the frame loop, time, randomness and the systems that the
// other engine modules plug in. One per process at a time (Engine::current()).
//
// Frame order (docs/engine.md tells why):
//   1. time advances; systems' begin_frame (input is sampled)
//   2. pending starts
//   3. physics steps at the fixed step, each: on_physics_step of every component, then the
//      systems' physics_step (simulate, trigger and collision callbacks)
//   4. systems' after_physics (pointer events on colliders); pending starts again
//   5. on_frame
//   6. sequences whose wait is over, then delayed calls that are due
//   7. systems' after_update (navigation agents, particles, animation poses)
//   8. on_late_frame
//   9. systems' render; GUI pass: gui_begin, on_gui (each after the systems' before_gui for
//      it), gui_end
// The per-frame hooks reach only components whose class overrides them (component_index.h).
//  10. end-of-frame sequences
//  11. destroys that are due; systems' end_frame (the preference store writes)
//  12. a requested scene change (synchronous, or a finished asynchronous load)
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/frame_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/core/usage_report.h"

namespace hf {

class SceneLoader;

// What a module does in each phase of the frame. Every hook is optional.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void begin_frame() {}
  virtual void physics_step(double /*step*/) {}
  virtual void after_physics() {}
  virtual void after_update() {}
  virtual void render() {}
  virtual void gui_begin() {}
  virtual void before_gui(Component&) {}  // just before each component's on_gui
  virtual void gui_end() {}
  virtual void end_frame() {}
  virtual void scene_unloading(Scene&) {}  // before the old scene's objects are torn down
  virtual void scene_loaded(Scene&) {}     // before the new scene's objects wake
  virtual void shutdown() {}               // the run ends (flush what must persist)
};

// An asynchronous scene load. A sequence can wait for it: co_await load_async("Level1"); the
// wait ends when the load is done, has failed, or a newer request cancelled it.
struct AsyncLoadState {
  std::string scene;
  long requested_frame = 0;
  bool done = false;
  bool failed = false;
  bool cancelled = false;
};

struct AsyncLoad {
  std::shared_ptr<AsyncLoadState> state;
  bool done() const { return state && state->done; }
  bool failed() const { return state && state->failed; }
  bool cancelled() const { return state && state->cancelled; }
  bool await_ready() const noexcept { return !state || state->done || state->cancelled; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

struct SceneIndex {
  std::vector<std::string> names;  // build order; the first is the boot scene
  bool contains(std::string_view name) const;
  static SceneIndex load(const std::filesystem::path& content_dir, std::string& error);
};

class Engine {
 public:
  struct Options {
    std::filesystem::path content_dir = HUSHFALL_CONTENT_DIR;
    double frame_time = 1.0 / 60.0;  // fixed frame time; 0 for real time
    std::uint64_t seed = 1;
  };
  explicit Engine(Options options);
  Engine() : Engine(Options{}) {}
  ~Engine();
  Engine(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  // ---- systems ----
  EngineSystem& add_system(std::unique_ptr<EngineSystem> system);
  template <class S>
  S* system() const {
    for (auto& s : systems_)
      if (auto* p = dynamic_cast<S*>(s.get())) return p;
    return nullptr;
  }

  // ---- scenes ----
  const SceneIndex& scene_index() const { return index_; }
  void set_scene_index(SceneIndex index) { index_ = std::move(index); }
  // Builds and starts a scene at once (boot, tests). False, with errors logged, if it fails.
  bool start_scene(const std::string& name);
  // Starts a scene built elsewhere (tests build them from text).
  void start_scene(std::unique_ptr<Scene> scene);
  // Replaces the scene at the end of this frame; the rest of the calling step still runs.
  void load_scene(const std::string& name);
  // The old scene keeps running while a worker thread reads the new one; it replaces the old
  // one at the end of the next frame (at a fixed frame time, waiting for the worker then), or
  // at the end of the first frame after that in which the worker is done (in real time).
  AsyncLoad load_scene_async(const std::string& name);
  void quit();
  bool quit_requested() const { return quit_requested_; }
  Scene& scene() const { return *scene_; }
  bool has_scene() const { return scene_ != nullptr; }
  // Called after every scene change with the new scene's name.
  std::vector<std::function<void(const std::string&)>> scene_changed;
  // Called with the name of every scene asked for that could not be loaded (its errors are
  // logged first); the game stays where it was.
  std::vector<std::function<void(const std::string&)>> scene_load_failed;

  // ---- objects ----
  GameObject& create_object(std::string name, GameObject* parent = nullptr);
  // Copies at the template's own pose, keeping its active flag; references inside the copied
  // tree point into the copy. The copy is named "<name>(Clone)".
  GameObject* instantiate(const GameObject& original);
  GameObject* instantiate(const GameObject& original, Vec3 position, Quat rotation);
  GameObject* instantiate(const Prefab& prefab);
  GameObject* instantiate(const Prefab& prefab, Vec3 position, Quat rotation);
  // Destroyed at the end of the frame (or after `delay` seconds); usable until then.
  void destroy(GameObject& object, double delay = 0);
  void destroy(Component& component);

  // Finds among active objects, in scene order. By type they read the scene's lists of
  // active components by class (component_index.h), whatever the components' enabled flag.
  GameObject* find_object(std::string_view name) const;
  GameObject* find_with_tag(std::string_view tag) const;
  std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
  template <class T>
  T* find_first() const;
  template <class T>
  std::vector<T*> find_all() const;

  // ---- time ----
  const Time& time() const { return time_; }
  Time& mutable_time() { return time_; }
  Random& random() { return random_; }
  Scheduler& scheduler() { return scheduler_; }
  // What the last frames cost, phase by phase, and what they did.
  FrameProfile& profile() { return profile_; }
  // Which components were used; records what is torn down once recording is on.
  UsageReport& usage() { return usage_; }

  // ---- frames ----
  // Runs one frame of `dt` seconds (the fixed frame time when omitted).
  void step_frame(std::optional<double> dt = std::nullopt);
  // Runs frames until `seconds` of game time have passed or quit is requested.
  void run_for(double seconds);

  // ---- lifecycle (used by objects and components) ----
  void activate_subtree(GameObject& root);
  void deactivate_subtree(GameObject& root);
  void activate_component(Component& c);
  void enable_component(Component& c);
  void disable_component(Component& c);

 private:
  void run_pending_starts();
  template <class F>
  void for_each_with_hook(FrameHook hook, F&& f);
  void process_destroys();
  // The one way anything leaves the engine: `root`'s subtree, or the whole scene when null.
  void tear_down(GameObject* root);
  void tear_down_components(const std::vector<Ref<Component>>& components);
  void replace_scene(std::unique_ptr<Scene> next);
  void handle_scene_requests();
  void count_frame();
  void cancel_async_load();
  // Replaces the scene with a loaded one, then drops the cached assets nothing uses any more.
  void enter_loaded_scene(std::unique_ptr<Scene> scene);
  std::unique_ptr<Scene> build_scene(const std::string& name);
  std::filesystem::path scene_file(const std::string& name) const;
  void scene_not_loaded(const std::string& name);
  static std::unique_ptr<GameObject> clone_tree(
      const GameObject& src, CloneMap& map,
      std::vector<std::pair<const Component*, Component*>>& pairs);

  Options options_;
  SceneIndex index_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  Time time_;
  Random random_;
  Scheduler scheduler_;
  FrameProfile profile_;
  UsageReport usage_;
  std::vector<Ref<Component>> pending_starts_;
  std::vector<Ref<GameObject>> pending_destroys_;
  std::vector<Ref<Component>> pending_component_destroys_;
  struct TimedDestroy {
    Ref<GameObject> object;
    double at;
  };
  std::vector<TimedDestroy> timed_destroys_;
  std::optional<std::string> pending_load_;
  std::shared_ptr<AsyncLoadState> pending_async_;
  std::unique_ptr<SceneLoader> async_loader_;
  std::vector<std::unique_ptr<SceneLoader>> cancelled_loaders_;  // until their workers finish
  bool quit_requested_ = false;
  bool replacing_scene_ = false;  // the old scene's teardown is running
  std::uint64_t scene_generation_ = 0;  // counts scene replacements
  double physics_accumulator_ = 0;
  Engine* previous_ = nullptr;
};

// Shorthands for the running engine.
inline Engine& engine() { return Engine::current(); }
inline void load_scene(const std::string& name) { Engine::current().load_scene(name); }
inline AsyncLoad load_async(const std::string& name) { return Engine::current().load_scene_async(name); }
inline GameObject* find_object(std::string_view name) { return Engine::current().find_object(name); }
inline GameObject* find_with_tag(std::string_view tag) { return Engine::current().find_with_tag(tag); }
inline void destroy(GameObject& o, double delay = 0) { Engine::current().destroy(o, delay); }
inline void destroy(Component& c) { Engine::current().destroy(c); }

template <class T>
T* Engine::find_first() const {
  return scene_ ? scene_->components().first_of_type<T>() : nullptr;
}

template <class T>
std::vector<T*> Engine::find_all() const {
  return scene_ ? scene_->components().of_type<T>() : std::vector<T*>{};
}

}  // namespace hf

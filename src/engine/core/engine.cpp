/*
 * Runs the game: owns the scene and the systems, steps frames, and moves components through
 * waking, starting, sleeping and teardown. Hooks may change the scene at almost any point, so work
 * is deferred: starts, destroys and scene loads are queued and carried out at fixed places in
 * step_frame, the last two near its end. Loops that call hooks over objects walk handles or lists
 * that tolerate holes, and check state again after each call. Loading builds a scene apart from
 * the running one, and replace_scene swaps it in only when it was built without errors.
 */
#include "engine/core/engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/scene_builder.h"
#include "engine/core/scene_loader.h"
#include "engine/core/transform.h"

namespace hf {

namespace {
// Engines nest like a stack: the constructor saves the previous one and the destructor puts it
// back, so they must be destroyed in reverse order of creation.
Engine* current_engine = nullptr;

const FrameCounter object_count("objects");
const FrameCounter hook_counts[] = {
    FrameCounter("on_physics_step_components"), FrameCounter("on_frame_components"),
    FrameCounter("on_late_frame_components"), FrameCounter("on_gui_components")};
}  // namespace

double delta_time() {
  const Time& t = Engine::current().time();
  // Inside a physics step this is the step's length, so the same movement code works from
  // on_physics_step and on_frame.
  return t.in_physics_step ? t.fixed_step : t.delta;
}
double now() { return Engine::current().time().now; }
double fixed_step() { return Engine::current().time().fixed_step; }
long frame_count() { return Engine::current().time().frame; }

void AsyncLoad::await_suspend(Sequence::Handle h) const {
  Wake w;
  w.kind = Wake::Kind::load;
  w.load = state;
  w.frame = Engine::current().time().frame;
  detail::suspend_on(h, std::move(w));
}

bool SceneIndex::contains(std::string_view name) const {
  return std::find(names.begin(), names.end(), name) != names.end();
}

SceneIndex SceneIndex::load(const std::filesystem::path& content_dir, std::string& error) {
  SceneIndex index;
  auto file = content_dir / "scenes" / "index.yaml";
  try {
    YAML::Node doc = YAML::LoadFile(file.string());
    if (!doc["scenes"] || !doc["scenes"].IsSequence()) {
      error = fmt::format("{}: expected 'scenes:' with a list of scene names", file.string());
      return index;
    }
    for (auto n : doc["scenes"]) index.names.push_back(n.as<std::string>());
  } catch (const YAML::Exception& e) {
    // The parser counts lines from 0, hence the + 1. Names read before a bad entry stay in the
    // returned index, so the caller must look at `error` and not at an empty list.
    error = fmt::format("{}:{}: {}", file.string(), e.mark.line + 1, e.msg);
  }
  return index;
}

Engine::Engine(Options options) : options_(std::move(options)), random_(options_.seed) {
  previous_ = current_engine;
  current_engine = this;
  if (options_.frame_time > 0) time_.delta = time_.frame_delta = options_.frame_time;
  Assets::instance().set_root(options_.content_dir);
  std::string err;
  if (std::filesystem::exists(options_.content_dir / "scenes" / "index.yaml")) {
    index_ = SceneIndex::load(options_.content_dir, err);
    if (!err.empty()) log_error("{}", err);
  }
}

Engine::~Engine() {
  // The scene goes first, while the systems still exist and this is still the current engine: the
  // hooks run by its teardown reach both through Engine::current().
  if (scene_) replace_scene(nullptr);
  for (auto& s : systems_) s->shutdown();
  systems_.clear();
  current_engine = previous_;
}

Engine& Engine::current() {
  if (!current_engine) {
    // Components used outside a running engine (plain unit tests) get a quiet one.
    static Engine fallback;
    return fallback;
  }
  return *current_engine;
}

bool Engine::exists() { return current_engine != nullptr; }

EngineSystem& Engine::add_system(std::unique_ptr<EngineSystem> system) {
  systems_.push_back(std::move(system));
  return *systems_.back();
}

// ---------------------------------------------------------------- lifecycle

void Engine::activate_component(Component& c) {
  if (c.object_->going()) return;  // what is being torn down never wakes again
  // Listed before on_create runs, and whatever the enabled flag says, so a find made inside that
  // hook already sees this component.
  c.object_->scene()->components().entered(c);
  if (!c.created_) {
    c.created_ = true;
    run_hook(c, "on_create", [&] { c.on_create(); });
  }
  // All three are tested after on_create, which may have switched the component or its object off,
  // or already brought it to life through set_enabled.
  if (c.enabled_ && !c.live_ && c.object_->active_in_hierarchy()) enable_component(c);
}

void Engine::enable_component(Component& c) {
  if (c.live_ || c.destroying_ || c.object_->going()) return;
  if (!c.created_) {
    c.created_ = true;
    run_hook(c, "on_create", [&] { c.on_create(); });
    // on_create may have switched the component off, or off and on again. In the second case the
    // nested call already did the rest, and going on would run on_enable twice.
    if (c.live_ || !c.enabled_) return;
  }
  // Set and listed before the hook runs: an on_enable that switches its own component off then
  // finds it live, and disable_component undoes everything properly.
  c.live_ = true;
  c.object_->scene()->components().enabled(c);
  run_hook(c, "on_enable", [&] { c.on_enable(); });
  // on_start waits for run_pending_starts. start_queued_ keeps a component that is switched off
  // and on before then from being queued twice.
  if (!c.started_ && !c.start_queued_) {
    c.start_queued_ = true;
    pending_starts_.emplace_back(&c);
  }
}

void Engine::disable_component(Component& c) {
  if (!c.live_) return;
  // Cleared before the hook, so an on_disable that leads back here returns at the check above
  // instead of running again.
  c.live_ = false;
  if (c.listed_in_) c.listed_in_->disabled(c);
  run_hook(c, "on_disable", [&] { c.on_disable(); });
}

// Wakes the object's own components before its children, so a parent's on_create and on_enable run
// ahead of those below it. A hook that switches the root off stops the rest of its components from
// waking.
void Engine::activate_subtree(GameObject& root) {
  if (!root.active_in_hierarchy()) return;
  // A handler may switch objects: walk on handles, re-checking as we go.
  std::vector<Ref<Component>> comps;
  for (auto& c : root.components()) comps.emplace_back(c.get());
  for (auto& r : comps)
    if (Component* c = r.get(); c && root.active_in_hierarchy()) activate_component(*c);
  std::vector<Ref<GameObject>> kids;
  for (auto& ch : root.children()) kids.emplace_back(ch.get());
  for (auto& k : kids)
    if (GameObject* ch = k.get(); ch && ch->active_in_hierarchy()) activate_subtree(*ch);
}

void Engine::deactivate_subtree(GameObject& root) {
  std::vector<Ref<Component>> comps;
  for (auto& c : root.components()) comps.emplace_back(c.get());
  for (auto& r : comps)
    if (Component* c = r.get()) {
      // This acts only on live components, but the steps after it run for disabled ones too:
      // start_sequence accepts a disabled component on an active object, and class lists hold
      // components whatever their flag.
      disable_component(*c);
      // Leaving the active hierarchy ends the component's sequences.
      scheduler_.stop_all(*c);
      if (c->listed_in_) c->listed_in_->left(*c);
    }
  std::vector<Ref<GameObject>> kids;
  for (auto& ch : root.children()) kids.emplace_back(ch.get());
  // The child's own switch decides here: once root is off, no child counts as active in the
  // hierarchy, and testing that would leave them all awake.
  for (auto& k : kids)
    if (GameObject* ch = k.get(); ch && ch->active_self()) deactivate_subtree(*ch);
}

void Engine::run_pending_starts() {
  // An on_start may create or enable components that queue starts of their own. They form the next
  // batch and run before this call returns, so they don't wait a frame.
  while (!pending_starts_.empty()) {
    // Moved out because hooks append to pending_starts_, which would invalidate the loop below.
    auto batch = std::move(pending_starts_);
    pending_starts_.clear();
    for (auto& r : batch) {
      Component* c = r.get();
      if (!c) continue;
      // Cleared before the check, so a component that is asleep now can be queued again by its
      // next enable.
      c->start_queued_ = false;
      if (c->started_ || !c->is_active_and_enabled()) continue;  // queued again when enabled
      c->started_ = true;
      run_hook(*c, "on_start", [c] { c->on_start(); });
    }
  }
}

template <class F>
void Engine::for_each_with_hook(FrameHook hook, F&& f) {
  if (!scene_) return;
  // Handlers may switch, add and remove components: the list leaves holes for what goes and
  // appends what comes, so whatever is switched off meanwhile is skipped for the rest of the
  // pass and what is switched on waits for the next (it has not started yet anyway).
  ComponentIndex& index = scene_->components();
  ComponentList& list = index.with_hook(hook);
  const std::vector<Component*>& members = index.ordered(list);
  // Taken after ordered(), because during a pass that call hands the list back as it is, holes and
  // all.
  ComponentList::Pass pass(list);
  std::uint64_t scene = scene_generation_;
  // The count is fixed at the start, so components appended by a hook are not visited. Items are
  // read by index through the vector itself, which still works when an append makes it reallocate.
  for (size_t i = 0, n = members.size(); i < n; ++i) {
    Component* c = members[i];
    if (c && c->started_ && c->live_ && c->enabled_) f(*c);
    if (scene_generation_ != scene) return;  // a handler replaced the scene
  }
}

// ---------------------------------------------------------------- objects

GameObject& Engine::create_object(std::string name, GameObject* parent) {
  auto o = std::make_unique<GameObject>(std::move(name));
  GameObject& ref = *o;
  if (parent) {
    bool was = false;
    parent->attach_child(std::move(o), parent->children().size());
    ref.propagate_activation(was);
  } else if (scene_) {
    scene_->add_root(std::move(o));
    ref.propagate_activation(false);
  } else {
    log_error("create_object('{}') with no scene running", ref.name());
    // The caller gets a reference, so something must own the object even without a scene; it is
    // kept until the program ends.
    static std::vector<std::unique_ptr<GameObject>> orphans;
    orphans.push_back(std::move(o));
  }
  return ref;
}

// Builds the copy's objects and components but leaves their fields alone, apart from name, tag,
// layer and switches. `map` and `pairs` collect every original with its copy, so that fields are
// copied once the whole tree exists and a reference to an object further on in the tree can find
// its copy.
std::unique_ptr<GameObject> Engine::clone_tree(
    const GameObject& src, CloneMap& map,
    std::vector<std::pair<const Component*, Component*>>& pairs) {
  auto copy = std::make_unique<GameObject>(src.name());
  copy->set_tag(src.tag());
  copy->set_layer(src.layer());
  map.map[&src] = copy.get();
  map.map[&src.transform()] = &copy->transform();
  pairs.emplace_back(&src.transform(), &copy->transform());
  for (auto& c : src.components()) {
    // Each object comes with its own Transform, already mapped above; creating another from the
    // type record would give the copy two.
    if (c.get() == &src.transform()) continue;
    const TypeInfo* t = c->type_info();
    if (!t) {
      log_warning("'{}' has a component that cannot be copied", src.name());
      continue;
    }
    std::unique_ptr<Component> cc = t->create();
    // Written directly, since the component has no object yet and set_enabled is for switching
    // running ones.
    cc->enabled_ = c->enabled();
    Component& added = copy->add_component(std::move(cc));
    map.map[c.get()] = &added;
    pairs.emplace_back(c.get(), &added);
  }
  for (auto& ch : src.children()) {
    auto child_copy = clone_tree(*ch, map, pairs);
    child_copy->set_active(ch->active_self());
    copy->attach_child(std::move(child_copy), copy->children().size());
  }
  return copy;
}

GameObject* Engine::instantiate(const GameObject& original) {
  return instantiate(original, original.transform().position(), original.transform().rotation());
}

GameObject* Engine::instantiate(const GameObject& original, Vec3 position, Quat rotation) {
  if (!scene_) return nullptr;
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  std::unique_ptr<GameObject> copy = clone_tree(original, map, pairs);
  for (auto& [s, d] : pairs)
    for (auto& f : s->type_info()->fields) f.copy(*s, *d, map);
  copy->set_name(original.name() + "(Clone)");
  copy->set_active(original.active_self());
  // The copy becomes a root, so its local pose is its world pose. These lines follow the field
  // copy because that also covers the Transform pair, and would put back the values the original
  // has under its own parent.
  copy->transform().set_local_position(position);
  copy->transform().set_local_rotation(rotation);
  copy->transform().set_local_scale(original.transform().lossy_scale());
  GameObject* out = copy.get();
  scene_->add_root(std::move(copy));
  // Activation comes last, so on_create and on_enable see a finished copy that is already in the
  // scene.
  out->propagate_activation(false);
  return out;
}

GameObject* Engine::instantiate(const Prefab& prefab) {
  if (!scene_) return nullptr;
  SceneBuilder b(prefab.path);
  std::unique_ptr<GameObject> root = b.build_prefab(prefab.root);
  for (auto& e : b.errors()) log_error("{}", e.text());
  // One error is enough to place nothing: the partly built tree is dropped here, before it enters
  // the scene, and none of its hooks run.
  if (!root || !b.ok()) return nullptr;
  GameObject* out = root.get();
  scene_->add_root(std::move(root));
  out->propagate_activation(false);
  return out;
}

GameObject* Engine::instantiate(const Prefab& prefab, Vec3 position, Quat rotation) {
  if (!scene_) return nullptr;
  SceneBuilder b(prefab.path);
  std::unique_ptr<GameObject> root = b.build_prefab(prefab.root);
  for (auto& e : b.errors()) log_error("{}", e.text());
  if (!root || !b.ok()) return nullptr;
  // Placed before activation, so the hooks that wake the prefab already see the requested pose
  // rather than the one stored in its file.
  root->transform().set_local_position(position);
  root->transform().set_local_rotation(rotation);
  GameObject* out = root.get();
  scene_->add_root(std::move(root));
  out->propagate_activation(false);
  return out;
}

void Engine::destroy(GameObject& object, double delay) {
  if (delay > 0) {
    // With now at 10.0 and a delay of 2.5 the entry is due at 12.5, and process_destroys turns it
    // into an ordinary request in the first frame that reaches that time. A delay of zero or less
    // skips this list.
    timed_destroys_.push_back({Ref<GameObject>(&object), time_.now + delay});
    return;
  }
  // Nothing is torn down here. The object keeps running until process_destroys, and repeated
  // requests in between are ignored.
  if (object.destroy_requested_) return;
  object.destroy_requested_ = true;
  pending_destroys_.emplace_back(&object);
}

void Engine::destroy(Component& component) {
  if (&component == &component.object().transform()) {
    log_error("the Transform of '{}' cannot be destroyed", component.name());
    return;
  }
  pending_component_destroys_.emplace_back(&component);
}

// Teardown, the same for a destroyed object and a replaced scene: every enabled component
// of what goes is disabled, then their sequences end, then every created one hears
// on_destroy, then their delayed calls are dropped; each pass in scene order. The passes walk
// snapshots, so hooks may change the hierarchy: what they move or create under something
// going is torn down with it, what they move out of it still goes, and nothing of it wakes
// again (it is marked as going first).
void Engine::tear_down_components(const std::vector<Ref<Component>>& components) {
  if (usage_.recording())
    for (auto& r : components)
      if (Component* c = r.get(); c && !c->destroying_) usage_.record(*c);
  for (auto& r : components)
    if (Component* c = r.get()) {
      disable_component(*c);
      if (c->listed_in_) c->listed_in_->left(*c);
    }
  std::vector<const Component*> owners;
  owners.reserve(components.size());
  for (auto& r : components)
    if (Component* c = r.get()) owners.push_back(c);
  scheduler_.stop_all(owners);
  for (auto& r : components) {
    Component* c = r.get();
    if (!c || c->destroying_) continue;
    c->destroying_ = true;
    if (c->created_) run_hook(*c, "on_destroy", [c] { c->on_destroy(); });
  }
  // Comes after on_destroy so that a call_later made inside that hook is dropped as well.
  scheduler_.drop_calls(owners);
}

// Tears down `root` and all below it, or the whole scene when root is null. Each round marks and
// gathers the objects not yet marked, then runs their hooks, and the loop ends when a round finds
// nothing new. With R and its child A, the first batch is both; if A's on_destroy creates B under
// A, the second batch is B, and the third is empty.
void Engine::tear_down(GameObject* root) {
  std::vector<Ref<GameObject>> torn;
  for (;;) {
    std::vector<Ref<GameObject>> batch;
    auto gather = [&](auto& self, GameObject& o) -> void {
      // An object marked earlier isn't gathered twice, but its children are still walked, because
      // hooks may have put new ones under it. A whole batch is marked before any of its hooks run,
      // so none of it can wake another part.
      if (!o.tearing_down_) {
        o.tearing_down_ = true;
        batch.emplace_back(&o);
      }
      for (auto& ch : o.children()) self(self, *ch);
    };
    if (root)
      gather(gather, *root);
    else
      for (auto& r : scene_->roots()) gather(gather, *r);
    for (auto& t : torn)  // also what was moved out, and anything put under it since
      if (GameObject* o = t.get()) gather(gather, *o);
    if (batch.empty()) break;
    std::vector<Ref<Component>> components;
    for (auto& r : batch)
      if (GameObject* o = r.get())
        for (auto& c : o->components()) components.emplace_back(c.get());
    tear_down_components(components);
    torn.insert(torn.end(), batch.begin(), batch.end());
  }
  if (!root) return;  // the scene owns the rest
  // Only the topmost torn objects are detached and freed; the rest go with their parents. After R
  // is freed, the handle to its child A gives null and is skipped.
  for (auto& t : torn)
    if (GameObject* o = t.get(); o && !(o->parent() && o->parent()->tearing_down_)) {
      std::unique_ptr<GameObject> gone = o->detach();
      gone.reset();
    }
}

// Due timed requests join the pending ones first, so they are carried out in this same call.
// Components go before objects; a component destroy asked for while objects are torn down waits
// for the next frame, and lapses if its owner has gone by then.
void Engine::process_destroys() {
  for (auto it = timed_destroys_.begin(); it != timed_destroys_.end();) {
    if (!it->object) {
      it = timed_destroys_.erase(it);
    } else if (time_.now + 1e-9 >= it->at) {
      // The 1e-9 allows for rounding in a clock built by adding: ten steps of 0.1 sum to
      // 0.9999999999999999, which still meets a due time of 1.0. destroy() without a delay appends
      // to another list, so the iterator stays valid.
      destroy(*it->object);
      it = timed_destroys_.erase(it);
    } else {
      ++it;
    }
  }
  while (!pending_component_destroys_.empty()) {
    auto batch = std::move(pending_component_destroys_);
    pending_component_destroys_.clear();
    for (auto& r : batch) {
      // Null when the same component was queued twice and an earlier entry already freed it.
      Component* c = r.get();
      if (!c) continue;
      tear_down_components({Ref<Component>(c)});
      // Erasing the owning pointer frees the component, so c must not be used after this.
      std::erase_if(c->object().components_,
                    [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
  }
  while (!pending_destroys_.empty()) {
    auto batch = std::move(pending_destroys_);
    pending_destroys_.clear();
    for (auto& r : batch) {
      GameObject* o = r.get();
      if (o) tear_down(o);
    }
  }
}

// ---------------------------------------------------------------- finds

GameObject* Engine::find_object(std::string_view name) const {
  if (!scene_) return nullptr;
  GameObject* found = nullptr;
  std::function<bool(GameObject&)> walk = [&](GameObject& o) {
    // Skips the whole subtree of a switched-off object. The walk starts at the roots, so whatever
    // it reaches has only switched-on ancestors, and active_self is enough. The first match, depth
    // first, wins.
    if (!o.active_self()) return false;
    if (o.name() == name) {
      found = &o;
      return true;
    }
    for (auto& c : o.children())
      if (walk(*c)) return true;
    return false;
  };
  for (auto& r : scene_->roots())
    if (walk(*r)) break;
  return found;
}

GameObject* Engine::find_with_tag(std::string_view tag) const {
  auto all = find_all_with_tag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::find_all_with_tag(std::string_view tag) const {
  std::vector<GameObject*> out;
  if (!scene_ || tag == "Untagged") return out;
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!o.active_self()) return;
    if (o.tag() == tag) out.push_back(&o);
    for (auto& c : o.children()) walk(*c);
  };
  for (auto& r : scene_->roots()) walk(*r);
  return out;
}

// ---------------------------------------------------------------- scenes

namespace {
// The scene if it was built without errors; otherwise they are logged and it is dropped.
std::unique_ptr<Scene> without_errors(std::unique_ptr<Scene> scene,
                                      const std::vector<SceneError>& errors,
                                      const std::string& name) {
  if (errors.empty()) return scene;
  for (auto& e : errors) log_error("{}", e.text());
  log_error("scene '{}' was not loaded", name);
  return nullptr;
}
}  // namespace

std::filesystem::path Engine::scene_file(const std::string& name) const {
  return options_.content_dir / "scenes" / (name + ".scene");
}

void Engine::scene_not_loaded(const std::string& name) {
  for (auto& tell : scene_load_failed) tell(name);
}

std::unique_ptr<Scene> Engine::build_scene(const std::string& name) {
  if (!index_.contains(name)) {
    log_error("there is no scene '{}' in the scene index", name);
    scene_not_loaded(name);
    return nullptr;
  }
  std::vector<SceneError> errors;
  auto scene = without_errors(build_scene_file(scene_file(name), name, errors), errors, name);
  if (!scene) scene_not_loaded(name);
  return scene;
}

void Engine::enter_loaded_scene(std::unique_ptr<Scene> scene) {
  replace_scene(std::move(scene));
  // Done after the swap: the old scene has let go of its assets and the new one holds its own, so
  // those both use stay cached instead of being loaded again.
  Assets::instance().release_unused();
}

bool Engine::start_scene(const std::string& name) {
  auto scene = build_scene(name);
  if (!scene) return false;
  enter_loaded_scene(std::move(scene));
  return true;
}

void Engine::start_scene(std::unique_ptr<Scene> scene) { replace_scene(std::move(scene)); }

void Engine::cancel_async_load() {
  // The state is shared with the AsyncLoad handed to the caller, so the flag has to be set before
  // the engine drops its own pointer.
  if (pending_async_) pending_async_->cancelled = true;
  pending_async_.reset();
  if (async_loader_) {
    async_loader_->cancel();
    // The loader can't be dropped while its worker is busy, so it is parked until
    // handle_scene_requests finds it ready.
    cancelled_loaders_.push_back(std::move(async_loader_));
  }
}

void Engine::load_scene(const std::string& name) {
  if (replacing_scene_) {
    log_warning("load of '{}' asked for while the old scene is torn down: ignored", name);
    return;
  }
  if (!index_.contains(name)) {
    log_error("there is no scene '{}' in the scene index", name);
    scene_not_loaded(name);
    return;
  }
  // The last request of a frame wins, and it cancels a pending asynchronous load.
  cancel_async_load();
  // Only noted here; the swap waits for the end of the frame, so the hook that asked can finish in
  // its own scene.
  pending_load_ = name;
}

AsyncLoad Engine::load_scene_async(const std::string& name) {
  auto state = std::make_shared<AsyncLoadState>();
  state->scene = name;
  // Keeps the load from completing in the frame that asked for it: requested in frame 10, it can
  // be entered in frame 11 at the earliest, even if the worker is done sooner.
  state->requested_frame = time_.frame;
  if (replacing_scene_) {
    log_warning("load of '{}' asked for while the old scene is torn down: ignored", name);
    state->done = state->failed = true;
    return {state};
  }
  if (!index_.contains(name)) {
    log_error("there is no scene '{}' in the scene index", name);
    scene_not_loaded(name);
    state->done = state->failed = true;
    return {state};
  }
  cancel_async_load();
  pending_load_.reset();
  pending_async_ = state;
  async_loader_ = std::make_unique<SceneLoader>(scene_file(name), name);
  return {state};
}

void Engine::quit() { quit_requested_ = true; }

void Engine::replace_scene(std::unique_ptr<Scene> next) {
  if (scene_) {
    Scene& old = *scene_;
    // The systems hear of it while the old scene is still whole, before any component is disabled.
    for (auto& s : systems_) s->scene_unloading(old);
    // Nothing of the old scene wakes from here on, and no load it asks for is taken.
    old.live_ = false;
    replacing_scene_ = true;
    // Walks scene_->roots(), so scene_ must still be set; it is released only after the queues
    // below are emptied.
    tear_down(nullptr);
    replacing_scene_ = false;
    scheduler_.stop_everything();
    scheduler_.drop_all_calls();
    // The teardown hooks may have queued starts and destroys of their own; cleared here, none of
    // them carries over into the next scene.
    pending_starts_.clear();
    pending_destroys_.clear();
    pending_component_destroys_.clear();
    timed_destroys_.clear();
    scene_.reset();
  }
  ++scene_generation_;
  if (!next) return;
  scene_ = std::move(next);
  // The systems take up the new scene before it goes live, so they are ready when the first
  // on_create runs.
  for (auto& s : systems_) s->scene_loaded(*scene_);
  scene_->live_ = true;
  // A snapshot, since waking one root may add or remove others. Roots created by those hooks are
  // woken by create_object or instantiate.
  std::vector<Ref<GameObject>> roots;
  for (auto& r : scene_->roots()) roots.emplace_back(r.get());
  for (auto& r : roots)
    if (GameObject* o = r.get(); o && o->active_self() && scene_->live_) activate_subtree(*o);
  // Copied, so each listener gets a valid name even if an earlier one replaces the scene.
  std::string name = scene_->name();
  for (auto& f : scene_changed) f(name);
}

void Engine::handle_scene_requests() {
  // Cancelled loads are dropped here, on the main thread, once their workers are done.
  std::erase_if(cancelled_loaders_, [](const auto& l) { return l->ready(); });
  if (pending_load_) {
    std::string name = *pending_load_;
    pending_load_.reset();
    if (auto s = build_scene(name)) enter_loaded_scene(std::move(s));
    return;
  }
  if (!pending_async_ || time_.frame <= pending_async_->requested_frame) return;
  // At a fixed frame time the load completes at the same frame on every run, whatever the
  // worker's pace: the main thread waits for it here. In real time the frames go on meanwhile.
  if (options_.frame_time <= 0 && !async_loader_->ready()) return;
  // Both are taken out of the members before any hook runs. Entering the scene may ask for another
  // load, which must find these empty and not cancel the one being finished.
  auto state = std::move(pending_async_);
  auto loader = std::move(async_loader_);
  std::vector<SceneError> errors;
  auto scene = without_errors(loader->build(errors), errors, state->scene);
  loader.reset();  // its hold on the decoded assets ends before the unused ones are released
  if (scene) {
    state->done = true;
    enter_loaded_scene(std::move(scene));
  } else {
    state->done = state->failed = true;
    scene_not_loaded(state->scene);
  }
}

// ---------------------------------------------------------------- frames

void Engine::step_frame(std::optional<double> dt) {
  double d = dt ? *dt : options_.frame_time;
  // A long stall counts as max_delta at most, so the game slows down rather than leaping ahead; a
  // negative step becomes zero.
  d = std::clamp(d, 0.0, time_.max_delta);
  ++time_.frame;
  if (options_.frame_time > 0 && !dt)
    time_.now = static_cast<double>(time_.frame) * options_.frame_time;  // exact, no drift
  else
    time_.now += d;
  time_.delta = time_.frame_delta = d;

  profile_.begin_frame();
  for (auto& s : systems_) s->begin_frame();
  profile_.mark(FramePhase::starts);
  // Runs here and again after physics, because physics hooks may enable components, and those need
  // their on_start before this frame's on_frame pass.
  run_pending_starts();

  profile_.mark(FramePhase::physics);
  // Physics at the fixed step.
  double& accumulator = physics_accumulator_;
  // Unused time carries over. With a fixed step of 0.02 and frames of 0.05, the first frame takes
  // two steps and keeps 0.01, and the next has 0.06 and takes three.
  accumulator += d;
  int steps = 0;
  while (accumulator + 1e-9 >= time_.fixed_step && steps < time_.max_steps_per_frame) {
    accumulator -= time_.fixed_step;
    ++steps;
    // Also covers the systems' physics_step, so delta_time() gives them the fixed step as well.
    time_.in_physics_step = true;
    for_each_with_hook(FrameHook::physics_step, [](Component& c) {
      run_hook(c, "on_physics_step", [&] { c.on_physics_step(); });
    });
    for (auto& s : systems_) s->physics_step(time_.fixed_step);
    time_.in_physics_step = false;
  }
  // At the step limit the backlog is cut to one step, or slow frames would pile up ever more
  // physics. With a step of 0.02, a limit of 5 and 0.2 to work off, five steps use 0.1 and the
  // other 0.1 shrinks to 0.02.
  if (steps == time_.max_steps_per_frame) accumulator = std::min(accumulator, time_.fixed_step);

  for (auto& s : systems_) s->after_physics();
  profile_.mark(FramePhase::starts);
  run_pending_starts();

  profile_.mark(FramePhase::on_frame);
  for_each_with_hook(FrameHook::frame, [](Component& c) {
    run_hook(c, "on_frame", [&] { c.on_frame(); });
  });
  profile_.mark(FramePhase::sequences);
  // Sequences and delayed calls run between on_frame and on_late_frame, so late hooks see what
  // both of them changed this frame.
  scheduler_.resume_due(time_.frame, time_.now);
  scheduler_.fire_due_calls(time_.frame, time_.now);
  profile_.mark(FramePhase::after_update);
  for (auto& s : systems_) s->after_update();
  profile_.mark(FramePhase::late_frame);
  for_each_with_hook(FrameHook::late_frame, [](Component& c) {
    run_hook(c, "on_late_frame", [&] { c.on_late_frame(); });
  });

  profile_.mark(FramePhase::render);
  for (auto& s : systems_) s->render();
  profile_.mark(FramePhase::gui);
  for (auto& s : systems_) s->gui_begin();
  for_each_with_hook(FrameHook::gui, [this](Component& c) {
    for (auto& s : systems_) s->before_gui(c);
    run_hook(c, "on_gui", [&] { c.on_gui(); });
  });
  for (auto& s : systems_) s->gui_end();

  profile_.mark(FramePhase::sequences);
  scheduler_.resume_end_of_frame(time_.frame);
  profile_.mark(FramePhase::destroys);
  // Destroyed objects were still drawn and got their hooks this frame; they go only once all
  // passes are over.
  process_destroys();
  profile_.mark(FramePhase::render);  // presenting the frame; the preference store's write
  for (auto& s : systems_) s->end_frame();
  profile_.mark(FramePhase::scene_build);
  // Comes after every pass, so replacing the scene here pulls no component list from under a
  // running loop.
  handle_scene_requests();
  count_frame();
}

void Engine::count_frame() {
  profile_.set(object_count, double(GameObject::alive()));
  // In FrameHook's order.
  for (int h = 0; h < kFrameHooks; ++h)
    profile_.set(hook_counts[h], scene_ ? double(scene_->components().count_with_hook(FrameHook(h))) : 0);
  profile_.end_frame();
}

void Engine::run_for(double seconds) {
  // Needs a frame_time above zero: step_frame() without an argument advances by it, and at zero
  // the clock stands still until quit() is called. From 0 with a frame_time of 0.25, run_for(1.0)
  // steps four frames; the 1e-9 in the test keeps rounding from adding a fifth.
  double end = time_.now + seconds;
  while (!quit_requested_ && time_.now + 1e-9 < end) step_frame();
}

}  // namespace hf

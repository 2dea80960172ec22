/*
 * Keeps a scene's root objects and writes their place in scene order on them as numbers.
 * order_stamp_ moves on when the hierarchy is reordered, and numbered_stamp_ records the stamp the
 * present numbers belong to, so renumbering waits until order_stamp() is asked. Path lookups and
 * the walk over all objects read the tree directly and need no numbers.
 */
#include "engine/core/scene.h"

#include "engine/core/game_object.h"

namespace hf {

Scene::Scene(std::string name) : name_(std::move(name)) {
  static std::uint64_t made = 0;
  serial_ = ++made;
}
Scene::~Scene() = default;

void Scene::add_root(std::unique_ptr<GameObject> object) {
  object->set_scene_recursive(this);
  // A new object comes last in scene order: numbered after the rest, nobody else's number
  // changes. One that was placed before (moved here) renumbers the scene when next asked.
  if (object->order_ != GameObject::kUnnumbered)
    reordered();
  else if (numbered_stamp_ == order_stamp_)
    number(*object);
  roots_.push_back(std::move(object));
  structure_changed();
}

void Scene::number(GameObject& o) {
  o.order_ = next_order_++;
  for (auto& c : o.children()) number(*c);
}

// The stamps start at 1 and 0, so the first call always numbers. After that a fresh root just
// takes the next number: with 0 to 4 given out it gets 5, and the stamp stays.
std::uint64_t Scene::order_stamp() {
  if (numbered_stamp_ != order_stamp_) {
    next_order_ = 0;
    for (auto& r : roots_) number(*r);
    numbered_stamp_ = order_stamp_;
  }
  return order_stamp_;
}

int Scene::root_index(const GameObject& object) const {
  for (size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i].get() == &object) return static_cast<int>(i);
  return -1;
}

// The order numbers stay as they are, since a gap does not change how the remaining objects
// compare. Ownership passes to the caller; null means the object is not a root here.
std::unique_ptr<GameObject> Scene::take_root(GameObject& object) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it)
    if (it->get() == &object) {
      std::unique_ptr<GameObject> out = std::move(*it);
      roots_.erase(it);
      structure_changed();
      return out;
    }
  return nullptr;
}

GameObject* Scene::find_path(std::string_view path) const {
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != first) continue;
    if (slash == std::string_view::npos) return r.get();
    GameObject* o = r.get();
    std::string_view rest = path.substr(slash + 1);
    while (o && !rest.empty()) {
      size_t s = rest.find('/');
      o = o->find_child(rest.substr(0, s));
      rest = s == std::string_view::npos ? std::string_view{} : rest.substr(s + 1);
    }
    // When the rest of the path fails, the next root of the same name is tried: 'A/B' finds the B
    // under a second 'A' if the first has none.
    if (o) return o;
  }
  return nullptr;
}

namespace {
void collect(GameObject& o, std::vector<Ref<GameObject>>& out) {
  out.emplace_back(&o);
  for (auto& c : o.children()) collect(*c, out);
}
}  // namespace

void Scene::for_each_object(const std::function<void(GameObject&)>& f) const {
  std::vector<Ref<GameObject>> all;
  for (auto& r : roots_) collect(*r, all);
  for (auto& r : all)
    if (GameObject* o = r.get()) f(*o);
}

const YAML::Node Scene::settings(std::string_view key) const {
  auto it = settings_.find(key);
  return it == settings_.end() ? YAML::Node() : it->second;
}

namespace {
// Built on first use, so a static initializer in another source file can register a check whatever
// the initialization order.
std::map<std::string, SceneSettingsCheck, std::less<>>& settings_checks() {
  static std::map<std::string, SceneSettingsCheck, std::less<>> m;
  return m;
}
}  // namespace

bool register_scene_settings(std::string key, SceneSettingsCheck check) {
  settings_checks()[std::move(key)] = std::move(check);
  return true;
}

const SceneSettingsCheck* find_scene_settings(std::string_view key) {
  auto it = settings_checks().find(key);
  return it == settings_checks().end() ? nullptr : &it->second;
}

}  // namespace hf

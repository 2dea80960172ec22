#include "engine/core/scene.h"

#include "engine/core/game_object.h"

namespace hf {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

void Scene::add_root(std::unique_ptr<GameObject> object) {
  object->set_scene_recursive(this);
  roots_.push_back(std::move(object));
  structure_changed();
}

int Scene::root_index(const GameObject& object) const {
  for (size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i].get() == &object) return static_cast<int>(i);
  return -1;
}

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
    if (o) return o;
  }
  return nullptr;
}

namespace {
void collect(GameObject& o, std::vector<Ref<GameObject>>& out) {
  out.emplace_back(&o);
  for (auto& c : o.children()) collect(*c, out);
}
void collect_active(GameObject& o, std::vector<Component*>& out) {
  if (!o.active_self()) return;
  for (auto& c : o.components()) out.push_back(c.get());
  for (auto& ch : o.children()) collect_active(*ch, out);
}
}  // namespace

void Scene::for_each_object(const std::function<void(GameObject&)>& f) const {
  std::vector<Ref<GameObject>> all;
  for (auto& r : roots_) collect(*r, all);
  for (auto& r : all)
    if (GameObject* o = r.get()) f(*o);
}

const std::vector<Component*>& Scene::active_components() {
  if (cached_version_ != structure_version_) {
    active_components_.clear();
    for (auto& r : roots_) collect_active(*r, active_components_);
    cached_version_ = structure_version_;
  }
  return active_components_;
}

const YAML::Node Scene::settings(std::string_view key) const {
  auto it = settings_.find(key);
  return it == settings_.end() ? YAML::Node() : it->second;
}

namespace {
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

#pragma once
// A scene: its root objects in order. Scene order (roots in order, each depth first, parents
// before children) is the order of every find and every callback pass.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "engine/core/component_index.h"

namespace hf {

class GameObject;
class Component;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  void add_root(std::unique_ptr<GameObject> object);
  int root_index(const GameObject& object) const;
  std::unique_ptr<GameObject> take_root(GameObject& object);
  // "Menu/NewGame": a root by name, then children by name; the first match at each step.
  GameObject* find_path(std::string_view path) const;

  // True while this is the engine's running scene: lifecycle hooks run only then.
  bool live() const { return live_; }

  // Every object in scene order, from a snapshot: the callback may change the hierarchy;
  // what it removes is skipped and what it adds is not visited.
  void for_each_object(const std::function<void(GameObject&)>& f) const;
  // Its components by frame hook and by class (component_index.h).
  ComponentIndex& components() { return index_; }
  // Scene order as numbers on the objects: the stamp changes whenever the numbering does,
  // and reading it renumbers first if the hierarchy was reordered since.
  std::uint64_t order_stamp();
  void reordered() { ++order_stamp_; }
  // Bumped whenever an object joins, leaves or moves in the hierarchy (what caches of paths
  // to objects, such as an animation's bound tracks, watch).
  unsigned long structure_version() const { return structure_version_; }
  // Different for every scene made in the run, so caches never mistake one for another.
  std::uint64_t serial() const { return serial_; }
  void structure_changed() { ++structure_version_; }

  // Scene-level settings by key (for example "render"), as written in the file.
  const YAML::Node settings(std::string_view key) const;
  // Kept as a handle on the file's tree, never assigned into (that writes into the tree).
  void set_settings(std::string key, const YAML::Node& node) {
    settings_.erase(key);
    settings_.emplace(std::move(key), node);
  }

 private:
  friend class Engine;
  void number(GameObject& o);
  std::string name_;
  ComponentIndex index_{*this};  // before the objects, so that it outlives them
  std::vector<std::unique_ptr<GameObject>> roots_;
  bool live_ = false;
  std::uint64_t order_stamp_ = 1;
  unsigned long structure_version_ = 1;
  std::uint64_t serial_;
  std::uint64_t numbered_stamp_ = 0;
  std::uint64_t next_order_ = 0;
  std::map<std::string, YAML::Node, std::less<>> settings_;
};

// Checks of scene-level settings keys; each module registers the keys it reads.
using SceneSettingsCheck = std::function<std::string(const YAML::Node&)>;  // "" when fine
bool register_scene_settings(std::string key, SceneSettingsCheck check);
const SceneSettingsCheck* find_scene_settings(std::string_view key);

}  // namespace hf

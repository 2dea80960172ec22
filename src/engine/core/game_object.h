#pragma once
// A scene object: name, tag, layer, active flag, a transform, components and children.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace hf {

class Scene;
class Transform;

class GameObject final : public Object {
 public:
  static constexpr std::uint64_t kUnnumbered = ~0ull;  // never placed in scene order
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;
  // Objects in memory now, in every scene and in none (any thread may build them).
  static long alive();

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = tag.empty() ? "Untagged" : std::move(tag); }
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer);

  bool active_self() const { return active_; }
  bool active_in_hierarchy() const;
  // Switching to the flag it already has does nothing. Activation runs creation and enable
  // handlers of the newly active subtree at once; deactivation runs disable handlers and
  // ends the subtree's sequences.
  void set_active(bool active);
  // This object, then each descendant, set_active(active) in scene order.
  void set_active_recursively(bool active);

  Transform& transform() const { return *transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* find_child(std::string_view name) const;  // a direct child
  std::string path() const;                              // "Menu/NewGame"
  Scene* scene() const { return scene_; }
  // Its number in scene order, valid while the scene's order stamp holds (component_index.h).
  std::uint64_t scene_order() const { return order_; }
  bool destroy_requested() const { return destroy_requested_; }
  // Being torn down (destroyed, or its scene replaced), itself or through an ancestor.
  bool going() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* get_component() const;
  template <class T>
  std::vector<T*> get_components() const;
  // This object first, then its children depth first.
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const;
  template <class T>
  T* get_component_in_parent() const;

  // Adds a component made by its C++ type or by its scene name. Creation and enable run now
  // when the object is active; start runs at the next start point.
  template <class T>
  T& add_component();
  Component* add_component(std::string_view type_name);
  Component& add_component(std::unique_ptr<Component> component);

  // Placement in the hierarchy (used by Transform::set_parent, the scene builder and copies).
  // Neither runs lifecycle hooks; callers that move live objects propagate activation.
  std::unique_ptr<GameObject> detach();
  void attach_child(std::unique_ptr<GameObject> child, size_t index);

 private:
  friend class Transform;
  friend class Scene;
  friend class Engine;
  friend class SceneBuilder;
  void set_scene_recursive(Scene* scene);
  void propagate_activation(bool was_active);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool destroy_requested_ = false;
  bool tearing_down_ = false;
  std::uint64_t order_ = kUnnumbered;
  std::uint32_t next_component_order_ = 0;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* GameObject::get_component() const {
  for (auto& c : components_)
    if (!c->destroying_)
      if (auto* t = component_cast<T>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::get_components() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->destroying_)
      if (auto* t = component_cast<T>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::get_component_in_children(bool include_inactive) const {
  if (include_inactive || active_in_hierarchy())
    if (T* t = get_component<T>()) return t;
  for (auto& ch : children_)
    if (T* t = ch->get_component_in_children<T>(include_inactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::get_components_in_children(bool include_inactive) const {
  std::vector<T*> out;
  if (include_inactive || active_in_hierarchy())
    for (T* t : get_components<T>()) out.push_back(t);
  for (auto& ch : children_)
    for (T* t : ch->get_components_in_children<T>(include_inactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::get_component_in_parent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (T* t = o->get_component<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::get_component() const {
  return object_->get_component<T>();
}

template <class T>
T& GameObject::add_component() {
  auto c = std::make_unique<T>();
  c->frame_hooks_ = frame_hooks_of<T>();
  return static_cast<T&>(add_component(std::move(c)));
}

}  // namespace hf

/*
 * Builds and edits the object tree, in which each object owns its components and children and
 * points back to its parent and scene without owning them. Changes to the active flag and added
 * components are passed to the Engine for lifecycle work only when the scene is live and the
 * effective state calls for it. Moving an object is two steps, detach then attach_child, which
 * relink it and notify the scene but leave activation to the caller.
 */
#include "engine/core/game_object.h"

#include <atomic>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace hf {

namespace {
// Relaxed ordering is enough: the number must be exact across threads, but no other data is
// published through it.
std::atomic<long> objects_alive{0};
}

long GameObject::alive() { return objects_alive.load(std::memory_order_relaxed); }

GameObject::GameObject(std::string name) : name_(std::move(name)) {
  objects_alive.fetch_add(1, std::memory_order_relaxed);
  // The type "Transform" must be registered before the first object is built. The transform takes
  // component order 0 and goes in directly, since an object without a scene has nothing to
  // activate.
  auto t = Registry::instance().find("Transform")->create();
  t->object_ = this;
  t->order_in_object_ = next_component_order_++;
  transform_ = static_cast<Transform*>(t.get());
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children first, then our own components, so that handles die leaves first.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
  objects_alive.fetch_sub(1, std::memory_order_relaxed);
}

void GameObject::set_layer(int layer) {
  if (layer < 0 || layer > 31) {
    log_error("layer {} for '{}' is not a layer (0..31)", layer, name_);
    return;
  }
  if (layer == layer_) return;
  layer_ = layer;
  // Watchers are told after the new value is stored, and only when it really changed.
  transform_->tell_watchers(TransformChange::layer);
}

bool GameObject::active_in_hierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

bool GameObject::going() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->tearing_down_) return true;
  return false;
}

GameObject* GameObject::find_child(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

void GameObject::set_active(bool active) {
  if (active_ == active) return;
  // The effective state has to be read before the flag flips; propagate_activation compares it
  // with the state afterwards.
  bool was = active_in_hierarchy();
  active_ = active;
  propagate_activation(was);
}

void GameObject::set_active_recursively(bool active) {
  // Top-down through set_active, so each flag that changes runs the lifecycle as one
  // set_active would, and an object that already has the flag is left alone. A hook may
  // re-parent or destroy children meanwhile: walk handles.
  set_active(active);
  // Collected after this object's own hooks have run, so children they added are included. The
  // parent check below skips any child moved elsewhere during the walk.
  std::vector<Ref<GameObject>> kids;
  for (auto& c : children_) kids.emplace_back(c.get());
  for (auto& k : kids)
    if (GameObject* child = k.get(); child && child->parent_ == this)
      child->set_active_recursively(active);
}

void GameObject::propagate_activation(bool was_active) {
  bool now = active_in_hierarchy();
  // Under an inactive parent the effective state stays false either way, so no hooks run; the flag
  // is kept and counts once the parent becomes active.
  if (now == was_active || !scene_ || !scene_->live()) return;
  Engine& engine = Engine::current();
  if (now)
    engine.activate_subtree(*this);
  else
    engine.deactivate_subtree(*this);
}

Component* GameObject::add_component(std::string_view type_name) {
  const TypeInfo* t = Registry::instance().find(type_name);
  if (!t) {
    log_error("no component type '{}' to add to '{}'", type_name, name_);
    return nullptr;
  }
  return &add_component(t->create());
}

Component& GameObject::add_component(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  c.order_in_object_ = next_component_order_++;
  // A component without type information is looked up by its dynamic class. If that class is
  // registered, the registry's frame hooks replace those set by the template add_component;
  // otherwise the template's remain.
  if (!c.type_)
    if ((c.type_ = Registry::instance().find(typeid(c)))) {
      c.frame_hooks_ = c.type_->frame_hooks;
      c.class_tag_ = c.type_->class_tag;
    }
  components_.push_back(std::move(component));
  // Activation comes last because hooks may use the owner, the order and the component list. The
  // reference stays valid, as only the owning pointer was moved.
  if (scene_ && scene_->live() && active_in_hierarchy()) Engine::current().activate_component(c);
  return c;
}

std::unique_ptr<GameObject> GameObject::detach() {
  std::unique_ptr<GameObject> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
      if (it->get() == this) {
        // Ownership is taken out before the erase, which would otherwise destroy this object. The
        // caller must keep the returned pointer for the object to live on.
        self = std::move(*it);
        siblings.erase(it);
        break;
      }
    parent_ = nullptr;
    if (scene_) scene_->structure_changed();
  } else if (scene_) {
    self = scene_->take_root(*this);
  }
  return self;  // what stays keeps its order
}

void GameObject::attach_child(std::unique_ptr<GameObject> child, size_t index) {
  child->parent_ = this;
  child->set_scene_recursive(scene_);
  // An index past the end appends: with 3 children, index 10 becomes 3.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<long>(index), std::move(child));
  if (scene_) {
    scene_->reordered();
    scene_->structure_changed();
  }
}

// Every object stores its own scene pointer, so a moved subtree has to be updated all the way
// down.
void GameObject::set_scene_recursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->set_scene_recursive(scene);
}

}  // namespace hf

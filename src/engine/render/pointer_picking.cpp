/*
 * Finds the object under a screen point and turns each frame's input into hook calls on
 * components. PointerEvents::update() serves the mouse, then the use pointer, then the fingers,
 * sending them through press() and release(). Those two share pointers_, which remembers by
 * pointer id where a press began, so the let-go reaches that object wherever the pointer is by
 * then. The use pointer's let-go point is published only during its delivery, for handlers that
 * must pick again.
 */
#include "engine/render/pointer_picking.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/draw2d.h"

namespace hf {

namespace {

using Hook = void (Component::*)();

// Components are gathered first: a handler may add, remove or destroy others.
void deliver(GameObject* object, Hook hook, const char* name) {
  if (!object) return;
  std::vector<Ref<Component>> targets;
  for (auto& c : object->components()) targets.emplace_back(c.get());
  // Each component is checked just before its own call, so one that an earlier handler destroyed
  // or disabled is passed over.
  for (auto& r : targets)
    if (Component* c = r.get(); c && c->is_active_and_enabled()) run_hook(*c, name, [&] { (c->*hook)(); });
}

int use_requests = 0;
std::optional<Vec2> releasing_use_at;

std::vector<Camera*> front_to_back() {
  std::vector<Camera*> cameras = Camera::all_in_depth_order();
  return {cameras.rbegin(), cameras.rend()};
}

}  // namespace

GameObject& PointerHit::object() const { return collider->object(); }

std::optional<PointerHit> pick(Vec2 screen_point) {
  for (Camera* camera : front_to_back()) {
    if (!camera->pixel_rect().contains(screen_point)) continue;
    Ray ray = camera->screen_point_to_ray(screen_point);
    LayerMask mask{camera->culling_mask.bits & ~(1u << kIgnoreRaycastLayer)};
    // Clip planes at 0.3 and 1000 give a ray 999.7 long; planes in the wrong order give 0 rather
    // than a negative length.
    float reach = std::max(camera->far_clip - camera->near_clip, 0.f);
    if (auto hit = raycast(ray.origin, ray.direction, reach, mask))
      return PointerHit{hit->collider, camera, hit->point, hit->distance};
  }
  return std::nullopt;
}

std::optional<Vec2> screen_point_of(const GameObject& object) {
  const Collider* collider = object.get_component<Collider>();
  Vec3 centre = collider && collider->in_world() ? collider->bounds().center() : object.transform().position();
  for (Camera* camera : front_to_back()) {
    if (!camera->sees_layer(object.layer())) continue;
    Vec3 p = camera->world_to_screen_point(centre);
    // The depth test also drops points behind the camera, which could otherwise project to a place
    // inside the viewport.
    if (p.z < camera->near_clip || p.z > camera->far_clip) continue;
    if (camera->pixel_rect().contains(Vec2(p))) return Vec2(p);
  }
  return std::nullopt;
}

Vec2 view_centre() {
  if (const Camera* eye = Camera::main()) {
    Rect r = eye->pixel_rect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  const Input& in = input();
  return {in.screen_width() / 2.f, in.screen_height() / 2.f};
}

void use_view_centre() { ++use_requests; }

std::optional<Vec2> use_release_point() { return releasing_use_at; }

void PointerEvents::press(std::int64_t id, Vec2 at) {
  if (screen_takes_press(at)) return;
  auto hit = pick(at);
  if (!hit) return;
  GameObject& o = hit->object();
  // Recorded before delivery, and only on a hit: a press on empty space leaves nothing for
  // release() to deliver.
  pointers_[id].pressed = Ref<GameObject>(&o);
  deliver(&o, &Component::on_pointer_down, "on_pointer_down");
}

void PointerEvents::release(std::int64_t id) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  GameObject* o = it->second.pressed.get();
  // Cleared before delivery, so a second release of the same pointer reaches no object.
  it->second.pressed.reset();
  deliver(o, &Component::on_pointer_up, "on_pointer_up");
}

void PointerEvents::update(const Input& input) {
  // The mouse: hovering, then its primary button.
  Vec2 at = input.pointer_position();
  // A point taken by the 2D layer counts as over nothing, so moving onto a button sends the exit
  // hook to the object hovered before.
  auto hit = screen_takes_press(at) ? std::nullopt : pick(at);
  GameObject* now_over = hit ? &hit->object() : nullptr;
  Pointer& mouse = pointers_[Input::mouse_finger_id];
  if (mouse.over.get() != now_over) {
    GameObject* before = mouse.over.get();
    // The new hover is stored before either hook runs, and the old object hears its exit before
    // the new one hears its enter.
    mouse.over = Ref<GameObject>(now_over);
    deliver(before, &Component::on_pointer_exit, "on_pointer_exit");
    deliver(now_over, &Component::on_pointer_enter, "on_pointer_enter");
  }
  if (input.mouse_button_down(0)) press(Input::mouse_finger_id, at);
  if (input.mouse_button_up(0)) release(Input::mouse_finger_id);

  // The use key, or a use asked for from code, at the centre of the view.
  bool asked = use_requests > 0;
  // Several requests before one update make a single click, and a request made by a handler during
  // this update waits for the next.
  use_requests = 0;
  bool use_up = input.button_up("Use") || use_up_next_;
  use_up_next_ = false;
  // The let-go comes before the press: a click asked for at update 1 goes down there and up at
  // update 2, where another request can press again at once.
  if (use_up) {
    releasing_use_at = view_centre();
    release(use_pointer_id);
    releasing_use_at.reset();
  }
  if (input.button_down("Use") || asked) press(use_pointer_id, view_centre());
  if (asked) use_up_next_ = true;

  // Real fingers, each its own pointer, so several can press different objects at once.
  for (const Touch& t : input.finger_touches()) {
    if (t.phase == TouchPhase::began) press(t.finger_id, t.position);
    // A cancelled touch also delivers the up hook, so no press stays held; telling it from a real
    // let-go is left to the handler.
    if (t.phase == TouchPhase::ended || t.phase == TouchPhase::cancelled) release(t.finger_id);
  }
  // The mouse entry is kept because it carries the hover; other pointers matter only while they
  // hold a press.
  std::erase_if(pointers_, [](const auto& p) {
    return p.first != Input::mouse_finger_id && !p.second.pressed;
  });
}

}  // namespace hf

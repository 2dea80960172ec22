#pragma once
// Pointer picking: which object the pointer (or a finger) is on, and the pointer events that
// follow. The pointer ray goes through the front-most enabled camera whose viewport holds
// the point, against that camera's culling mask less the layer ray casts ignore; disabled
// colliders are not in the world. When it hits nothing, the next camera down is tried. A
// press that the 2D layer takes (a GUI button, a UI widget: see screen_takes_press) never
// reaches the 3D world.
//
// Events go to every active, enabled component of the hit collider's object:
//   on_pointer_enter / on_pointer_exit  the mouse pointer comes onto or leaves the object
//   on_pointer_down                     mouse button 0 or a finger goes down on it
//   on_pointer_up                       that button or finger is let go, wherever it is then
//
// The use key (Input's "Use" button, E) is one more pointer: it goes down and up at the
// centre of the main camera's picture, where the view looks, so it acts exactly as a click
// there would. use_view_centre() asks for one such click from code (the on-screen USE button).
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace hf {

class Camera;
class Collider;
class GameObject;
class Input;

struct PointerHit {
  Collider* collider = nullptr;
  Camera* camera = nullptr;
  Vec3 point{0, 0, 0};
  float distance = 0;
  GameObject& object() const;
};

// The object under a screen point (pixels, origin bottom left), GUI aside.
std::optional<PointerHit> pick(Vec2 screen_point);

// Where the front-most camera that sees `object` (its layer in the camera's mask, in front of
// it and inside its viewport) shows the centre of the object's collider (of its position when
// it has none). Empty when no camera shows it.
std::optional<Vec2> screen_point_of(const GameObject& object);

// The centre of the main camera's picture (of the screen when there is none).
Vec2 view_centre();
// One click of the use pointer at the next pointer update: down then, up at the one after.
void use_view_centre();
// Where the use pointer is let go, while that let-go is delivered; empty otherwise.
std::optional<Vec2> use_release_point();

// Turns the pointer and the fingers into pointer events, frame by frame.
class PointerEvents {
 public:
  void update(const Input& input);
  void reset() {
    pointers_.clear();
    use_up_next_ = false;
  }
  static constexpr std::int64_t use_pointer_id = -2;

 private:
  struct Pointer {
    Ref<GameObject> over;     // the mouse's hover object
    Ref<GameObject> pressed;  // where the press began
  };
  void press(std::int64_t id, Vec2 at);
  void release(std::int64_t id);
  std::map<std::int64_t, Pointer> pointers_;
  bool use_up_next_ = false;  // an asked-for use click lets go at the next update
};

}  // namespace hf

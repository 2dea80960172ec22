#pragma once
// What an input script needs from the running game: where objects are on screen, how a
// click reaches them, and quitting. The runtime implements it; tests use a small fake.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/maths.h"

namespace hf {

// The object a click line names: a path from the scene root, or a component type.
struct ClickTarget {
  enum class By { path, type };
  By by = By::path;
  std::string name;
};

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  // The screen point (pixels, origin bottom left) where the front-most camera sees the
  // centre of the target's collider, or the middle of its rectangle for a widget on a canvas:
  // the object at the path, or the first active object carrying a component of the type.
  // Empty when there is no such object.
  virtual std::optional<Vec2> screen_point_of(const ClickTarget& target) = 0;

  // How a click reaches its object. Every click is a real press of mouse button 0 at the
  // target's screen point and its release a frame later. With `by_picking` that is all: the
  // pointer ray finds the object. With `direct` (for a target no camera shows, such as a
  // bare object in a test scene) the player also hands the press and the release straight
  // to the target.
  enum class ClickDelivery { by_picking, direct };
  virtual ClickDelivery click_delivery(const ClickTarget& target) const = 0;
  virtual void deliver_click(const ClickTarget& target, bool pressed) = 0;

  virtual void request_quit() = 0;
};

}  // namespace hf

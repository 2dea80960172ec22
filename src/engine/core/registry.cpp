/*
 * Holds the component types by scene name and by C++ type, creates components from them and calls
 * their operations by name. Types are added from static initialisers, and lookups hand out
 * pointers into the registry, which owns the descriptions and has no way to remove one. The invoke
 * functions share one path that finds the operation, lets it check its arguments and marks the
 * component used on success. Transform is registered here by hand.
 */
#include "engine/core/registry.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace hf {

// With a low of 0 that is open and a high of 5, a value of 0 gives "0 is out of range (it must be
// above 0 and at most 5)". NaN fails the comparisons and is reported as well.
std::string FieldRange::problem(double v) const {
  if ((low_open ? v > low : v >= low) && v <= high) return {};
  std::string must;
  if (low_open || std::isfinite(low)) must = fmt::format("{} {:g}", low_open ? "above" : "at least", low);
  if (std::isfinite(high)) must += fmt::format("{}at most {:g}", must.empty() ? "" : " and ", high);
  return fmt::format("{:g} is out of range (it must be {})", v, must);
}

const FieldInfo* TypeInfo::field(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OpInfo* TypeInfo::op(std::string_view n) const {
  for (auto& o : ops)
    if (o.name == n) return &o;
  return nullptr;
}

// Components must be made through here and not by calling make directly, since only this links
// them to their type. Without that link, messages and operations by name skip the component.
std::unique_ptr<Component> TypeInfo::create() const {
  std::unique_ptr<Component> c = make();
  c->type_ = this;
  c->class_tag_ = class_tag;
  c->frame_hooks_ = frame_hooks;
  return c;
}

Registry& Registry::instance() {
  // Built on first use, so registrations in other source files work whatever order their static
  // initialisers run in.
  static Registry r;
  return r;
}

void Registry::add(std::unique_ptr<TypeInfo> info) {
  if (by_name_.count(info->name)) {
    log_error("component type '{}' is registered twice", info->name);
    return;
  }
  // Taken before info is moved into the map. The pointer stays good because moving a unique_ptr
  // does not move the object it owns.
  const TypeInfo* p = info.get();
  by_type_.emplace(p->type, p);  // the first name of a family answers for its C++ type
  by_name_.emplace(p->name, std::move(info));
}

const TypeInfo* Registry::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::find(std::type_index type) const {
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}

// Sorted by name, as the map is ordered. A family class appears once for each of its names.
std::vector<const TypeInfo*> Registry::all() const {
  std::vector<const TypeInfo*> out;
  for (auto& [n, t] : by_name_) out.push_back(t.get());
  return out;
}

bool invoke_operation_with(Component& target, std::string_view op, std::span<const Value> args) {
  const TypeInfo* t = target.type_info();
  if (!t) return false;
  const OpInfo* o = t->op(op);
  if (!o) return false;
  // The operation reads all its arguments before calling the method, so a mismatch leaves the
  // component untouched and is only logged here.
  if (!o->call(target, args)) {
    std::string given;
    for (auto& a : args) given += (given.empty() ? "" : ", ") + a.describe();
    log_warning("'{}' on '{}': argument{} {} {} not fit", op, target.name(),
                args.size() > 1 ? "s" : "", given.empty() ? "(none)" : given,
                args.size() > 1 ? "do" : "does");
    return false;
  }
  // Only a call that went through counts as use; an unknown name or unfit arguments do not.
  target.mark_used();
  return true;
}

bool invoke_operation(Component& target, std::string_view op, const Value& arg) {
  return invoke_operation_with(target, op,
                               arg.empty() ? std::span<const Value>{} : std::span<const Value>(&arg, 1));
}

bool invoke_operation(Component& target, std::string_view op, const Value& first,
                      const Value& second) {
  const Value args[] = {first, second};
  return invoke_operation_with(target, op, args);
}

// Every object has a transform; it is registered so that copies and the inspector know it.
struct TransformFields {};
// Filled in by hand instead of through make_type_info, because its single field stands for
// position, rotation and scale together and is copied through the setters. Its reader does
// nothing, so loading this field from a file changes nothing, and its locate returns null because
// it holds no reference slots.
static const bool transform_registered = [] {
  auto info = std::make_unique<TypeInfo>();
  info->name = "Transform";
  info->type = typeid(Transform);
  info->class_tag = &class_tag<Transform>;
  info->make = [] { return std::unique_ptr<Component>(new Transform()); };
  info->frame_hooks = frame_hooks_of<Transform>();
  info->overridden_hooks = usage_hooks_of<Transform>();  // none: physics reports pass it by
  info->fields.push_back(FieldInfo{
      "local",
      [](Component&, const YAML::Node&, LoadContext&) {},
      [](const Component& s, Component& d, const CloneMap&) {
        auto& a = static_cast<const Transform&>(s);
        auto& b = static_cast<Transform&>(d);
        b.set_local_position(a.local_position());
        b.set_local_rotation(a.local_rotation());
        b.set_local_scale(a.local_scale());
      },
      [](const Component& c) {
        auto& t = static_cast<const Transform&>(c);
        // Rotation is shown as Euler angles in degrees, while the copy above passes the rotation
        // itself and avoids a round trip through angles.
        Vec3 p = t.local_position(), e = t.local_euler_angles(), s = t.local_scale();
        return fmt::format("pos ({:.2f}, {:.2f}, {:.2f}) rot ({:.1f}, {:.1f}, {:.1f}) scale ({:.2f}, {:.2f}, {:.2f})",
                           p.x, p.y, p.z, e.x, e.y, e.z, s.x, s.y, s.z);
      },
      [](Component&, SlotPath) -> void* { return nullptr; }});
  Registry::instance().add(std::move(info));
  return true;
}();

}  // namespace hf

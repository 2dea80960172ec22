#pragma once
// Telling the components of a collider what happened to it (a volume entered, stayed in or
// left, a collision): those of its object and, when a rigid body on another object carries it,
// those of the body's object. Only components whose class overrides the hook are held, and
// they are held by handle for the call, so one destroyed by an earlier hook is skipped.
//
// A volume stays round a body every physics step, so the lists are kept and reused rather
// than built per call: one per depth, since a hook may set off another report before it
// returns (a collider destroyed in it tells the other side of its pairs at once), and that
// report takes the next list instead of the one being walked. Once they have grown, telling
// allocates nothing.
#include <cstddef>
#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/hook_usage.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace hf {

class HookListeners {
 public:
  template <class F>
  void tell(const Collider& c, UsageHook hook, F&& call) {
    tell_carried(c, c.attached_rigidbody(), hook, call);
  }
  // The same when the caller knows the rigid body carrying `c` (null: none).
  template <class F>
  void tell_carried(const Collider& c, const Rigidbody* carrier, UsageHook hook, F&& call) {
    const GameObject* body = carrier && &carrier->object() != &c.object() ? &carrier->object() : nullptr;
    // Most reports reach nobody who listens: found out before any list is taken.
    if (!any_listens(c.object(), hook) && !(body && any_listens(*body, hook))) return;
    Lease lease(*this);
    std::vector<Ref<Component>>& listeners = lease.list;
    gather(c.object(), hook, listeners);
    if (body) gather(*body, hook, listeners);
    const char* name = kUsageHookNames[static_cast<int>(hook)].data();
    for (auto& r : listeners)
      if (Component* comp = r.get(); comp && comp->is_active_and_enabled())
        run_hook(*comp, name, [&] { call(*comp); });
  }

  // How deep reports are nested now (0 outside any), and how many lists have been made.
  std::size_t depth() const { return depth_; }
  std::size_t lists_made() const { return lists_.size(); }

 private:
  struct Lease {
    explicit Lease(HookListeners& owner) : owner(owner), list(owner.take()) {}
    ~Lease() { owner.give_back(); }
    HookListeners& owner;
    std::vector<Ref<Component>>& list;
  };
  static bool listens(const Component& comp, UsageHook hook) {
    const TypeInfo* type = comp.type_info();
    return !type || (type->overridden_hooks & usage_bit(hook));
  }
  static bool any_listens(const GameObject& o, UsageHook hook) {
    for (auto& comp : o.components())
      if (listens(*comp, hook)) return true;
    return false;
  }
  static void gather(const GameObject& o, UsageHook hook, std::vector<Ref<Component>>& out) {
    for (auto& comp : o.components())
      if (listens(*comp, hook)) out.emplace_back(comp.get());
  }
  std::vector<Ref<Component>>& take() {
    if (depth_ == lists_.size()) lists_.emplace_back();  // a deque keeps the lists in use where they are
    return lists_[depth_++];
  }
  void give_back() { lists_[--depth_].clear(); }

  std::deque<std::vector<Ref<Component>>> lists_;
  std::size_t depth_ = 0;
};

}  // namespace hf

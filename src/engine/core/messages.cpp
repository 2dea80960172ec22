/*
 * Delivers messages by looking up the name in the type description of each component on an object
 * and invoking it through the registry. Sending covers one object, while broadcasting walks the
 * tree below it, parent first. Both work on snapshots of weak handles, because a receiver may
 * change the components or children being walked. SetActive and Destroy are handled separately, as
 * they act on the object itself and not on a component.
 */
#include "engine/core/messages.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

namespace hf {

namespace {
// The span points at the caller's value and owns nothing, so that value must outlive the call.
std::span<const Value> one(const Value& arg) {
  return arg.empty() ? std::span<const Value>{} : std::span<const Value>(&arg, 1);
}

bool deliver(GameObject& target, std::string_view name, std::span<const Value> args) {
  if (!target.active_in_hierarchy()) return false;
  bool received = false;
  // A receiver may add components; walk a snapshot.
  std::vector<Ref<Component>> comps;
  for (auto& c : target.components()) comps.emplace_back(c.get());
  for (auto& r : comps) {
    // An earlier receiver may have destroyed this component, in which case its handle now reads as
    // null.
    Component* c = r.get();
    if (!c || !c->type_info() || !c->type_info()->op(name)) continue;
    // Set before the call, so a component that has the operation but rejects the arguments still
    // counts as a receiver. The registry warns about the arguments, and no missing-receiver error
    // follows.
    received = true;
    invoke_operation_with(*c, name, args);
  }
  return received;
}

void broadcast_into(GameObject& o, std::string_view name, const Value& arg, bool& received) {
  received |= deliver(o, name, one(arg));
  // Collected after the parent has handled the message, so children it added while doing so are
  // reached too.
  std::vector<Ref<GameObject>> kids;
  for (auto& ch : o.children()) kids.emplace_back(ch.get());
  for (auto& k : kids)
    if (k) broadcast_into(*k, name, arg, received);
}

bool send(GameObject& target, std::string_view name, std::span<const Value> args,
          Receiver receiver) {
  if (name.empty()) return false;
  bool received = deliver(target, name, args);
  if (!received && receiver == Receiver::required)
    log_error("message '{}' to '{}' has no receiver", name, target.name());
  return received;
}
}  // namespace

bool send_message(GameObject& target, std::string_view name, const Value& arg,
                  Receiver receiver) {
  return send(target, name, one(arg), receiver);
}

bool send_message(GameObject& target, std::string_view name, const Value& first,
                  const Value& second, Receiver receiver) {
  const Value args[] = {first, second};
  return send(target, name, args, receiver);
}

bool broadcast_message(GameObject& target, std::string_view name, const Value& arg,
                       Receiver receiver) {
  if (name.empty()) return false;
  bool received = false;
  broadcast_into(target, name, arg, received);
  // Checked once for the whole tree, so a single receiver anywhere below is enough to satisfy
  // Receiver::required.
  if (!received && receiver == Receiver::required)
    log_error("message '{}' to '{}' has no receiver", name, target.name());
  return received;
}

bool has_object_operation(std::string_view op) { return op == "SetActive" || op == "Destroy"; }

// Returns false both for an unknown name and for a SetActive argument that is not a bool;
// has_object_operation tells the two apart. Without an argument, SetActive switches the object on.
bool invoke_object_operation(GameObject& target, std::string_view op, const Value& arg) {
  if (op == "SetActive") {
    bool on = true;
    if (!arg.empty() && !arg.get(on)) {
      log_warning("SetActive on '{}': argument {} is not true or false", target.name(),
                  arg.describe());
      return false;
    }
    target.set_active(on);
    return true;
  }
  if (op == "Destroy") {
    Engine::current().destroy(target);
    return true;
  }
  return false;
}

}  // namespace hf

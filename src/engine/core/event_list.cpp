/*
 * Turns lists of calls written in YAML into PersistentCall records, and later runs them against
 * live objects. Reading fills in the operation and its arguments at once but defers the target;
 * when that is found, a callback stores it in the record and checks that it offers the operation
 * for those arguments. Running repeats the same choice between object operations and components,
 * so the check and the run must change together. Copying and printing work on the same records.
 */
#include "engine/core/event_list.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/messages.h"

namespace hf {

void invoke_persistent_call(const PersistentCall& call, const Value& event_arg) {
  GameObject* o = call.object.get();
  if (!o) return;  // the target is gone: nothing to call
  std::span<const Value> args = call.args;
  // The event's value replaces the stored arguments. An empty one becomes zero arguments, not one
  // empty argument. The span only borrows `event_arg`, so it must not outlive this call.
  if (call.pass_event_argument)
    args = event_arg.empty() ? std::span<const Value>{} : std::span<const Value>(&event_arg, 1);
  if (call.component_type.empty()) {
    // With no component type named, an object operation wins over component operations of the same
    // name.
    if (has_object_operation(call.op)) {
      if (args.size() > 1)
        log_warning("'{}' on '{}' takes one argument at most", call.op, o->name());
      else
        invoke_object_operation(*o, call.op, args.empty() ? Value() : args[0]);
      return;
    }
    // The call goes to every component that has the operation. The loop runs over a list of
    // references, not the live list, because an operation may add or remove components; one that
    // is gone by its turn is skipped.
    std::vector<Ref<Component>> comps;
    for (auto& c : o->components()) comps.emplace_back(c.get());
    for (auto& r : comps)
      if (Component* c = r.get(); c && c->type_info() && c->type_info()->op(call.op))
        invoke_operation_with(*c, call.op, args);
    return;
  }
  for (auto& c : o->components())
    if (c->type_name() == call.component_type) {
      // Only the first component of the type is called, and returning at once means the loop never
      // resumes on a list the operation may have changed.
      invoke_operation_with(*c, call.op, args);
      return;
    }
}

namespace codec {

Value read_value(const YAML::Node& n, const ValueErrorSink& error) {
  // Three items that are not all numbers fall through to the error below.
  if (n.IsSequence() && n.size() == 3) {
    float f[3];
    if (read_floats(n, f, 3, 3)) return Value(Vec3{f[0], f[1], f[2]});
  }
  if (n.IsNull()) return {};
  if (!n.IsScalar()) {
    error(n, "expected an argument: true or false, a number, text or a vector [x, y, z]");
    return {};
  }
  bool b;
  int i;
  double d;
  // The narrowest type is tried first: 3 becomes an int, though it would also read as a double. A
  // quoted scalar carries the tag "!", so "3" in quotes stays text.
  if (n.Tag() != "!" && read_scalar(n, b)) return Value(b);
  if (n.Tag() != "!" && read_scalar(n, i)) return Value(i);
  if (n.Tag() != "!" && read_scalar(n, d)) return Value(d);
  return Value(n.Scalar());
}

namespace {
Value read_argument(const YAML::Node& n, LoadContext& ctx) {
  return read_value(n, [&ctx](const YAML::Node& at, const std::string& m) { ctx.error(at, m); });
}

std::string show_arguments(std::span<const Value> args) {
  if (args.empty()) return "no argument";
  std::string out;
  for (auto& a : args) out += (out.empty() ? "" : ", ") + a.describe();
  return out;
}

std::string show_parameters(const OpInfo& op) {
  if (op.parameters.empty()) return "no argument";
  std::string out;
  for (auto& p : op.parameters) out += (out.empty() ? "" : " and ") + p;
  return out;
}

// "" when `o` offers the call's operation to these arguments; else what is wrong.
std::string check_call(GameObject& o, const PersistentCall& call, std::span<const Value> args,
                       const std::string& where) {
  std::string target = where + (call.component_type.empty() ? "" : "#" + call.component_type);
  if (call.component_type.empty() && has_object_operation(call.op))
    return args.size() > 1 ? fmt::format("'{}' takes one argument at most", call.op) : "";
  const OpInfo* offered = nullptr;
  for (auto& c : o.components()) {
    if (!call.component_type.empty() && c->type_name() != call.component_type) continue;
    const OpInfo* op = c->type_info() ? c->type_info()->op(call.op) : nullptr;
    if (!op) continue;
    // One component that rejects the arguments fails the whole check, even if another accepts
    // them, since a call without a type reaches them all.
    if (!op->fits(args))
      return fmt::format("{} on '{}' takes {}, given {}", call.op, target, show_parameters(*op),
                         show_arguments(args));
    offered = op;
  }
  return offered ? "" : fmt::format("'{}' has no operation '{}'", target, call.op);
}
}  // namespace

void read_persistent_calls(const YAML::Node& n, std::vector<PersistentCall>& calls,
                           const Value& event_kind, LoadContext& ctx) {
  calls.clear();
  if (n.IsNull()) return;
  if (!n.IsSequence()) {
    ctx.error(n, "expected a list of calls ({target, call, arg})");
    return;
  }
  // Sized up front so that record i matches list item i; a malformed item keeps a default record.
  calls.resize(n.size());
  for (size_t i = 0; i < n.size(); ++i) {
    const YAML::Node item = n[i];
    PersistentCall& call = calls[i];
    if (!item.IsMap() || !item["target"] || !item["call"]) {
      ctx.error(item, "a call needs 'target' and 'call'");
      continue;
    }
    KeySet seen;
    int argument_keys = 0;
    for (auto it = item.begin(); it != item.end(); ++it) {
      std::string key = codec::node_text(it->first);
      if (!seen.first_time(it->first, key, ctx)) continue;
      if (key == "arg" || key == "args" || key == "pass") ++argument_keys;
      else if (key != "target" && key != "call")
        ctx.error(it->first, fmt::format("unknown key '{}' in a call", key));
    }
    if (argument_keys > 1) ctx.error(item, "a call takes one of 'arg', 'args' and 'pass'");
    auto [path, type] = split_reference(node_text(item["target"]));
    call.component_type = type;
    call.op = node_text(item["call"]);
    // An `arg` that is null leaves the list empty, so the operation gets no argument.
    if (auto a = item["arg"]; a && !a.IsNull()) call.args = {read_argument(a, ctx)};
    if (auto a = item["args"]) {
      if (!a.IsSequence() || a.size() != 2)
        ctx.error(a, "args: expected two values [first, second] (one is written 'arg')");
      else
        call.args = {read_argument(a[0], ctx), read_argument(a[1], ctx)};
    }
    if (auto p = item["pass"]; p && !read_scalar(p, call.pass_event_argument))
      ctx.error(p, "pass: expected true or false");
    LoadContext::Step step(ctx, i);
    // The callback runs later, so it captures copies of the path and event kind, and works on the
    // record it is handed, not on `call`.
    ctx.defer<PersistentCall>(item["target"], path, [where = path, passed = event_kind](GameObject& o, PersistentCall& out) {
      out.object = Ref<GameObject>(&o);
      std::span<const Value> args = out.args;
      if (out.pass_event_argument)
        args = passed.empty() ? std::span<const Value>{} : std::span<const Value>(&passed, 1);
      return check_call(o, out, args, where);
    });
  }
}

void copy_persistent_calls(const std::vector<PersistentCall>& s, std::vector<PersistentCall>& d,
                           const CloneMap& m) {
  d = s;
  // After the plain copy the targets are still those of the source, so each goes through the clone
  // map.
  for (auto& c : d) c.object = Ref<GameObject>(m.remap(c.object.get()));
}

std::string show_persistent_calls(const std::vector<PersistentCall>& calls) {
  std::string out = "[";
  for (size_t i = 0; i < calls.size(); ++i) {
    std::string args;
    for (auto& a : calls[i].args) args += (args.empty() ? "" : ", ") + a.describe();
    // Type Lever, operation pull and a passed event value print as "#Lever.pull(event)" after the
    // object.
    out += fmt::format("{}{}{}{}.{}({})", i ? ", " : "", show_object(calls[i].object.get()),
                       calls[i].component_type.empty() ? "" : "#", calls[i].component_type,
                       calls[i].op, calls[i].pass_event_argument ? "event" : args);
  }
  return out + "]";
}

}  // namespace codec
}  // namespace hf

#include "engine/core/event_list.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/messages.h"

namespace hf {

void invoke_persistent_call(const PersistentCall& call, const Value& event_arg) {
  GameObject* o = call.object.get();
  if (!o) return;  // the target is gone: nothing to call
  const Value& arg = call.pass_event_argument ? event_arg : call.arg;
  if (call.component_type.empty()) {
    if (has_object_operation(call.op)) {
      invoke_object_operation(*o, call.op, arg);
      return;
    }
    std::vector<Ref<Component>> comps;
    for (auto& c : o->components()) comps.emplace_back(c.get());
    for (auto& r : comps)
      if (Component* c = r.get(); c && c->type_info() && c->type_info()->op(call.op))
        invoke_operation(*c, call.op, arg);
    return;
  }
  for (auto& c : o->components())
    if (c->type_name() == call.component_type) {
      invoke_operation(*c, call.op, arg);
      return;
    }
}

namespace codec {

Value read_value(const YAML::Node& n) {
  if (n.IsSequence() && n.size() == 3) {
    float f[3];
    if (read_floats(n, f, 3, 3)) return Value(Vec3{f[0], f[1], f[2]});
  }
  if (!n.IsScalar()) return {};
  bool b;
  int i;
  double d;
  if (n.Tag() != "!" && read_scalar(n, b)) return Value(b);
  if (n.Tag() != "!" && read_scalar(n, i)) return Value(i);
  if (n.Tag() != "!" && read_scalar(n, d)) return Value(d);
  return Value(n.Scalar());
}

namespace {
bool object_offers(GameObject& o, const std::string& type, const std::string& op) {
  if (type.empty() && has_object_operation(op)) return true;
  for (auto& c : o.components()) {
    if (!type.empty() && c->type_name() != type) continue;
    if (c->type_info() && c->type_info()->op(op)) return true;
  }
  return false;
}
}  // namespace

void read_persistent_calls(const YAML::Node& n, std::vector<PersistentCall>& calls,
                           LoadContext& ctx) {
  calls.clear();
  if (n.IsNull()) return;
  if (!n.IsSequence()) {
    ctx.error(n, "expected a list of calls ({target, call, arg})");
    return;
  }
  calls.resize(n.size());
  for (size_t i = 0; i < n.size(); ++i) {
    const YAML::Node item = n[i];
    PersistentCall& call = calls[i];
    if (!item.IsMap() || !item["target"] || !item["call"]) {
      ctx.error(item, "a call needs 'target' and 'call'");
      continue;
    }
    for (auto it = item.begin(); it != item.end(); ++it) {
      std::string key = it->first.as<std::string>();
      if (key != "target" && key != "call" && key != "arg" && key != "pass")
        ctx.error(it->first, fmt::format("unknown key '{}' in a call", key));
    }
    auto [path, type] = split_reference(node_text(item["target"]));
    call.component_type = type;
    call.op = node_text(item["call"]);
    if (item["arg"]) call.arg = read_value(item["arg"]);
    if (item["pass"]) read_scalar(item["pass"], call.pass_event_argument);
    PersistentCall* out = &call;
    YAML::Node at = item;
    LoadContext* c = &ctx;
    std::string where = path;
    ctx.defer_reference(item["target"], path, [out, at, c, where](GameObject& o) {
      out->object = Ref<GameObject>(&o);
      if (!object_offers(o, out->component_type, out->op))
        c->error(at, fmt::format("'{}{}{}' has no operation '{}'", where,
                                 out->component_type.empty() ? "" : "#", out->component_type,
                                 out->op));
    });
  }
}

void copy_persistent_calls(const std::vector<PersistentCall>& s, std::vector<PersistentCall>& d,
                           const CloneMap& m) {
  d = s;
  for (auto& c : d) c.object = Ref<GameObject>(m.remap(c.object.get()));
}

std::string show_persistent_calls(const std::vector<PersistentCall>& calls) {
  std::string out = "[";
  for (size_t i = 0; i < calls.size(); ++i)
    out += fmt::format("{}{}{}{}.{}({})", i ? ", " : "", show_object(calls[i].object.get()),
                       calls[i].component_type.empty() ? "" : "#", calls[i].component_type,
                       calls[i].op, calls[i].arg.describe());
  return out + "]";
}

}  // namespace codec
}  // namespace hf

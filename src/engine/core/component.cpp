/*
 * Ties a component to its object, its scene and the running engine. Switching it on or off stores
 * the flag first, and goes on to the engine only while the object is active in a live scene.
 * Sequences and delayed calls go to the engine's scheduler with this component as their owner. A
 * hook that throws switches its component off by the same route.
 */
#include "engine/core/component.h"

#include "engine/core/component_index.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace hf {

Component::~Component() {
  if (listed_in_) listed_in_->forget(*this);
}

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name(); }

const std::string& Component::type_name() const {
  static const std::string unregistered = "(unregistered component)";
  return type_ ? type_->name : unregistered;
}

std::uint32_t Component::counted_hooks() const {
  return type_ ? type_->usage_hooks : kEveryUsageHook;
}

bool Component::is_active_and_enabled() const {
  return enabled_ && live_ && !destroying_ && object_->active_in_hierarchy();
}

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!object_) return;
  Scene* s = object_->scene();
  // Only the flag changes here; activate_component reads it when the object becomes active.
  if (!s || !s->live() || !object_->active_in_hierarchy()) return;
  if (enabled)
    Engine::current().enable_component(*this);
  else
    Engine::current().disable_component(*this);
}

void report_hook_failure(Component& c, const char* hook) {
  std::string what = "an exception that is not a std::exception";
  try {
    // Throws the exception being handled once more, to sort it by type; outside a catch this would
    // end the program.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  if (!c.failed_) {
    c.failed_ = true;
    log_error("{} of {} on '{}' failed: {}; the component is switched off", hook, c.type_name(),
              c.object().path(), what);
  }
  // If on_disable is what threw, this doesn't loop: enabled_ is already false, or
  // disable_component finds live_ cleared.
  c.set_enabled(false);
}

SequenceHandle Component::start_sequence(Sequence sequence) {
  return start_sequence(std::string(), std::move(sequence));
}

SequenceHandle Component::start_sequence(std::string name, Sequence sequence) {
  Scene* s = object_->scene();
  if (!s || !s->live() || !object_->active_in_hierarchy() || object_->going()) {
    log_warning("'{}' on inactive '{}' cannot start a sequence", type_name(), object_->name());
    return {};
  }
  return Engine::current().scheduler().start(*this, std::move(name), std::move(sequence));
}

void Component::stop_sequence(SequenceHandle handle) {
  Engine::current().scheduler().stop(handle);
}

void Component::stop_sequences(std::string_view name) {
  Engine::current().scheduler().stop_named(*this, name);
}

void Component::stop_all_sequences() { Engine::current().scheduler().stop_all(*this); }

void Component::call_later(std::string op, double seconds) {
  const Time& t = Engine::current().time();
  // The due time is absolute: asked at 12.0 with 1.5 seconds, it is 13.5.
  Engine::current().scheduler().call_later(*this, std::move(op), t.now + seconds, t.frame);
}

}  // namespace hf

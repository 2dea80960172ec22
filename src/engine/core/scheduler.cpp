#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/frame_profile.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

namespace hf {

namespace {
const FrameCounter sequences_resumed("sequences_resumed");
}

// ---- Sequence ----

Sequence& Sequence::operator=(Sequence&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

void Sequence::promise_type::unhandled_exception() {
  std::string who = record && record->owner_life->target ? record->owner->name() : "?";
  try {
    throw;
  } catch (const std::exception& e) {
    log_error("sequence of '{}' failed: {}", who, e.what());
  } catch (...) {
    log_error("sequence of '{}' failed", who);
  }
}

void WaitAwaiter::await_suspend(Sequence::Handle h) const {
  const Time& t = Engine::current().time();
  Wake w;
  w.kind = kind;
  w.frame = t.frame;
  w.at = t.now + seconds;
  detail::suspend_on(h, std::move(w));
}

namespace detail {
void suspend_on(Sequence::Handle h, Wake wake) {
  if (SequenceRecord* r = h.promise().record) r->wake = std::move(wake);
}
void suspend_on_child(Sequence::Handle h, Sequence child) {
  Engine::current().scheduler().suspend_current_on_child(h, std::move(child));
}
}  // namespace detail

// ---- Scheduler ----

Scheduler::~Scheduler() {
  for (auto& r : records_)
    if (r->handle) r->handle.destroy();
}

SequenceHandle Scheduler::start(Component& owner, std::string name, Sequence sequence,
                                std::uint64_t parent) {
  Sequence::Handle h = sequence.release();
  if (!h) return {};
  auto rec = std::make_unique<SequenceRecord>();
  rec->id = next_id_++;
  rec->owner = &owner;
  rec->owner_life = owner.life();
  rec->name = std::move(name);
  rec->handle = h;
  rec->parent = parent;
  h.promise().record = rec.get();
  SequenceRecord& r = *rec;
  std::uint64_t id = r.id;
  records_.push_back(std::move(rec));
  resume(r);  // up to the first wait, now; r may be gone afterwards
  return {id};
}

void Scheduler::resume(SequenceRecord& r) {
  sequences_resumed.add();
  if (r.owner_life->target) r.owner->mark_used();
  SequenceRecord* outer = current_;
  current_ = &r;
  r.running = true;
  r.wake = {};
  ++depth_;
  r.handle.resume();
  --depth_;
  r.running = false;
  current_ = outer;
  if (r.handle.done() && !r.done) finish(r);
  if (depth_ == 0) collect();
}

void Scheduler::finish(SequenceRecord& r) {
  r.done = true;
  if (r.parent) {
    if (SequenceRecord* p = find(r.parent); p && !p->stopped && !p->done &&
                                              p->wake.kind == Wake::Kind::child &&
                                              p->wake.child == r.id) {
      // The parent carries on at the next frame's sequence pass.
      p->wake.kind = Wake::Kind::next_frame;
      p->wake.frame = Engine::current().time().frame;
    }
  }
}

void Scheduler::suspend_current_on_child(Sequence::Handle parent_handle, Sequence child) {
  SequenceRecord* parent = parent_handle.promise().record;
  if (!parent) return;
  SequenceHandle c = start(*parent->owner, parent->name, std::move(child), parent->id);
  SequenceRecord* cr = find(c.id);
  if (!cr || cr->done) {
    // Finished synchronously: the parent resumes next frame.
    parent->wake.kind = Wake::Kind::next_frame;
    parent->wake.frame = Engine::current().time().frame;
  } else {
    parent->wake.kind = Wake::Kind::child;
    parent->wake.child = c.id;
  }
}

SequenceRecord* Scheduler::find(std::uint64_t id) const {
  for (auto& r : records_)
    if (r->id == id) return r.get();
  return nullptr;
}

void Scheduler::stop_record(SequenceRecord& r) {
  if (r.stopped || r.done) return;
  r.stopped = true;
  // Children of a stopped sequence stop with it.
  for (auto& c : records_)
    if (c->parent == r.id) stop_record(*c);
}

void Scheduler::stop(SequenceHandle handle) {
  if (SequenceRecord* r = find(handle.id)) stop_record(*r);
  if (depth_ == 0) collect();
}

void Scheduler::stop_named(const Component& owner, std::string_view name) {
  for (auto& r : records_)
    if (r->owner == &owner && r->name == name && r->parent == 0) stop_record(*r);
  if (depth_ == 0) collect();
}

void Scheduler::stop_all(const Component& owner) {
  for (auto& r : records_)
    if (r->owner == &owner) stop_record(*r);
  if (depth_ == 0) collect();
}

void Scheduler::stop_all(const std::unordered_set<const Component*>& owners) {
  for (auto& r : records_)
    if (owners.count(r->owner)) stop_record(*r);
  if (depth_ == 0) collect();
}

void Scheduler::stop_everything() {
  for (auto& r : records_) stop_record(*r);
  if (depth_ == 0) collect();
}

bool Scheduler::is_running(SequenceHandle handle) const {
  SequenceRecord* r = find(handle.id);
  return r && !r->stopped && !r->done;
}

int Scheduler::count_running(const Component& owner) const {
  int n = 0;
  for (auto& r : records_) n += r->owner == &owner && !r->stopped && !r->done;
  return n;
}

void Scheduler::collect() {
  auto dead = [](const std::unique_ptr<SequenceRecord>& r) {
    return !r->running && (r->stopped || r->done);
  };
  for (auto& r : records_)
    if (dead(r) && r->handle) {
      r->handle.destroy();
      r->handle = nullptr;
    }
  records_.erase(std::remove_if(records_.begin(), records_.end(), dead), records_.end());
}

void Scheduler::resume_due(long frame, double now) {
  constexpr double slack = 1e-9;  // fixed frame times add up exactly, real ones nearly
  ++depth_;
  for (size_t i = 0; i < records_.size(); ++i) {
    SequenceRecord& r = *records_[i];
    if (r.running || r.stopped || r.done) continue;
    if (!owner_alive(r)) {
      stop_record(r);
      continue;
    }
    const Wake& w = r.wake;
    bool due = false;
    switch (w.kind) {
      case Wake::Kind::time: due = frame > w.frame && now + slack >= w.at; break;
      case Wake::Kind::next_frame: due = frame > w.frame; break;
      case Wake::Kind::load: due = !w.load || w.load->done || w.load->cancelled; break;
      case Wake::Kind::none:
      case Wake::Kind::end_of_frame:
      case Wake::Kind::child: break;
    }
    if (due) resume(r);
  }
  --depth_;
  collect();
}

void Scheduler::resume_end_of_frame(long) {
  ++depth_;
  for (size_t i = 0; i < records_.size(); ++i) {
    SequenceRecord& r = *records_[i];
    if (r.running || r.stopped || r.done || r.wake.kind != Wake::Kind::end_of_frame) continue;
    if (!owner_alive(r)) {
      stop_record(r);
      continue;
    }
    resume(r);
  }
  --depth_;
  collect();
}

void Scheduler::call_later(Component& owner, std::string op, double at, long frame) {
  calls_.push_back({&owner, owner.life(), std::move(op), at, frame});
}

void Scheduler::fire_due_calls(long frame, double now) {
  // Calls added while firing wait for a later frame.
  std::vector<DelayedCall> due;
  auto is_due = [&](const DelayedCall& c) {
    return c.owner_life->target && frame > c.frame && now + 1e-9 >= c.at;
  };
  for (auto& c : calls_)
    if (is_due(c)) due.push_back(c);
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                              [&](const DelayedCall& c) {
                                return is_due(c) || !c.owner_life->target;
                              }),
               calls_.end());
  for (auto& c : due) {
    if (!c.owner_life->target) continue;
    // An operation that wants an argument warns inside invoke_operation; only a missing one
    // is reported here.
    const TypeInfo* type = c.owner->type_info();
    if (!type || !type->op(c.op))
      log_warning("delayed call: '{}' has no operation '{}'", c.owner->type_name(), c.op);
    else
      invoke_operation(*c.owner, c.op, Value{});
  }
}

void Scheduler::drop_calls(const Component& owner) {
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                              [&](const DelayedCall& c) { return c.owner == &owner; }),
               calls_.end());
}

void Scheduler::drop_calls(const std::unordered_set<const Component*>& owners) {
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                              [&](const DelayedCall& c) { return owners.count(c.owner) > 0; }),
               calls_.end());
}

}  // namespace hf

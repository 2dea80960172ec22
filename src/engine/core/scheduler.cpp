/*
 * Runs coroutines owned by components, and delayed calls of those components' operations. A
 * sequence runs at once to its first wait, which leaves a Wake in its record; queue() files that
 * by kind, and the frame passes move waits still valid into candidates_ for run_pass to resume.
 * Stopping or finishing only marks a record and lists its id in ended_. collect() later destroys
 * the coroutine and erases the record, so code still on the stack keeps valid references. Delayed
 * calls have tables of their own and share none of this.
 */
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
  // Without this check, assigning a sequence to itself would destroy its coroutine and then drop
  // the handle.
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
  // The owner may have died before its coroutine failed, so its name is read only while its life
  // still has a target.
  std::string who = record && record->owner_life->target ? record->owner->name() : "?";
  try {
    // Rethrowing recovers the exception's type. Returning normally afterwards takes the coroutine
    // to its final suspend point, so resume() finishes it like one that returned.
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
  // Only stored here: the coroutine is still inside resume(), which queues the wake once control
  // comes back to it.
  if (SequenceRecord* r = h.promise().record) r->wake = std::move(wake);
}
void suspend_on_child(Sequence::Handle h, Sequence child) {
  Engine::current().scheduler().suspend_current_on_child(h, std::move(child));
}
}  // namespace detail

// ---- Scheduler ----

Scheduler::~Scheduler() {
  for (auto& [id, r] : records_)
    if (r.handle) r.handle.destroy();
}

SequenceHandle Scheduler::start(Component& owner, std::string name, Sequence sequence,
                                std::uint64_t parent) {
  // From here the scheduler owns the coroutine. An empty sequence uses up no id and gives a
  // default handle.
  Sequence::Handle h = sequence.release();
  if (!h) return {};
  std::uint64_t id = next_id_++;
  // The promise and the owner's list keep plain pointers to this record, so it must stay in place
  // until forget() erases it.
  SequenceRecord& r = records_.try_emplace(id).first->second;
  r.id = id;
  r.owner = &owner;
  r.owner_life = owner.life();
  r.name = std::move(name);
  r.handle = h;
  r.parent = parent;
  h.promise().record = &r;
  // New records go in at the head of the owner's list; forget() recognises the head by its null
  // owner_prev.
  SequenceRecord*& first = by_owner_[&owner];
  r.owner_next = first;
  if (first) first->owner_prev = &r;
  first = &r;
  if (SequenceRecord* p = parent ? find(parent) : nullptr) p->children.push_back(id);
  resume(r);  // up to the first wait, now; r may be gone afterwards
  return {id};
}

void Scheduler::resume(SequenceRecord& r) {
  sequences_resumed.add();
  if (r.owner_life->target) r.owner->mark_used();
  // Resumes nest when a running sequence starts another, so the outer one is put back afterwards.
  SequenceRecord* outer = current_;
  current_ = &r;
  r.running = true;
  r.wake = {};
  // Outdates the entries queued for earlier waits: one queued at count 3 is ignored by waiting()
  // once the count is 4.
  ++r.resumes;
  ++depth_;
  r.handle.resume();
  --depth_;
  r.running = false;
  current_ = outer;
  if (r.handle.done() && !r.done)
    finish(r);
  else if (!r.stopped && !r.done)
    queue(r);
  // Only the outermost resume sweeps. Inside a pass depth_ is already above zero, so run_pass
  // sweeps at its end.
  if (depth_ == 0) collect();
}

void Scheduler::queue(SequenceRecord& r) {
  QueuedWait w{r.id, r.resumes};
  // A sequence started during a pass, after the one being resumed, is still visited by it
  // if what it waits for is that pass's to check.
  bool later_in_pass = r.id > visiting_;
  switch (r.wake.kind) {
    case Wake::Kind::time:
      timed_.push_back({r.wake.at, w});
      std::push_heap(timed_.begin(), timed_.end(), std::greater<>());
      break;
    case Wake::Kind::next_frame: next_frame_.push_back(w); break;
    // While the end-of-frame pass visits id 5, a new sequence 8 joins that pass; 5 itself, waiting
    // again, goes to the list for the next one.
    case Wake::Kind::end_of_frame:
      if (pass_ == Pass::end_of_frame && later_in_pass)
        candidates_.push(r.id);
      else
        end_of_frame_.push_back(w);
      break;
    case Wake::Kind::load:
      if (pass_ == Pass::due && later_in_pass)
        candidates_.push(r.id);
      else
        loads_.push_back(w);
      break;
    case Wake::Kind::none:
    // A parent waiting on a child sits in no queue; finish() of that child queues it.
    case Wake::Kind::child: break;
  }
}

void Scheduler::finish(SequenceRecord& r) {
  r.done = true;
  ended_.push_back(r.id);
  if (r.parent) {
    // The parent is woken only if it waits on this very child. One that finishes inside start()
    // comes before that wait is set, and suspend_current_on_child deals with it.
    if (SequenceRecord* p = find(r.parent); p && !p->stopped && !p->done &&
                                              p->wake.kind == Wake::Kind::child &&
                                              p->wake.child == r.id) {
      // The parent carries on at the next frame's sequence pass.
      p->wake.kind = Wake::Kind::next_frame;
      p->wake.frame = Engine::current().time().frame;
      // A running parent is queued by resume() when it suspends; doing it here too would enter the
      // wait twice.
      if (!p->running) queue(*p);
    }
  }
}

void Scheduler::suspend_current_on_child(Sequence::Handle parent_handle, Sequence child) {
  SequenceRecord* parent = parent_handle.promise().record;
  if (!parent) return;
  // The child takes its parent's owner and name, and runs to its first wait before this returns.
  // It is then looked up by id, since it may already have ended.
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
  auto it = records_.find(id);
  return it == records_.end() ? nullptr : const_cast<SequenceRecord*>(&it->second);
}

// A queued entry counts only while its sequence is still in the wait it was queued for; otherwise
// this gives nullptr and callers drop the entry.
SequenceRecord* Scheduler::waiting(const QueuedWait& w) const {
  SequenceRecord* r = find(w.id);
  return r && r->resumes == w.resumes && !r->running && !r->stopped && !r->done ? r : nullptr;
}

// Erases nothing, so a sequence may stop itself and callers may walk records_ or the children
// while stopping them.
void Scheduler::stop_record(SequenceRecord& r) {
  if (r.stopped || r.done) return;
  r.stopped = true;
  ended_.push_back(r.id);
  // Children of a stopped sequence stop with it.
  for (std::uint64_t id : r.children)
    if (SequenceRecord* c = find(id)) stop_record(*c);
}

void Scheduler::stop(SequenceHandle handle) {
  if (SequenceRecord* r = find(handle.id)) stop_record(*r);
  if (depth_ == 0) collect();
}

void Scheduler::stop_named(const Component& owner, std::string_view name) {
  each_of_owner(owner, [&](SequenceRecord& r) {
    // Children carry their parent's name, so only roots are matched; stop_record takes the
    // children along.
    if (r.name == name && r.parent == 0) stop_record(r);
  });
  if (depth_ == 0) collect();
}

void Scheduler::stop_all(const Component& owner) {
  each_of_owner(owner, [&](SequenceRecord& r) { stop_record(r); });
  if (depth_ == 0) collect();
}

void Scheduler::stop_all(const std::vector<const Component*>& owners) {
  for (const Component* owner : owners) each_of_owner(*owner, [&](SequenceRecord& r) { stop_record(r); });
  if (depth_ == 0) collect();
}

void Scheduler::stop_everything() {
  for (auto& [id, r] : records_) stop_record(r);
  if (depth_ == 0) collect();
}

// True for a sequence that is waiting as well as for one executing now.
bool Scheduler::is_running(SequenceHandle handle) const {
  SequenceRecord* r = find(handle.id);
  return r && !r->stopped && !r->done;
}

int Scheduler::count_running(const Component& owner) const {
  int n = 0;
  // Children count too: a sequence waiting on one unfinished child gives 2.
  each_of_owner(owner, [&](const SequenceRecord& r) { n += !r.stopped && !r.done; });
  return n;
}

// Sweeps the ended records, in the order they started. Ending a coroutine runs its locals'
// destructors, which may end others: they are swept in the same call.
void Scheduler::collect() {
  // Keeps depth_ above zero so that a stop() made by a local's destructor only adds to ended_,
  // instead of sweeping again and erasing the record in hand.
  ++depth_;
  std::vector<std::uint64_t> still_running;
  while (!ended_.empty()) {
    std::vector<std::uint64_t> batch;
    batch.swap(ended_);
    std::sort(batch.begin(), batch.end());
    for (std::uint64_t id : batch) {
      SequenceRecord* r = find(id);
      if (!r) continue;  // ended twice (stopped, then done)
      if (r->running) {
        still_running.push_back(id);
        continue;
      }
      if (r->handle) {
        r->handle.destroy();
        r->handle = nullptr;
      }
      forget(*r);
    }
  }
  // Put back only after the loop: returned to ended_ inside it, a running sequence would keep the
  // loop going forever.
  ended_ = std::move(still_running);
  --depth_;
  drop_stale_times();
}

// Stopped sequences leave their times in the queue until those come round: rebuilt when they
// outnumber the live ones, so a long wait that was stopped holds nothing for long.
void Scheduler::drop_stale_times() {
  // With 10 records the queue is rebuilt once it passes 84 entries; the constant spares small
  // queues.
  if (timed_.size() <= 2 * records_.size() + 64) return;
  std::erase_if(timed_, [this](const TimedWait& t) { return !waiting(t.wait); });
  // Erasing from the middle breaks the heap order that push_heap and pop_heap rely on.
  std::make_heap(timed_.begin(), timed_.end(), std::greater<>());
}

void Scheduler::forget(SequenceRecord& r) {
  // Unlinks the record. With no previous one it was the head, so by_owner_ moves to the next, or
  // loses the owner's entry when none is left.
  if (r.owner_next) r.owner_next->owner_prev = r.owner_prev;
  if (r.owner_prev)
    r.owner_prev->owner_next = r.owner_next;
  else if (r.owner_next)
    by_owner_[r.owner] = r.owner_next;
  else
    by_owner_.erase(r.owner);
  if (SequenceRecord* p = r.parent ? find(r.parent) : nullptr)
    std::erase(p->children, r.id);
  std::uint64_t id = r.id;  // r lives in the node being erased
  records_.erase(id);
}

bool Scheduler::due(const SequenceRecord& r, long frame, double now) const {
  constexpr double slack = 1e-9;  // fixed frame times add up exactly, real ones nearly
  const Wake& w = r.wake;
  switch (w.kind) {
    // A wait of 0 seconds begun in frame 10 has its time reached at once, yet is due from frame 11
    // only.
    case Wake::Kind::time: return frame > w.frame && now + slack >= w.at;
    case Wake::Kind::next_frame: return frame > w.frame;
    // A cancelled or absent load also counts as due, so its sequence isn't left waiting.
    case Wake::Kind::load: return !w.load || w.load->done || w.load->cancelled;
    case Wake::Kind::end_of_frame: return pass_ == Pass::end_of_frame;
    case Wake::Kind::none:
    case Wake::Kind::child: break;
  }
  return false;
}

void Scheduler::run_pass(Pass pass, long frame, double now) {
  ++depth_;
  pass_ = pass;
  while (!candidates_.empty()) {
    std::uint64_t id = candidates_.top();
    candidates_.pop();
    SequenceRecord* r = find(id);
    // An earlier sequence in the pass may have ended this one, and an id may be queued twice; the
    // comparison with visiting_ drops the repeat.
    if (!r || r->running || r->stopped || r->done || id == visiting_) continue;
    visiting_ = id;
    if (!owner_alive(*r))
      stop_record(*r);
    else if (due(*r, frame, now))
      resume(*r);
    else
      queue(*r);  // a load still under way
  }
  // Cleared before the sweep, so a sequence started by a destructor there is filed in the lists,
  // not in candidates_, which this pass no longer reads.
  pass_ = Pass::none;
  visiting_ = 0;
  --depth_;
  collect();
}

void Scheduler::resume_due(long frame, double now) {
  // The same slack as due(), so both agree: at 0.9999999999 a wait for 1.0 is taken here and
  // passes there.
  constexpr double slack = 1e-9;
  // Times begun in this frame are not due yet, whatever they ask for.
  std::vector<TimedWait> not_yet;
  while (!timed_.empty() && now + slack >= timed_.front().at) {
    std::pop_heap(timed_.begin(), timed_.end(), std::greater<>());
    TimedWait t = timed_.back();
    timed_.pop_back();
    if (SequenceRecord* r = waiting(t.wait)) {
      if (frame > r->wake.frame)
        candidates_.push(t.wait.id);
      else
        not_yet.push_back(t);
    }
  }
  // Returned only now: pushed back during the loop above, they would come straight to the front
  // again and never let it end.
  for (const TimedWait& t : not_yet) {
    timed_.push_back(t);
    std::push_heap(timed_.begin(), timed_.end(), std::greater<>());
  }
  std::vector<QueuedWait> nexts;
  // Swapped out first, because waits not yet due are pushed back into next_frame_ during the walk.
  nexts.swap(next_frame_);
  for (const QueuedWait& w : nexts)
    if (SequenceRecord* r = waiting(w)) {
      if (frame > r->wake.frame)
        candidates_.push(w.id);
      else
        next_frame_.push_back(w);
    }
  std::vector<QueuedWait> loads;
  loads.swap(loads_);
  // Every valid load wait becomes a candidate; run_pass queues again those whose load is still
  // under way.
  for (const QueuedWait& w : loads)
    if (waiting(w)) candidates_.push(w.id);
  run_pass(Pass::due, frame, now);
}

void Scheduler::resume_end_of_frame(long frame) {
  std::vector<QueuedWait> ends;
  ends.swap(end_of_frame_);
  for (const QueuedWait& w : ends)
    if (waiting(w)) candidates_.push(w.id);
  // The time is passed as 0 because end-of-frame waits are judged by the pass alone.
  run_pass(Pass::end_of_frame, frame, 0);
}

void Scheduler::call_later(Component& owner, std::string op, double at, long frame) {
  std::uint64_t id = next_call_id_++;
  calls_.emplace(id, DelayedCall{&owner, owner.life(), std::move(op), at, frame});
  calls_by_owner_[&owner].insert(id);
  call_times_.push({at, id});
}

void Scheduler::forget_call(std::uint64_t id) {
  auto it = calls_.find(id);
  if (it == calls_.end()) return;
  // The owner pointer serves only as a key here, so this also works for an owner that has died.
  // The entry in call_times_ stays and is skipped when it comes up.
  if (auto mine = calls_by_owner_.find(it->second.owner); mine != calls_by_owner_.end()) {
    mine->second.erase(id);
    if (mine->second.empty()) calls_by_owner_.erase(mine);
  }
  calls_.erase(it);
}

void Scheduler::fire_due_calls(long frame, double now) {
  // Calls made in this frame wait for a later one, whatever time they ask for; those due fire
  // in the order they were made.
  std::vector<std::uint64_t> due_ids;
  std::vector<CallTime> not_yet;
  while (!call_times_.empty() && now + 1e-9 >= call_times_.top().at) {
    CallTime t = call_times_.top();
    call_times_.pop();
    auto it = calls_.find(t.id);
    if (it == calls_.end()) continue;  // dropped
    if (!it->second.owner_life->target)
      forget_call(t.id);
    else if (frame > it->second.frame)
      due_ids.push_back(t.id);
    else
      not_yet.push_back(t);
  }
  for (const CallTime& t : not_yet) call_times_.push(t);
  // The queue gives them by time, the ids by age: if call 3 asks for 1.2 and call 4 for 1.0, at
  // 1.3 call 3 still fires first.
  std::sort(due_ids.begin(), due_ids.end());
  std::vector<DelayedCall> due;
  due.reserve(due_ids.size());
  for (std::uint64_t id : due_ids) {
    // Every due call leaves the tables before the first one fires, so an operation can make or
    // drop calls without disturbing this loop.
    due.push_back(std::move(calls_.at(id)));
    forget_call(id);
  }
  for (auto& c : due) {
    // Checked again because a call fired just before may have destroyed this owner.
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
  auto mine = calls_by_owner_.find(&owner);
  if (mine == calls_by_owner_.end()) return;
  for (std::uint64_t id : mine->second) calls_.erase(id);
  calls_by_owner_.erase(mine);  // their queued times are skipped as stale
}

void Scheduler::drop_calls(const std::vector<const Component*>& owners) {
  if (calls_.empty()) return;
  for (const Component* owner : owners) drop_calls(*owner);
}

void Scheduler::drop_all_calls() {
  calls_.clear();
  calls_by_owner_.clear();
  call_times_ = {};
}

}  // namespace hf

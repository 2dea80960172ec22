#pragma once
// Runs the timed sequences and delayed calls of the live scene, in the order they started.
// Records are found by id and by owner; waiting ones sit in queues by what they wait for (times
// in order of wake time), so that a pass touches only the sequences that are due. Delayed calls
// wait in order of their time the same way. Ended
// records are swept once per pass, or after a call from outside a pass.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <queue>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace hf {

struct SequenceRecord {
  std::uint64_t id = 0;
  Component* owner = nullptr;
  std::shared_ptr<Life> owner_life;
  std::string name;
  Sequence::Handle handle;
  Wake wake;
  std::uint64_t parent = 0;
  std::vector<std::uint64_t> children;  // those not yet swept
  SequenceRecord* owner_prev = nullptr;  // its owner's records, linked through themselves
  SequenceRecord* owner_next = nullptr;
  std::uint64_t resumes = 0;            // a queued wait from before the last resume is stale
  bool running = false;
  bool stopped = false;
  bool done = false;
};

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  ~Scheduler();

  SequenceHandle start(Component& owner, std::string name, Sequence sequence,
                       std::uint64_t parent = 0);
  void stop(SequenceHandle handle);
  void stop_named(const Component& owner, std::string_view name);
  void stop_all(const Component& owner);
  void stop_all(const std::vector<const Component*>& owners);
  void stop_everything();
  bool is_running(SequenceHandle handle) const;
  int count_running(const Component& owner) const;
  std::size_t size() const { return records_.size(); }

  // Resumes every sequence whose wait is over (times, frames, children, loads).
  void resume_due(long frame, double now);
  // Resumes the sequences waiting for the end of this frame.
  void resume_end_of_frame(long frame);

  void call_later(Component& owner, std::string op, double at, long frame);
  void fire_due_calls(long frame, double now);
  void drop_calls(const Component& owner);
  void drop_calls(const std::vector<const Component*>& owners);
  void drop_all_calls();
  std::size_t pending_calls() const { return calls_.size(); }

  // The sequence being resumed right now (its awaiters set their wait through it).
  SequenceRecord* current() const { return current_; }
  void suspend_current_on_child(Sequence::Handle parent, Sequence child);

 private:
  struct DelayedCall {
    Component* owner;
    std::shared_ptr<Life> owner_life;
    std::string op;
    double at;
    long frame;
  };
  // A call as queued by its time: stale once the call has been dropped.
  struct CallTime {
    double at;
    std::uint64_t id;
    bool operator>(const CallTime& o) const { return at != o.at ? at > o.at : id > o.id; }
  };
  // A wait as queued: stale once its sequence has been resumed since.
  struct QueuedWait {
    std::uint64_t id;
    std::uint64_t resumes;
  };
  struct TimedWait {
    double at;
    QueuedWait wait;
    bool operator>(const TimedWait& o) const { return at != o.at ? at > o.at : wait.id > o.wait.id; }
  };
  enum class Pass { none, due, end_of_frame };

  void resume(SequenceRecord& r);
  void finish(SequenceRecord& r);
  void stop_record(SequenceRecord& r);
  void queue(SequenceRecord& r);
  // The record still waiting as queued, or null.
  SequenceRecord* waiting(const QueuedWait& w) const;
  // Resumes the candidates in the order their sequences started.
  void run_pass(Pass pass, long frame, double now);
  bool due(const SequenceRecord& r, long frame, double now) const;
  void collect();
  void drop_stale_times();
  void forget(SequenceRecord& r);
  void forget_call(std::uint64_t id);
  SequenceRecord* find(std::uint64_t id) const;
  // Calls `f` on each record of `owner`; `f` must not start or forget records.
  template <class F>
  void each_of_owner(const Component& owner, F&& f) const {
    if (auto it = by_owner_.find(&owner); it != by_owner_.end())
      for (SequenceRecord* r = it->second; r; r = r->owner_next) f(*r);
  }
  bool owner_alive(const SequenceRecord& r) const { return r.owner_life->target != nullptr; }

  // Records live in the map's nodes (which never move), each owner's first one is listed by
  // owner: one allocation a sequence and none more an owner, which a teardown of thousands
  // of objects notices.
  std::unordered_map<std::uint64_t, SequenceRecord> records_;
  std::unordered_map<const Component*, SequenceRecord*> by_owner_;
  // A min-heap on wake time, kept with the heap algorithms so stale entries can be filtered
  // out in one pass.
  std::vector<TimedWait> timed_;
  std::vector<QueuedWait> next_frame_;
  std::vector<QueuedWait> end_of_frame_;
  std::vector<QueuedWait> loads_;
  std::vector<std::uint64_t> ended_;  // stopped or done, to be swept
  // The pass under way: its candidates by id, and the one being resumed.
  std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> candidates_;
  Pass pass_ = Pass::none;
  std::uint64_t visiting_ = 0;
  // Delayed calls by id (the order they were made in), by owner, and by due time.
  std::unordered_map<std::uint64_t, DelayedCall> calls_;
  std::unordered_map<const Component*, std::unordered_set<std::uint64_t>> calls_by_owner_;
  std::priority_queue<CallTime, std::vector<CallTime>, std::greater<>> call_times_;
  std::uint64_t next_call_id_ = 1;
  std::uint64_t next_id_ = 1;
  SequenceRecord* current_ = nullptr;
  int depth_ = 0;
};

}  // namespace hf

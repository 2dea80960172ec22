#pragma once
// Runs the timed sequences and delayed calls of the live scene, in the order they started.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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
  void stop_all(const std::unordered_set<const Component*>& owners);
  void stop_everything();
  bool is_running(SequenceHandle handle) const;
  int count_running(const Component& owner) const;
  size_t size() const { return records_.size(); }

  // Resumes every sequence whose wait is over (times, frames, children, loads).
  void resume_due(long frame, double now);
  // Resumes the sequences waiting for the end of this frame.
  void resume_end_of_frame(long frame);

  void call_later(Component& owner, std::string op, double at, long frame);
  void fire_due_calls(long frame, double now);
  void drop_calls(const Component& owner);
  void drop_calls(const std::unordered_set<const Component*>& owners);
  void drop_all_calls() { calls_.clear(); }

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
  void resume(SequenceRecord& r);
  void finish(SequenceRecord& r);
  void stop_record(SequenceRecord& r);
  void collect();
  SequenceRecord* find(std::uint64_t id) const;
  bool owner_alive(const SequenceRecord& r) const { return r.owner_life->target != nullptr; }

  std::vector<std::unique_ptr<SequenceRecord>> records_;
  std::vector<DelayedCall> calls_;
  std::uint64_t next_id_ = 1;
  SequenceRecord* current_ = nullptr;
  int depth_ = 0;
};

}  // namespace hf

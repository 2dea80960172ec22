#pragma once
// Something the player does for a while (running): it starts only when every registered start
// condition agrees and stops only when every stop condition agrees. Components that limit the
// activity (a stamina budget) register their conditions and take them back when they go.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace hf {

class PlayerActivity {
 public:
  using Condition = std::function<bool()>;

  bool active() const { return active_; }
  // Asks every start condition, in the order they were registered; one refusal keeps the
  // activity off. An activity already going asks nobody and answers true.
  bool try_start();
  // The same with the stop conditions: a refused stop leaves the activity going.
  bool try_stop();

  // Conditions belong to `owner` and are dropped with it (or by remove_conditions).
  void add_start_condition(const Object& owner, Condition condition);
  void add_stop_condition(const Object& owner, Condition condition);
  void remove_conditions(const Object& owner);

 private:
  struct Entry {
    std::shared_ptr<Life> owner;
    Condition condition;
  };
  static bool all_agree(std::vector<Entry>& conditions);

  bool active_ = false;
  std::vector<Entry> start_conditions_;
  std::vector<Entry> stop_conditions_;
};

}  // namespace hf

/*
 * Keeps an on/off state that changes only when a poll of the matching condition list is unanimous;
 * each entry holds its owner's life record, so the poll can drop conditions whose owner is gone
 * instead of calling them.
 */
#include "engine/fps/player_activity.h"

#include <algorithm>

namespace hf {

bool PlayerActivity::all_agree(std::vector<Entry>& conditions) {
  std::erase_if(conditions, [](const Entry& e) { return !e.owner->target; });
  // A snapshot: a condition may unregister its owner while it is asked.
  std::vector<Entry> asked = conditions;
  // A refusal does not end the loop, so later conditions are still asked. An empty list agrees, so
  // an activity without conditions starts and stops freely.
  bool agreed = true;
  for (Entry& e : asked)
    if (e.owner->target && !e.condition()) agreed = false;
  return agreed;
}

bool PlayerActivity::try_start() {
  if (active_) return true;
  if (!all_agree(start_conditions_)) return false;
  active_ = true;
  return true;
}

bool PlayerActivity::try_stop() {
  if (!active_) return true;
  if (!all_agree(stop_conditions_)) return false;
  active_ = false;
  return true;
}

void PlayerActivity::add_start_condition(const Object& owner, Condition condition) {
  start_conditions_.push_back({owner.life(), std::move(condition)});
}

void PlayerActivity::add_stop_condition(const Object& owner, Condition condition) {
  stop_conditions_.push_back({owner.life(), std::move(condition)});
}

void PlayerActivity::remove_conditions(const Object& owner) {
  auto owned = [&](const Entry& e) { return e.owner == owner.life(); };
  std::erase_if(start_conditions_, owned);
  std::erase_if(stop_conditions_, owned);
}

}  // namespace hf

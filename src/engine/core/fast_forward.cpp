/*
 * Holds one stored condition that doubles as the on switch: start fills it, after_frame tests it
 * and stop empties it.
 */
#include "engine/core/fast_forward.h"

namespace hf {

namespace {
std::function<bool()>& condition() {
  static std::function<bool()> until;
  return until;
}
}  // namespace

// An empty `until` would read as off, so one that holds at once stands in.
void FastForward::start(std::function<bool()> until) { condition() = until ? std::move(until) : [] { return true; }; }

bool FastForward::active() { return static_cast<bool>(condition()); }

void FastForward::after_frame() {
  if (active() && condition()()) stop();
}

void FastForward::stop() { condition() = nullptr; }

}  // namespace hf

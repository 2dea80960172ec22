/*
 * Keeps the process-wide quality choice, its settings in force and the frame pacing values in one
 * shared state. set_level() copies a row of the fixed table into that state, and current() reads
 * the copy, which may differ from table() for the same level.
 */
#include "engine/render/quality.h"

#include <algorithm>

namespace hf {

namespace {

constexpr QualityLevel levels[Quality::level_count] = {
    {"Fastest", 0.50f, 1, false, 0, {false, 1}, false, 0, 0},
    {"Fast", 0.75f, 2, false, 0, {true, 1}, false, 0, 0},
    {"Simple", 0.85f, 4, true, 1, {true, 1}, false, 1, 512},
    {"Good", 1.00f, 4, true, 1, {true, 2}, true, 2, 1024},
    {"Beautiful", 1.00f, 8, true, 2, {true, 4}, true, 3, 1024},
    {"Fantastic", 1.00f, 8, true, 2, {true, 8}, true, 4, 2048},
};

struct State {
  int level = Quality::default_level;
  QualityLevel current = levels[Quality::default_level];
  int vsync = 1;
  int frame_rate = 0;
};

State& state() {
  // Built on first call, so it is ready even for code that runs during static initialisation.
  static State s;
  return s;
}

}  // namespace

int Quality::level() { return state().level; }

void Quality::set_level(int level, bool apply_expensive_changes) {
  State& s = state();
  s.level = std::clamp(level, 0, level_count - 1);
  QualityLevel next = levels[s.level];
  // Render scale and filtering stay as they were while the level number and the other settings
  // change at once. A later call with the flag set brings them in line.
  if (!apply_expensive_changes) {
    next.render_scale = s.current.render_scale;
    next.filtering = s.current.filtering;
  }
  s.current = next;
}

const QualityLevel& Quality::table(int level) { return levels[std::clamp(level, 0, level_count - 1)]; }
const QualityLevel& Quality::current() { return state().current; }

int Quality::vsync_count() { return state().vsync; }
void Quality::set_vsync_count(int count) { state().vsync = std::clamp(count, 0, 4); }
int Quality::target_frame_rate() { return state().frame_rate; }
void Quality::set_target_frame_rate(int fps) { state().frame_rate = fps; }

void Quality::reset() { state() = State{}; }

}  // namespace hf

#include "scares/haunted_doll.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game {

// A stage: when it may run, and what it does then. While it may not, the doll looks again
// next frame; a stage that runs looks again the frame after it ends.
struct DollStage {
  enum class When { always, silent, silent_in, silent_entering };
  When when;
  int state;  // for silent_in and silent_entering: the member's state no.
  hf::Sequence (*act)(HauntedDoll&);
};

struct DollMember {
  const char* name;
  float volume;  // set on creation; below 0 leaves the source as it is
  std::vector<std::string> states;
  std::vector<DollStage> stages;
};

namespace {
using When = DollStage::When;
using hf::Sequence;
using hf::wait;

// Holding a state: while the animation stays in it the clip is played again whenever the doll
// falls quiet; once it has left, the sound stops and the doll moves on.
Sequence hold(HauntedDoll& d, int state, int clip) {
  if (d.in_state(state) && d.silent()) d.play_clip(clip);
  if (!d.in_state(state)) {
    d.stop_sound();
    d.next_iteration();
  }
  co_return;
}

// ---- the baby doll: "Bug", "HeadBug" ----
Sequence baby_bug(HauntedDoll& d) {
  d.play_clip(0);
  d.next_iteration();
  co_return;
}
Sequence baby_cry(HauntedDoll& d) {
  co_await wait(0.6);
  if (!d.silent()) co_return;
  d.play_clip(1);
  d.next_iteration();
}
Sequence baby_head(HauntedDoll& d) {
  d.play_clip(0);
  co_await wait(0.5);
  if (++d.head_movements < 3) co_return;
  d.head_movements = 0;
  d.iterations = 0;
}

// ---- the jack-in-the-box: "Box Handle", "Char - Seek", "Char / Box - End" ----
Sequence jack_handle(HauntedDoll& d) { return hold(d, 0, d.iterations); }
Sequence jack_pop(HauntedDoll& d) {
  d.play_clip(1);
  co_await wait(0.2);
  d.play_clip(2);
  d.next_iteration();
}
Sequence jack_seek(HauntedDoll& d) {
  d.set_clip(3);
  co_await wait(1.2);
  d.play_clip(3);
  d.next_iteration();
}
Sequence jack_end(HauntedDoll& d) {
  d.play_clip(4);
  co_await wait(0.6);
  d.play_clip(1);
  co_await wait(0.5);
  d.iterations = 0;
}

// ---- the laughing doll: "Swinging", "Swinging 0", "Swinging 1" ----
Sequence swing_first(HauntedDoll& d) { return hold(d, 0, 0); }
Sequence swing_second(HauntedDoll& d) { return hold(d, 1, 0); }
Sequence swing_third(HauntedDoll& d) { return hold(d, 2, 0); }
Sequence laugh_after_first(HauntedDoll& d) {
  co_await wait(1.5);
  if (!d.silent()) co_return;
  d.play_clip(1);
  co_await wait(2.5);
  d.next_iteration();
}
Sequence laugh_after_second(HauntedDoll& d) {
  co_await wait(1.8);
  if (!d.silent()) co_return;
  d.play_clip(2);
  co_await wait(4);
  d.next_iteration();
}
Sequence laugh_off(HauntedDoll& d) {
  d.play_clip(3);
  d.next_iteration();
  co_return;
}
Sequence laugh_stutter(HauntedDoll& d) {
  d.play_clip(1);
  co_await wait(0.5);
  d.stop_sound();
  d.play_clip(1);
  co_await wait(0.5);
  d.stop_sound();
  d.play_clip(1);
  d.iterations = 0;
}

// ---- the monkey: "Breath"; no stages, the same look every frame ----
Sequence monkey(HauntedDoll& d) {
  if (!d.in_state(0) && d.silent()) {
    d.laughed_this_breath = false;
    d.play_clip(0);
  } else if (d.silent() && d.in_state(0) && !d.laughed_this_breath) {
    d.play_clip(hf::random_int(1, 3));
    d.laughed_this_breath = true;
  }
  co_return;
}

// ---- the ventriloquist's dummy: "Creepiness#1 PART 1", "Creepiness2", "STAND UP",
// "Creepiness#3" ----
Sequence dummy_wakes(HauntedDoll& d) {
  co_await wait(0.4);
  d.play_clip(0);
  d.next_iteration();
}
Sequence dummy_creeps(HauntedDoll& d) {
  co_await wait(3.6);
  if (!d.in_state(1) || !d.silent()) co_return;
  d.play_clip(1);
  d.next_iteration();
}
Sequence dummy_stands(HauntedDoll& d) {
  d.play_clip(2);
  d.next_iteration();
  co_return;
}
Sequence dummy_leans(HauntedDoll& d) {
  d.set_clip(3);
  co_await wait(0.5);
  d.play_clip(3);
  d.next_iteration();
}
Sequence dummy_again(HauntedDoll& d) {
  d.iterations = 0;
  co_return;
}

const DollMember members[] = {
    {"HauntedBabyDoll", 0.3f, {"Bug", "HeadBug"},
     {{When::silent_in, 0, baby_bug}, {When::always, -1, baby_cry}, {When::silent_in, 1, baby_head}}},
    {"HauntedJackInTheBoxDoll", -1, {"Box Handle", "Char - Seek", "Char / Box - End"},
     {{When::always, -1, jack_handle},
      {When::silent, -1, jack_pop},
      {When::silent_in, 1, jack_seek},
      {When::silent_in, 2, jack_end}}},
    {"HauntedLaughingDoll", -1, {"Swinging", "Swinging 0", "Swinging 1"},
     {{When::always, -1, swing_first},
      {When::always, -1, laugh_after_first},
      {When::always, -1, swing_second},
      {When::always, -1, laugh_after_second},
      {When::always, -1, swing_third},
      {When::silent, -1, laugh_off},
      {When::silent, -1, laugh_stutter}}},
    {"HauntedMonkeyDoll", -1, {"Breath"}, {{When::always, -1, monkey}}},
    {"HauntedVentriloquistDoll", -1, {"Creepiness#1 PART 1", "Creepiness2", "STAND UP", "Creepiness#3"},
     {{When::silent_in, 0, dummy_wakes},
      {When::always, -1, dummy_creeps},
      {When::silent_entering, 2, dummy_stands},
      {When::silent_entering, 3, dummy_leans},
      {When::always, -1, dummy_again}}},
};

bool may_run(const HauntedDoll& d, const DollStage& s) {
  switch (s.when) {
    case When::always: return true;
    case When::silent: return d.silent();
    case When::silent_in: return d.silent() && d.in_state(s.state);
    case When::silent_entering: return d.silent() && d.entering_state(s.state);
  }
  return false;
}
}  // namespace

void HauntedDoll::on_create() {
  for (const DollMember& m : members)
    if (type_name() == m.name) member_ = &m;
  audio_ = get_component<hf::AudioSource>();
  if (audio_ && member_->volume >= 0) audio_->set_volume(member_->volume);
}

void HauntedDoll::on_start() { start_sequence("_animatedSound", animated_sound()); }

void HauntedDoll::on_disable() { stop_all_sequences(); }

hf::Sequence HauntedDoll::animated_sound() {
  animator_ = get_component<hf::Animator>();
  for (const std::string& s : member_->states) states_.push_back(hf::Animator::state_hash(s));
  for (;;) {
    if (iterations < 0 || iterations >= static_cast<int>(member_->stages.size())) iterations = 0;
    const DollStage& stage = member_->stages[iterations];
    if (may_run(*this, stage))
      co_await hf::run(stage.act(*this));
    else
      co_await hf::next_frame();
  }
}

bool HauntedDoll::silent() const { return !audio_ || !audio_->is_playing(); }

bool HauntedDoll::in_state(int state) const {
  return animator_ && animator_->current_state().name_hash == states_[state];
}

bool HauntedDoll::entering_state(int state) const {
  return animator_ && animator_->next_state().name_hash == states_[state];
}

bool HauntedDoll::set_clip(int k) {
  if (!audio_) return false;
  if (k >= static_cast<int>(sounds.size()) || !sounds[k]) {
    // A short `sounds` list is a slip in the scene, not a reason to stop the doll: that
    // entry plays nothing and the rest of the stage runs.
    if (!warned_missing_)
      hf::log_warning("{}: {} has no sound {} (it has {})", object().name(), type_name(), k, sounds.size());
    warned_missing_ = true;
    return false;
  }
  audio_->clip = sounds[k];
  return true;
}

void HauntedDoll::play_clip(int k) {
  if (set_clip(k)) audio_->play();
}

void HauntedDoll::stop_sound() {
  if (audio_) audio_->stop();
}

[[maybe_unused]] static const bool registered = [] {
  for (const DollMember& m : members) hf::register_component<HauntedDoll>(m.name);
  return true;
}();

}  // namespace game

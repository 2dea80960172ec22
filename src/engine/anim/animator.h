#pragma once
// Plays a state machine of clips (an animator asset, content/animators/*.animator) on this
// object and the objects below it, driven by float, bool and trigger parameters.
//
//   components:
//     - {type: Animator, controller: animators/figure.animator}
//
// The Animator plays the clips itself (it needs no Animation beside it): each state's clip at
// the state's speed, a once clip holding its last pose until a transition leaves the state.
// Every frame, before the clips move, it takes the first transition whose exit time has come
// and whose conditions all hold: "any state" transitions first (never into the state it is
// in), then the current state's own, in file order; a trigger is used up by the transition
// that took it. While a transition's cross-fade runs no other is taken. Disabling it stops
// its clips; enabled again, it starts over from the default state, keeping its parameters.
//
// States are told apart by a hash of their name: state_hash(), the 32-bit FNV-1a of the
// name's bytes (offset basis 2166136261, prime 16777619): the same number in every run and
// build, never 0 for a name in practice (0 stands for "no state").
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated_component.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/clip_player.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace hf {

class Animator : public AnimatedComponent {
 public:
  AssetRef<AnimatorController> controller;

  static std::uint32_t state_hash(std::string_view name);

  // Parameters by name; an unknown name, or one of another type, logs a warning and does
  // nothing (a get then reads 0 or false).
  void set_float(std::string_view name, float value);
  float get_float(std::string_view name) const;
  void set_bool(std::string_view name, bool value);
  bool get_bool(std::string_view name) const;
  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);

  // A state of layer 0 (the only layer) as it plays now.
  struct StateInfo {
    std::uint32_t name_hash = 0;  // 0: no state
    float normalized_time = 0;    // passes of its clip played (1 = one pass)
    float length = 0;             // seconds of its clip
    bool is_name(std::string_view name) const { return name_hash != 0 && name_hash == state_hash(name); }
  };
  // The state it is in; during a transition, the one it is leaving. Enabled, it is in its
  // default state at once, before its first frame has played.
  StateInfo current_state() const;
  // The state a transition under way leads to; an empty StateInfo when none is.
  StateInfo next_state() const;
  bool in_transition() const { return next_ >= 0; }

  void on_enable() override;
  void on_disable() override;
  void animate(float dt) override;

  static void describe(Describe<Animator>& d);

 private:
  // The parameter's slot when it exists with that kind; warns otherwise.
  float* slot(std::string_view name, ParameterKind kind, const char* action);
  const float* slot(std::string_view name, ParameterKind kind, const char* action) const;
  bool ready();  // the player and the parameters follow the controller
  const AnimatorTransition* transition_due() const;
  bool holds(const AnimatorTransition& t) const;
  void take(const AnimatorTransition& t);
  void enter(int state, float fade);
  StateInfo info(int state) const;
  void set_trigger_op(std::string name) { set_trigger(name); }
  void reset_trigger_op(std::string name) { reset_trigger(name); }
  void set_float_op(std::string name, float value) { set_float(name, value); }
  void set_bool_op(std::string name, bool value) { set_bool(name, value); }

  ClipPlayer player_;
  std::shared_ptr<AnimatorController> playing_;  // the controller the player was filled from
  std::vector<float> values_;                    // by parameter; bools and triggers 0 or 1
  int current_ = -1;
  int next_ = -1;
  float fade_left_ = 0;  // seconds of the transition under way
};

}  // namespace hf

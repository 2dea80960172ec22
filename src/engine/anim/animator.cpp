/*
 * Runs a state machine over clips: each state of the controller becomes one clip state in a
 * ClipPlayer, and current_ and next_ index both lists. animate() and the parameter setters call
 * ready() first, since it rebuilds the player and values_ when the controller has changed. A frame
 * then looks for a transition through transition_due() and holds(), take() spends its triggers,
 * enter() starts the play or cross-fade, and the player advances last. Setters and getters share
 * slot(), which finds a parameter by name and kind.
 */
#include "engine/anim/animator.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace hf {

namespace {
const char* kind_name(ParameterKind k) {
  switch (k) {
    case ParameterKind::number: return "float";
    case ParameterKind::flag: return "bool";
    case ParameterKind::trigger: return "trigger";
  }
  return "";
}
}  // namespace

void Animator::describe(Describe<Animator>& d) {
  d.field("controller", &Animator::controller);
  d.field("animate_physics", &Animator::animate_physics);
  d.op("SetTrigger", &Animator::set_trigger_op);
  d.op("ResetTrigger", &Animator::reset_trigger_op);
  d.op("SetFloat", &Animator::set_float_op);  // args: [Velocity, 3]
  d.op("SetBool", &Animator::set_bool_op);
}

std::uint32_t Animator::state_hash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  // Read as unsigned, so a byte such as 0xC3 in a UTF-8 name is mixed in as 195, not as a
  // sign-extended negative, whatever the platform's char.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// ---- parameters ----

const float* Animator::slot(std::string_view name, ParameterKind kind, const char* action) const {
  const AnimatorController* c = controller.get();
  int i = c ? c->parameter_index(name) : -1;
  if (i < 0 || c->parameters[i].kind != kind) {
    log_warning("Animator on '{}' cannot {} '{}': {}", this->name(), action, name,
                i < 0 ? "it has no such parameter"
                      : fmt::format("it is a {}, not a {}", kind_name(c->parameters[i].kind), kind_name(kind)));
    return nullptr;
  }
  // Until ready() has caught up with the controller, values_ may belong to another one, so a
  // getter reads the initial value instead.
  return playing_.get() == c ? &values_[i] : &c->parameters[i].initial;
}

// ready() makes playing_ match the controller, so the const overload hands back a slot in values_
// and the write can't land in the shared asset's initial value.
float* Animator::slot(std::string_view name, ParameterKind kind, const char* action) {
  ready();
  return const_cast<float*>(std::as_const(*this).slot(name, kind, action));
}

void Animator::set_float(std::string_view name, float value) {
  if (float* v = slot(name, ParameterKind::number, "set the float")) *v = value;
}

float Animator::get_float(std::string_view name) const {
  const float* v = slot(name, ParameterKind::number, "read the float");
  return v ? *v : 0;
}

void Animator::set_bool(std::string_view name, bool value) {
  if (float* v = slot(name, ParameterKind::flag, "set the bool")) *v = value ? 1.0f : 0.0f;
}

bool Animator::get_bool(std::string_view name) const {
  const float* v = slot(name, ParameterKind::flag, "read the bool");
  return v && *v != 0;
}

void Animator::set_trigger(std::string_view name) {
  if (float* v = slot(name, ParameterKind::trigger, "set the trigger")) *v = 1;
}

void Animator::reset_trigger(std::string_view name) {
  if (float* v = slot(name, ParameterKind::trigger, "reset the trigger")) *v = 0;
}

// ---- states ----

bool Animator::ready() {
  if (!controller) return false;
  if (playing_ == controller.asset) return true;
  playing_ = controller.asset;
  player_ = ClipPlayer{};
  // Added in the controller's order, so one index serves for both playing_->states and
  // player_.states().
  for (const AnimatorStateDef& def : playing_->states) {
    AnimationState& s = player_.add(def.name, def.clip);
    s.speed = def.speed;
    if (s.wrap == WrapMode::once) s.wrap = WrapMode::hold;  // a state never ends by itself
  }
  values_.clear();
  for (const AnimatorParameter& p : playing_->parameters) values_.push_back(p.initial);
  current_ = next_ = -1;
  return true;
}

Animator::StateInfo Animator::info(int state) const {
  if (state < 0 || !playing_) return {};
  const AnimationState& s = *player_.states()[state];
  return {state_hash(s.name()), s.normalized_time(), s.length()};
}

Animator::StateInfo Animator::current_state() const { return info(current_); }

Animator::StateInfo Animator::next_state() const { return info(next_); }

bool Animator::holds(const AnimatorTransition& t) const {
  // Counted in passes: on a looping clip an exit_time of 2.5 lets the transition go halfway
  // through the third pass, and a clip of length 0 counts as 1 from the start.
  if (t.exit_time && player_.states()[current_]->normalized_time() < *t.exit_time) return false;
  for (const AnimatorCondition& c : t.conditions) {
    float v = values_[c.parameter];
    bool ok = false;
    switch (c.test) {
      case AnimatorCondition::Test::greater: ok = v > c.threshold; break;
      case AnimatorCondition::Test::less: ok = v < c.threshold; break;
      case AnimatorCondition::Test::set: ok = v != 0; break;
      case AnimatorCondition::Test::unset: ok = v == 0; break;
    }
    if (!ok) return false;
  }
  return true;
}

const AnimatorTransition* Animator::transition_due() const {
  for (const AnimatorTransition& t : playing_->transitions)
    if (t.from == AnimatorTransition::any_state && t.to != current_ && holds(t)) return &t;
  for (const AnimatorTransition& t : playing_->transitions)
    if (t.from == current_ && holds(t)) return &t;
  return nullptr;
}

void Animator::take(const AnimatorTransition& t) {
  // Only the triggers this transition tests are cleared; others stay set for a later one.
  for (const AnimatorCondition& c : t.conditions)
    if (playing_->parameters[c.parameter].kind == ParameterKind::trigger) values_[c.parameter] = 0;
  enter(t.to, t.duration);
}

void Animator::enter(int state, float fade) {
  AnimationState& s = *player_.states()[state];
  if (fade > 0 && state != current_) {  // a state cannot fade into itself: it restarts
    player_.cross_fade(s, fade);
    next_ = state;
    fade_left_ = fade;
  } else {
    player_.play(s);
    current_ = state;
    next_ = -1;
  }
}

void Animator::animate(float dt) {
  if (!ready()) return;
  if (current_ < 0) {
    enter(playing_->default_state, 0);
  } else if (next_ < 0) {
    if (const AnimatorTransition* t = transition_due()) take(*t);
  }
  // A transition taken just above spends this frame's dt too: 0.25 s at steps of 0.1 leaves 0.15,
  // then 0.05, and ends in the third frame. The small margin keeps rounding from adding a frame.
  if (next_ >= 0) {
    fade_left_ -= dt;
    if (fade_left_ <= 1e-6f) {
      current_ = next_;
      next_ = -1;
    }
  }
  player_.advance(object(), dt);
}

void Animator::on_enable() {
  AnimatedComponent::on_enable();
  if (ready() && current_ < 0) enter(playing_->default_state, 0);
}

void Animator::on_disable() {
  AnimatedComponent::on_disable();
  player_.stop();
  // values_ isn't cleared, and ready() leaves it alone while the controller is the same, so
  // parameters survive; the -1 makes on_enable() enter the default state again.
  current_ = next_ = -1;
}

HF_COMPONENT(Animator, "Animator")

}  // namespace hf

/*
 * Moves live particles one frame at a time and turns elapsed time into births. simulate() ages,
 * moves and drops particles, then adds to emit_debt_ and passes the whole births it holds to
 * emit_now(), which keeps the max_particles cap and calls spawn() for each. play() resets the
 * cycle clock that simulate() advances, and will_emit() reads that clock to tell whether more are
 * to come. Looping, scaling and the liveness question work over the subtree through
 * systems_in_children().
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace hf {

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::on_create() {
  // Each system has its own generator, seeded by its name, so runs repeat exactly and a
  // particle effect never shifts the random numbers the game's scripts draw.
  random_.seed(static_cast<std::uint32_t>(std::hash<std::string>{}(object().name()) | 1u));
}

void ParticleSystem::on_start() {
  // A system already playing is left alone: a second play() would restart its cycle and emit the
  // burst again.
  if (play_on_start && !playing_) play();
}

void ParticleSystem::play() {
  playing_ = true;
  cycle_time_ = 0;
  emit_debt_ = 0;
  if (emit) emit_now(burst);
}

void ParticleSystem::stop() { playing_ = false; }
void ParticleSystem::clear() { particles_.clear(); }

// Births beyond the cap are dropped, not put off: with 498 alive and a cap of 500, a count of 5
// adds 2. A count of 0 or less adds none.
void ParticleSystem::emit_now(int count) {
  for (int i = 0; i < count && int(particles_.size()) < max_particles; ++i) spawn();
}

// With a rate of 0 this is false even while playing, so a system that only bursts is alive just as
// long as its particles.
bool ParticleSystem::will_emit() const {
  return playing_ && emit && rate > 0 && (looping || cycle_time_ < duration);
}

bool ParticleSystem::is_alive(bool with_children) const {
  if (!particles_.empty() || will_emit()) return true;
  if (!with_children) return false;
  // The list already holds the whole subtree, so each child is asked about itself alone; asking
  // with children would walk the lower levels again.
  for (ParticleSystem* child : systems_in_children(true))
    if (child != this && child->is_alive(false)) return true;
  return false;
}

std::vector<ParticleSystem*> ParticleSystem::systems_in_children(bool include_inactive) const {
  return object().get_components_in_children<ParticleSystem>(include_inactive);
}

void ParticleSystem::set_looping(bool on) {
  for (ParticleSystem* s : systems_in_children(true)) s->looping = on;
}

void ParticleSystem::scale_by(float factor) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
  if (!(factor > 0) || !std::isfinite(factor)) {
    log_warning("'{}': a particle effect can only be scaled by a factor above 0, not {}", name(), factor);
    return;
  }
  for (ParticleSystem* s : systems_in_children(true)) {
    s->start_size *= factor;
    s->start_speed *= factor;
    s->radius *= factor;
    // Speed and gravity grow by the same factor, so the distance covered at any moment does too
    // and the path keeps its shape.
    s->gravity *= factor;
  }
}

Color ParticleSystem::color_of(const Particle& p) const {
  float life = p.lifetime > 0 ? p.age / p.lifetime : 1;
  // Opaque until two thirds of the life: at 0.5 the product is 1.5, clamped to 1; at 0.9 it is
  // 0.3.
  float fade = std::clamp((1 - life) * 3, 0.f, 1.f);
  Color c = start_color;
  c.a *= fade;
  return c;
}

void ParticleSystem::spawn() {
  std::uniform_real_distribution<float> unit(0, 1);
  // A direction inside the cone about +Z, uniform over the cap.
  float cos_max = std::cos(glm::radians(std::clamp(spread, 0.f, 180.f)));
  // Equal steps in z cover equal areas of a sphere, hence the even spread. 25 degrees draws z from
  // about 0.906 to 1, and 180 degrees covers the whole sphere.
  float z = 1 - unit(random_) * (1 - cos_max);
  float a = unit(random_) * glm::two_pi<float>();
  float r = std::sqrt(std::max(0.f, 1 - z * z));
  Vec3 local_dir{r * std::cos(a), r * std::sin(a), z};
  Vec3 offset{0, 0, 0};
  if (radius > 0) {
    Vec3 v{unit(random_) * 2 - 1, unit(random_) * 2 - 1, unit(random_) * 2 - 1};
    offset = v * radius;
  }
  const Transform& t = transform();
  Particle p;
  p.position = t.position() + offset;
  p.velocity = t.transform_direction(local_dir) * start_speed;
  // The floor keeps a lifetime of 0 or less from reaching the age division in color_of().
  p.lifetime = std::max(lifetime, 0.001f);
  p.size = start_size;
  particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * kGravity * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before new ones are born, which frees their places under the cap. The
  // newborn also miss this frame's movement and start at age 0 where they were born.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  if (will_emit()) {
    // A single cycle emits only for the part of the frame inside it: at 4.99 of 5 seconds, a step
    // of 0.02 counts as 0.01.
    float span = looping ? dt : std::max(0.f, std::min(dt, duration - cycle_time_));
    emit_debt_ += rate * span;
    // The fraction is carried over, so low rates still emit: 10 a second at steps of 0.016 adds
    // 0.16 a frame, and the seventh frame reaches 1.12, bears one and keeps 0.12.
    int n = static_cast<int>(emit_debt_);
    emit_debt_ -= float(n);
    emit_now(n);
  }
  cycle_time_ += dt;
  // The remainder is kept so cycles do not drift, and the clock stays inside the cycle, which lets
  // a system whose looping is switched off finish the current one.
  if (looping && duration > 0 && cycle_time_ >= duration) cycle_time_ = std::fmod(cycle_time_, duration);
  if (!looping && cycle_time_ >= duration) playing_ = false;
}

void ParticleSystem::describe(Describe<ParticleSystem>& d) {
  d.field("emit", &ParticleSystem::emit);
  d.field("looping", &ParticleSystem::looping);
  d.field("play_on_start", &ParticleSystem::play_on_start);
  d.field("duration", &ParticleSystem::duration);
  d.field("rate", &ParticleSystem::rate);
  d.field("burst", &ParticleSystem::burst);
  d.field("lifetime", &ParticleSystem::lifetime);
  d.field("start_speed", &ParticleSystem::start_speed);
  d.field("start_size", &ParticleSystem::start_size);
  d.field("start_color", &ParticleSystem::start_color);
  d.field("gravity", &ParticleSystem::gravity);
  d.field("spread", &ParticleSystem::spread);
  d.field("radius", &ParticleSystem::radius).min(0);
  d.field("additive", &ParticleSystem::additive);
  d.field("stretch", &ParticleSystem::stretch).min(0);
  d.field("max_particles", &ParticleSystem::max_particles);
  d.field("destroy_when_finished", &ParticleSystem::destroy_when_finished);
  d.op("Play", &ParticleSystem::play);
  d.op("Stop", &ParticleSystem::stop);
  d.op("Clear", &ParticleSystem::clear);
  d.op("SetLooping", &ParticleSystem::set_looping);
  d.op("Scale", &ParticleSystem::scale_by);
}

HF_COMPONENT(ParticleSystem, "ParticleSystem")

}  // namespace hf

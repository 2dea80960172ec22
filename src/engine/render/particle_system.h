#pragma once
// Sparks, dust, smoke and blood: small camera-facing sprites born at the object and flying
// off in a cone around its +Z. The simulation runs every frame in headless runs too, so
// "is it still alive?" and "destroy when finished" behave the same with and without a window.
//
// A system plays from its start when `play_on_start` is set. While playing and `emit` is on it
// emits `rate` particles a second (and `burst` at once when it starts); a system that is not
// `looping` stops emitting after `duration` seconds. Particles live `lifetime` seconds and fade
// out over their last third.
//
// Effects made of several systems (a door's dust with sparks below it, a hit's blood with its
// mist) are handled as one: `set_looping` and `scale_by` reach every system in the subtree, so
// an effect can be told to finish its cycle or be sized to what was hit.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace hf {

struct Particle {
  Vec3 position{0, 0, 0};  // world space
  Vec3 velocity{0, 0, 0};
  float age = 0;
  float lifetime = 1;
  float size = 1;
};

class ParticleSystem : public Component {
 public:
  bool emit = true;
  bool looping = true;
  bool play_on_start = true;
  float duration = 5;
  float rate = 10;
  int burst = 0;
  float lifetime = 2;
  float start_speed = 2;
  float start_size = 0.1f;
  Color start_color = Color::white();
  float gravity = 0;   // 1 falls like a stone
  float spread = 25;   // degrees off +Z
  float radius = 0;    // particles are born within this sphere
  bool additive = true;  // glowing (sparks, fire); off blends by alpha (smoke, dust)
  float stretch = 0;     // >0: drawn as a streak along its flight, this many seconds of it long (rain)
  int max_particles = 500;
  bool destroy_when_finished = false;

  void play();  // from the start of a cycle
  void stop();  // no more particles; those alive live on
  void clear(); // every particle goes at once
  void emit_now(int count);
  bool is_playing() const { return playing_; }
  // Live particles, or more to come; with `with_children`, any system below counts too.
  bool is_alive(bool with_children = true) const;
  // This system and every one below it, in scene order.
  std::vector<ParticleSystem*> systems_in_children(bool include_inactive = false) const;
  // Looping on or off for this system and every one below it; a system switched off mid-cycle
  // finishes that cycle, so an effect ends without cutting its particles short.
  void set_looping(bool on);
  // Makes this effect and every one below it `factor` times larger: sizes, speeds, the birth
  // sphere and the pull of gravity, so the same effect plays at the new size (angles and
  // timings stay). Particles already alive keep theirs. A factor that is not above 0 is
  // refused with a warning.
  void scale_by(float factor);
  const std::vector<Particle>& particles() const { return particles_; }
  // The colour of a particle now, faded by its age.
  Color color_of(const Particle& p) const;

  // Advances by `dt` seconds (the renderer calls it once a frame).
  void simulate(float dt);

  void on_create() override;
  void on_start() override;
  static void describe(Describe<ParticleSystem>& d);

 private:
  void spawn();
  bool will_emit() const;
  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycle_time_ = 0;
  float emit_debt_ = 0;
  std::minstd_rand random_;
};

}  // namespace hf

/*
 * Readies the body each time the object is enabled, then sorts each collision by relative speed
 * into a hard knock or a soft contact. The body, audio source and collider are each optional, and
 * a missing one just skips its step.
 */
#include "world/mn_falling_object.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace game {

namespace {
constexpr float kHardKnock = 2;  // m/s of relative speed
constexpr float kSpin = 0.15f;

// A rotation drawn evenly over all rotations.
hf::Quat random_rotation(hf::Random& r) {
  // u1 shares out the squared length, (1 - u1) + u1 = 1, and u2 and u3 are angles over a full
  // turn, so normalising only removes rounding error.
  float u1 = r.value(), u2 = r.value() * 6.2831853f, u3 = r.value() * 6.2831853f;
  float a = std::sqrt(1 - u1), b = std::sqrt(u1);
  return hf::normalised(hf::Quat(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)));
}
}  // namespace

void mn_FallingObject::on_create() {
  m_Rigidbody = hf::Ref<hf::Rigidbody>(object().get_component<hf::Rigidbody>());
  m_Audio = hf::Ref<hf::AudioSource>(object().get_component<hf::AudioSource>());
  if (m_Audio) {
    m_Audio->play_on_awake = false;
    m_Audio->doppler_level = 0;
  }
}

void mn_FallingObject::on_enable() {
  // Cleared on every enable, so a subclass has to set it after this has run.
  m_RestAngleFunc = nullptr;
  if (m_Rigidbody) {
    m_Rigidbody->set_max_angular_velocity(100);
    m_Rigidbody->set_velocity({0, 0, 0});
    m_Rigidbody->set_angular_velocity({0, 0, 0});
    m_Rigidbody->remove_all_constraints();
  }
  // A soft contact may have switched the collider off, so a reused object needs it back.
  if (auto* c = object().get_component<hf::Collider>()) c->set_enabled(true);
}

void mn_FallingObject::on_collision(const hf::Collision& collision) {
  auto& random = hf::engine().random();
  // One draw serves either branch: the sign of the spin on a hard knock, the chance of falling
  // through on a soft contact.
  float v = random.value();
  if (collision.relative_speed() > kHardKnock) {
    hf::Vec3 spin = hf::euler_angles(random_rotation(random));
    if (v > 0.5f) spin = -spin;
    if (m_Rigidbody) m_Rigidbody->add_relative_torque(spin * kSpin);
    if (m_Audio && !m_BounceSounds.empty()) {
      // Pitch follows the time scale as it is at the knock; a sound already playing isn't adjusted
      // later.
      m_Audio->pitch = static_cast<float>(hf::engine().time().time_scale);
      // Relies on range leaving out its upper bound: three sounds must give 0, 1 or 2.
      auto& sound = m_BounceSounds[static_cast<size_t>(random.range(0, static_cast<int>(m_BounceSounds.size())))];
      m_Audio->clip = sound;
      m_Audio->play();
    }
  } else if (v > m_Persistence) {
    // With m_Persistence at 0.7, a draw of 0.8 lands here and one of 0.5 leaves the object solid.
    if (auto* c = object().get_component<hf::Collider>()) c->set_enabled(false);
  }
}

}  // namespace game

HF_COMPONENT(game::mn_FallingObject, "mn_FallingObject")

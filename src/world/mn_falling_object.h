#pragma once
// Debris that bounces: a hard knock spins it a little and plays one of its bounce sounds at
// random; a soft contact may let it fall through (more likely the lower `m_Persistence` is;
// at 1 never). Its rigid body and audio source are on the same object.
#include <functional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace hf {
class Rigidbody;
class AudioSource;
}  // namespace hf

namespace game {

struct mn_FallingObject : hf::Component {
  float m_Persistence = 1;
  std::vector<hf::AssetRef<hf::AudioClip>> m_BounceSounds;
  void on_create() override;
  void on_enable() override;
  void on_collision(const hf::Collision& collision) override;
  static void describe(hf::Describe<mn_FallingObject>& d) {
    d.field("m_Persistence", &mn_FallingObject::m_Persistence);
    d.field("m_BounceSounds", &mn_FallingObject::m_BounceSounds);
  }

 protected:
  // Where a subclass would say at which angle the object comes to rest; none by default.
  std::function<hf::Vec3()> m_RestAngleFunc;

 private:
  hf::Ref<hf::Rigidbody> m_Rigidbody;
  hf::Ref<hf::AudioSource> m_Audio;
};

}  // namespace game

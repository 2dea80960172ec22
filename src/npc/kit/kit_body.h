#pragma once
// A kit character's body: the model child that carries the clip animation and the
// "_ProjectileOrigin" marker shots start from. The model is the first child, or the second when
// the first is the marker. Clips are played by their names on the model's animation; a list
// plays one clip drawn at random, and an empty list (or a missing clip) is a step skipped.
#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "npc/groups.h"

namespace game {

class KitBody {
 public:
  // Finds the model and the marker under `root`; gives the model an animation when it has none.
  void find(hf::GameObject& root);

  hf::GameObject* model() const { return model_; }
  hf::Transform* projectile_origin() const { return origin_; }
  hf::Animation* animation() const { return animation_; }

  // Clip set-up at start: the clip's wrap mode and the speed of its state (added to the model's
  // animation when the model does not list it).
  void set_up(const npc_types::Clip& clip, hf::WrapMode wrap, float speed);
  void set_up(const npc_types::Clips& clips, hf::WrapMode wrap, float speed);

  // Cross-fades to one clip drawn from `clips`, stopping the others; the drawn index, or -1 for
  // an empty list.
  int play_random(const npc_types::Clips& clips, float blend);
  // The same once the clips playing now have ended.
  int queue_random(const npc_types::Clips& clips, float blend);
  void cross_fade(const npc_types::Clip& clip, float blend);
  void queue(const npc_types::Clip& clip, float blend);

  bool playing(const npc_types::Clip& clip) const;
  // Whether the clip at `index` of the list plays (false for an empty list or a bad index).
  bool playing(const npc_types::Clips& clips, int index) const;
  void stop(const npc_types::Clip& clip);
  void stop(const npc_types::Clips& clips, int index);
  void stop_all(const npc_types::Clips& clips);

  // A missing clip has length 0, so whatever waits on it happens at once.
  float length(const npc_types::Clip& clip) const;
  void set_speed(const npc_types::Clip& clip, float speed);

 private:
  hf::GameObject* model_ = nullptr;
  hf::Transform* origin_ = nullptr;
  hf::Animation* animation_ = nullptr;
};

}  // namespace game

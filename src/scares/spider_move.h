#pragma once
// A spider that crawls over floors, walls and ceilings without any navigation data: four short
// rays from its probes (front, front-below, back-below, below) tell it where surfaces are; it
// pitches up at an obstacle ahead, tips over an edge with nothing below its front, walks on
// while something is under it, and falls (gravity on) when it touches nothing. While it touches
// something a small force presses it to its own underside each physics step. It wanders with
// random turns and speeds, and hanging head-down from a ceiling it may let itself down on a
// silk thread until it lands, or drop the thread when stuck.
//
// The spider object carries a Rigidbody and its colliders; its model (`SpiderModel`) plays the
// clips "Walk" and "Descent". Each probe's position and forward direction start its ray; the
// rays are `_size` x 0.3 (front, front-below), 0.25 (back-below) and 0.4 (below) long.
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/maths.h"
#include "engine/core/registry.h"
#include "engine/physics/physics.h"

namespace game {

struct SpiderMove : hf::Component {
  hf::Ref<hf::GameObject> SpiderModel;
  hf::Ref<hf::GameObject> CheckFront, CheckBackBelow, CheckBelow, CheckFrontBelow;
  float MaxSpeed = 3, MinSpeed = 0.1f, MaxSize = 4, MinSize = 0.5f;
  float tempMaxSpeed = 3, tempMinSpeed = 0.1f, tempMaxSize = 4, tempMinSize = 0.5f;  // not read
  bool CanProduceSilk = false;
  hf::Ref<hf::GameObject> SilkStringModel;  // template of the thread
  int SpiderChoice = 100;                   // the decision roll's exclusive upper bound

  // ---- its own state ----
  bool _touchsomething = false;
  float _speed = 6;
  float _size = 1;
  std::optional<hf::RayHit> _hit;
  bool _silkCreated = false;
  hf::Vec3 _silkStringStartPosition{0, 0, 0};
  hf::Ref<hf::GameObject> _slikString;
  float _oldPositionY = 0;
  int _timeOut = 0;
  hf::Quat _lastRotation{1, 0, 0, 0};

  void on_start() override;
  void on_frame() override;
  void on_physics_step() override;

  static void describe(hf::Describe<SpiderMove>& d);

 private:
  void hang();
  void crawl();
  void decide();
  void create_silk();
  void land();
  std::optional<hf::RayHit> probe(const hf::Ref<hf::GameObject>& from, float factor) const;
  void play(const char* clip);
  void speed_up(const char* clip);
  const char* clip_ = "Walk";  // the clip the last movement sped
};

}  // namespace game

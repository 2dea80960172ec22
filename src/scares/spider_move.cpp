/*
 * Switches a spider between two ways of moving: each frame it either sinks on its thread in hang
 * or feels for surfaces and steps forward in crawl, then speed_up fits the clip to the movement
 * and decide rolls for a change. _silkCreated picks the branch; create_silk sets it and land
 * clears it. _touchsomething carries what the probes found to the physics step. Probe lengths and
 * clip rate depend on _size, which is rolled once at the start.
 */
#include "scares/spider_move.h"

#include <glm/glm.hpp>

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game {

namespace {
hf::Animation* animation_of(const hf::Ref<hf::GameObject>& model) {
  return model ? model->get_component<hf::Animation>() : nullptr;
}
}  // namespace

void SpiderMove::on_start() {
  _size = hf::random_float(MinSize, MaxSize);
  transform().set_local_scale({_size, _size, _size});
  // Must be rolled before speed_up below, which sets the walk clip's rate from both speed and
  // size.
  _speed = hf::random_float(MinSpeed, MaxSpeed);
  hf::Animation* anim = animation_of(SpiderModel);
  if (!anim || !anim->has_clip("Walk")) {
    hf::log_info("There's no animation attached to the spider model that's called 'Walk'");
  } else {
    anim->play("Walk");
    speed_up("Walk");
  }
  if (CanProduceSilk && (!anim || !anim->has_clip("Descent")))
    hf::log_info("There's no animation attached to the spider model that's called 'Descent'");
}

void SpiderMove::on_frame() {
  if (CanProduceSilk && _silkCreated)
    hang();
  else
    crawl();
  speed_up(clip_);
  decide();
}

void SpiderMove::on_physics_step() {
  if (!_touchsomething) return;
  if (auto* body = get_component<hf::Rigidbody>()) body->add_relative_force({0, -2, 0});
}

void SpiderMove::hang() {
  hf::Transform& t = transform();
  float d = glm::distance(_silkStringStartPosition, t.position());
  if (_slikString) {
    // The y scale is half the thread's length and the thread sits at its midpoint: 4 units of
    // descent give a scale of 2. Both ends meet only with a centred template two units tall.
    _slikString->transform().set_local_scale({0.02f, d * 0.5f, 0.02f});
    _slikString->transform().set_position((t.position() + _silkStringStartPosition) * 0.5f);
    hf::Vec3 thread = _slikString->transform().position();
    // The thread's x and z lie midway between spider and start point, so sideways drift is halved
    // each frame: 0.4 off becomes 0.2.
    t.set_position({thread.x, t.position().y, thread.z});
  }
  t.set_rotation(_lastRotation);
  t.set_local_position(t.local_position() + hf::Vec3{0, -_speed * static_cast<float>(hf::delta_time()), 0});
  float y = t.position().y;
  // Stuck is counted in frames, not seconds: the thread is dropped on the 101st frame in a row
  // spent within 0.1 of _oldPositionY. Sinking 0.03 a frame leaves that band on the fourth frame
  // and restarts the count.
  if (y > _oldPositionY - 0.1f && y < _oldPositionY + 0.1f) {
    if (++_timeOut > 100) land();  // stuck against something: the thread is dropped
  } else {
    _timeOut = 0;
    _oldPositionY = y;
  }
  // _silkCreated is tested again because the stuck check above may already have landed the spider.
  if (_silkCreated && probe(CheckBelow, 0.4f)) land();
  clip_ = "Descent";
}

void SpiderMove::land() {
  if (_slikString) hf::destroy(*_slikString);
  _slikString.reset();
  _touchsomething = true;
  _silkCreated = false;
  play("Walk");
}

// The probes act one after another and their forward steps add up: at _speed 2, hits at
// front-below, back-below and below give 1 + 0.4 + 2 = 3.4 units per second.
void SpiderMove::crawl() {
  hf::Transform& t = transform();
  float dt = static_cast<float>(hf::delta_time());
  _touchsomething = false;
  if (auto hit = probe(CheckFront, 0.3f)) {
    _hit = hit;
    // Another spider ahead still counts as touched, but is not climbed.
    if (hit->object().tag() != "Spider") t.rotate({-15, 0, 0});  // climbs what it meets
    _touchsomething = true;
  }
  if (auto hit = probe(CheckFrontBelow, 0.3f)) {
    _hit = hit;
    t.set_position(t.position() + t.forward() * (_speed * 0.5f * dt));
    _touchsomething = true;
  } else {
    t.rotate({8, 0, 0});  // tips over the edge
  }
  if (probe(CheckBackBelow, 0.25f)) {
    t.set_position(t.position() + t.forward() * (_speed / 5 * dt));
    _touchsomething = true;
  }
  if (probe(CheckBelow, 0.4f)) {
    t.set_position(t.position() + t.forward() * (_speed * dt));
    _touchsomething = true;
  }
  // Has to follow all four probes, since a single hit is enough to turn gravity off.
  if (auto* body = get_component<hf::Rigidbody>()) body->set_use_gravity(!_touchsomething);
  clip_ = "Walk";
}

void SpiderMove::decide() {
  // With SpiderChoice at 100 the roll runs from 1 to 99, so each outcome has a 1 in 99 chance per
  // frame. A higher bound makes every change rarer.
  int r = hf::random_int(1, SpiderChoice);
  // Scaled by half the size, which speed_up divides out again: a roll of 2 at size 4 moves at 4
  // but plays the clip at rate 2.
  if (r == 1) _speed = hf::random_float(MinSpeed, MaxSpeed) * _size * 0.5f;
  // During a descent only the speed may change; turns and a second thread are ruled out.
  if (_silkCreated) return;
  if (r == 3) transform().rotate({0, static_cast<float>(hf::random_int(1, 20)), 0});
  if (r == 2) transform().rotate({0, static_cast<float>(hf::random_int(-20, -1)), 0});
  // Two unit vectors 0.2 apart differ by about 11.5 degrees, so the below probe must point almost
  // straight up, as it does under a ceiling.
  if (r == 4 && CanProduceSilk && CheckBelow &&
      glm::distance(CheckBelow->transform().forward(), hf::Vec3{0, 1, 0}) < 0.2f)
    create_silk();
}

void SpiderMove::create_silk() {
  if (!SilkStringModel) {
    hf::log_warning("There is no SilkString model assigned in the SpiderMove script!");
    // Leaves before any state has changed, so the spider simply goes on crawling.
    return;
  }
  hf::Transform& t = transform();
  _silkStringStartPosition = t.position();
  hf::GameObject* thread = hf::engine().instantiate(*SilkStringModel, t.position(), hf::Quat{1, 0, 0, 0});
  thread->set_active(true);
  thread->set_name("SilkString");
  thread->transform().set_position(_silkStringStartPosition);
  thread->transform().set_local_scale({0.02f, 0.01f, 0.02f});
  _slikString = thread;
  _silkCreated = true;
  _touchsomething = false;
  play("Descent");
  t.rotate({180, 0, 0});
  // Taken after the half turn, because hang puts this rotation back every frame.
  _lastRotation = t.rotation();
}

// The ray's length is _size times factor: size 2 with 0.4 reaches 0.8. An unset probe reads as no
// hit, so without CheckFrontBelow crawl tips the spider every frame.
std::optional<hf::RayHit> SpiderMove::probe(const hf::Ref<hf::GameObject>& from, float factor) const {
  if (!from) return std::nullopt;
  const hf::GameObject& self = object();
  // A spider does not feel its own body; trigger volumes are nothing to walk on.
  auto solid_and_not_me = [&self](const hf::Collider& c) {
    if (c.is_trigger()) return false;
    // Climbs the parents so that colliders on the spider's child objects count as its own body
    // too.
    for (const hf::GameObject* o = &c.object(); o; o = o->parent())
      if (o == &self) return false;
    return true;
  };
  const hf::Transform& p = from->transform();
  return hf::raycast(p.position(), p.forward(), _size * factor, hf::kDefaultQueryMask, solid_and_not_me);
}

void SpiderMove::play(const char* clip) {
  if (hf::Animation* anim = animation_of(SpiderModel); anim && anim->has_clip(clip)) anim->play(clip);
  // Recorded even when the model lacks the clip; speed_up checks for it again.
  clip_ = clip;
}

void SpiderMove::speed_up(const char* clip) {
  hf::Animation* anim = animation_of(SpiderModel);
  if (!anim || !anim->has_clip(clip)) return;
  // A size of 0 keeps the clip at the speed it had rather than at an endless one.
  if (_size * 0.5f == 0) return;
  if (hf::AnimationState* s = anim->state(clip)) s->speed = _speed / (_size * 0.5f);
}

void SpiderMove::describe(hf::Describe<SpiderMove>& d) {
  d.field("SpiderModel", &SpiderMove::SpiderModel);
  d.field("CheckFront", &SpiderMove::CheckFront);
  d.field("CheckBackBelow", &SpiderMove::CheckBackBelow);
  d.field("CheckBelow", &SpiderMove::CheckBelow);
  d.field("CheckFrontBelow", &SpiderMove::CheckFrontBelow);
  d.field("MaxSpeed", &SpiderMove::MaxSpeed);
  d.field("MinSpeed", &SpiderMove::MinSpeed);
  d.field("MaxSize", &SpiderMove::MaxSize);
  d.field("MinSize", &SpiderMove::MinSize);
  d.field("tempMaxSpeed", &SpiderMove::tempMaxSpeed);
  d.field("tempMinSpeed", &SpiderMove::tempMinSpeed);
  d.field("tempMaxSize", &SpiderMove::tempMaxSize);
  d.field("tempMinSize", &SpiderMove::tempMinSize);
  d.field("CanProduceSilk", &SpiderMove::CanProduceSilk);
  d.field("SilkStringModel", &SpiderMove::SilkStringModel);
  d.field("SpiderChoice", &SpiderMove::SpiderChoice);
}

HF_COMPONENT(SpiderMove, "SpiderMove")

}  // namespace game

/*
 * Drives a monster over the navigation mesh through sequences, with one named action at a time:
 * patrol, chase, flight or search. Sensor and health events choose an action, and StartAction
 * stops whatever was running before it begins the new one. Actions usually end in a callback that
 * picks the next, so the chain leads back to the plain patrol. The handlers and sequences share
 * runningAway, canAttack and currentAction to decide what may interrupt what. The agent must have
 * been found in on_enable before any action starts.
 */
#include "monsters/monster_ai.h"

#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/fps/player_damage_handler.h"
#include "engine/nav/navigation_system.h"

namespace game::AI {

namespace {
hf::Vec3 where(const hf::Component& c) { return c.transform().position(); }
float random_between(float a, float b) { return hf::engine().random().range(a, b); }
// The integer range leaves out b, which lets callers pass a list's size as the upper bound.
int random_int(int a, int b) { return hf::engine().random().range(a, b); }
double now() { return hf::now(); }
}  // namespace

hf::Vec3 MonsterAI::position() const { return transform().position(); }

// A weave widens with the way left only up to its cap: the agent measures no farther than
// that (a little past it, so that the capped product still reaches the cap exactly).
float MonsterAI::way_left_up_to(float cap) const {
  return cap > 0 ? agent->remaining_distance_up_to(cap * 1.001f) : 0;  // no weave to widen
}

// Plans a separate path from the present position instead of reading the agent's own. A partial
// path, which stops short of the point, counts as failure.
bool MonsterAI::complete_path_to(hf::Vec3 point) const {
  hf::NavPath path = hf::NavigationSystem::current().find_path(position(), point);
  return path.found && path.status == hf::NavPathStatus::complete;
}

// ---------------------------------------------------------------- enable and disable

void MonsterAI::on_enable() {
  agent = hf::Ref<hf::NavMeshAgent>(get_component<hf::NavMeshAgent>());
  // Without an agent nothing is subscribed and no action begins, which is why the actions use the
  // agent unchecked.
  if (!agent) {
    hf::log_warning("{}: MonsterAI needs a NavMeshAgent on its object; it stands idle", object().path());
    return;
  }
  agent->set_enabled(true);
  initialSpeed = agent->speed;

  destructable = hf::Ref<Decorations::Destructable>(get_component<Decorations::Destructable>());
  visualSensor = hf::Ref<Sensors::VisualSensor>(object().get_component_in_children<Sensors::VisualSensor>());
  // Each list lives in a component of its own; it is let go of on disable if still there.
  auto listen = [this](hf::Component& source, auto& list, auto call) {
    auto id = list.add_listener(*this, call);
    // The closure holds the list by reference, so calling it after the owning component is gone
    // would touch dead memory; the source is stored beside it for that check.
    removeListeners.push_back({hf::Ref<hf::Component>(&source), [&list, id] { list.remove_listener(id); }});
  };
  if (destructable)
    listen(*destructable, destructable->onDamage, [this](float d, hf::Vec3 at) { OnDamage(d, at); });
  if (auto* sight = visualSensor.get()) {
    listen(*sight, sight->onBecomeInvisible, [this](Sensors::VisualSensorDataProvider* p) { OnBecomeInvisible(p); });
    listen(*sight, sight->onBecomeVisible, [this](Sensors::VisualSensorDataProvider* p) { OnBecomeVisible(p); });
  }
  if (auto* hearing = object().get_component_in_children<Sensors::AudioSensor>())
    listen(*hearing, hearing->onDetected, [this](Sensors::AudioSensorDataProvider* p) { OnHearSomething(p); });
  if (auto* touch = object().get_component_in_children<Sensors::TouchSensor>())
    listen(*touch, touch->onTouchStart, [this](Sensors::TouchSensorDataProvider* p) { OnTouch(p); });
  if (auto* harm = get_component<Sensors::DamageSensor>())
    listen(*harm, harm->onDamage, [this](Sensors::DamageSensorDataProvider* p) { OnDamage(p); });
  PlainPatrool();
}

void MonsterAI::forget_listeners() {
  for (auto& l : removeListeners)
    if (l.source) l.remove();
  removeListeners.clear();
}

void MonsterAI::on_disable() {
  currentAction.clear();
  if (agent) agent->set_enabled(false);
  forget_listeners();
  // Disabling a component alone keeps its sequences in this engine; the monster's stop here.
  stop_all_sequences();
}

// ---------------------------------------------------------------- actions

void MonsterAI::StartAction(const char* name, hf::Sequence action) {
  // This also ends a strike still in its wind-up, so a new action cancels the blow. The caller may
  // itself be one of the stopped sequences, so callers do nothing of weight after StartAction.
  stop_all_sequences();
  currentAction = name;
  start_sequence(name, std::move(action));
}

void MonsterAI::PlainPatrool() { StartAction("Patrool", Patrool(-1, nullptr, true, false)); }

// Walks from waypoint to waypoint. A negative time patrols without end, zero goes straight to
// onEnd, and a positive one is checked between legs. A simple patrol uses the normal speed and
// pauses before each leg; otherwise the monster moves at chase speed without pauses, as the
// retreat does.
hf::Sequence MonsterAI::Patrool(float time, Callback onEnd, bool simplePatrool, bool forceRandom) {
  agent->speed = simplePatrool ? initialSpeed : initialSpeed + presuitAdditionalSpeed;
  double nextTime = now() + time;
  while ((time > 0 && now() < nextTime) || time < 0) {
    // Looked at only between legs; during a leg the sight events do this work. A fleeing monster
    // ignores what it sees here.
    if (visualSensor && visualSensor->VisibleCount() >= 1 && !runningAway) {
      Attack(visualSensor->GetVisible(0));
      if (onEnd) onEnd();
      co_return;
    }
    if (Waypoint::WaypointsCount() == 0) {
      // Yielding before the retry keeps the loop from spinning inside one frame while there is
      // nowhere to go.
      co_await hf::next_frame();
      continue;
    }
    Waypoint* waypoint = GetNextWaypoint(forceRandom);
    if (!waypoint) {
      co_await hf::next_frame();
      continue;
    }
    // The position is copied before the waits, so the leg does not need the waypoint to outlive
    // them.
    hf::Vec3 target = where(*waypoint);
    if (simplePatrool) co_await hf::wait(random_between(minPatroolDelay, maxPatroolDelay));
    // A random phase for the sine, so that legs do not all sway alike.
    int r = random_int(-100, 100);
    // The sway is a tenth of the way left, up to the cap. With patroolingVariation 2, 5 units left
    // give a width of 0.5, and 20 or more give 2, so the path straightens as the goal nears.
    Weave weave = [this, r] {
      return static_cast<float>(std::sin(now() + r)) * std::min(0.1f * way_left_up_to(patroolingVariation / 0.1f),
                                                                patroolingVariation);
    };
    // Each leg takes the full time as its own limit, not the remainder: with time 5, a leg begun
    // after 4 s may last until 9 s. A negative time sets no limit.
    co_await hf::run(MoveToPoint(target, attackDistance, weave, nullptr, time));
    co_await hf::next_frame();
  }
  if (onEnd) onEnd();
}

// onReached means that the walk has ended, not that the point was reached: it is also called when
// there is no complete path, when the agent's path stops being complete and when maxTime runs out.
// Callers rely on this to start their next action.
hf::Sequence MonsterAI::MoveToPoint(hf::Vec3 point, float stopingDistance, Weave variation,
                                    Callback onReached, float maxTime) {
  // A strike cut short may have left the agent stopped, so each walk first lets it move again.
  agent->resume();
  agent->set_destination(point);
  double endTime = now() + maxTime;
  if (!complete_path_to(point)) {
    if (onReached) onReached();
    co_return;
  }
  for (;;) {
    if (glm::distance(position(), point) <= stopingDistance ||
        agent->path_status() != hf::NavPathStatus::complete || (maxTime > 0 && endTime <= now())) {
      if (onReached) onReached();
      co_return;
    }
    Variate(variation);
    co_await hf::next_frame();
  }
}

// Follows a moving provider by setting the destination anew each frame. Unlike MoveToPoint, it
// ends without the callback when the provider is gone or the path is not complete at the outset.
hf::Sequence MonsterAI::MoveToTarget(Provider provider, float stopingDistance, Weave variation,
                                     Callback onReached) {
  if (!provider) co_return;
  agent->resume();
  agent->set_destination(where(*provider));
  if (agent->path_status() != hf::NavPathStatus::complete) co_return;
  for (;;) {
    // Mended: a provider destroyed during the chase ends it, as one gone before it began.
    if (!provider) co_return;
    // Losing the path counts as arrival too, so the callback may run while the target is still out
    // of reach; DoApplyDamage measures the distance itself before it hurts anyone.
    if (agent->has_path() && glm::distance(position(), where(*provider)) > stopingDistance) {
      agent->set_destination(where(*provider));
      Variate(variation);
      co_await hf::next_frame();
    } else {
      if (onReached) onReached();
      co_return;
    }
  }
}

void MonsterAI::Variate(const Weave& variation) {
  if (!variation) return;
  hf::Vec3 velocity = agent->velocity();
  // The cross product with up gives the sideways direction of travel.
  hf::Vec3 side = glm::cross(transform().up(), velocity);
  // A standing agent, or one moving straight along up, has no sideways direction, and normalising
  // a zero vector would give NaN.
  if (glm::length(side) < 1e-5f) return;
  // Scaling by the frame time makes the variation a sideways speed, independent of the frame rate.
  hf::Vec3 offset = glm::normalize(side) * variation() * static_cast<float>(hf::delta_time());
  // The nudge is dropped for this frame if the edge of the mesh lies between the shifted position
  // and the agent's next one.
  if (!hf::NavigationSystem::current().raycast(position() + offset, agent->next_position()).hit)
    agent->move(offset);
}

// The common entry to the chase for sight, touch and harm. A null provider leaves the current
// action running.
void MonsterAI::Attack(Sensors::SensorDataProvider* sensorData) {
  if (!sensorData) return;
  agent->speed = initialSpeed + presuitAdditionalSpeed;
  int r = random_int(-100, 100);
  Provider target(sensorData);
  // The same sway as on patrol but with half the way left: with pursuitVariation 3, 2 units left
  // give a width of 1, and the cap holds from 6 upward.
  Weave weave = [this, r] {
    return static_cast<float>(std::sin(now() + r)) *
           std::min(0.5f * way_left_up_to(pursuitVariation / 0.5f), pursuitVariation);
  };
  StartAction("MoveToTarget", MoveToTarget(target, attackDistance, weave, [this, target] { Strike(target); }));
}

void MonsterAI::Strike(Provider sensorData) {
  if (sensorData) {
    hf::Vec3 to = where(*sensorData) - position();
    // Dropping the height keeps the monster upright when its target stands higher or lower.
    to.y = 0;
    // A target directly above or below leaves no direction to face, so the rotation stays as it
    // is.
    if (glm::length(to) > 1e-4f) transform().set_rotation(hf::look_rotation(glm::normalize(to)));
  }
  // Started without StartAction, so currentAction keeps its value during the strike. Afterwards
  // the monster either retreats or waits and chases the same target again.
  start_sequence("DoApplyDamage", DoApplyDamage(sensorData, [this, sensorData] {
                   if (retreatAfterHit) StartRunning();
                   else StartAction("WaitAndAttack", WaitAndAttack(sensorData));
                 }));
}

// One blow: stop, raise onHit, wait out the wind-up, then hurt the target only if it is still
// within attackDistance. onApplied is called whether or not the blow lands, because it chooses the
// next action.
hf::Sequence MonsterAI::DoApplyDamage(Provider provider, Callback onApplied) {
  if (!canAttack) {
    if (onApplied) onApplied();
    co_return;
  }
  // Cleared before the wind-up, so another strike begun meanwhile goes straight to its callback
  // without a blow.
  canAttack = false;
  call_later("AllowToAttack", minimumAttackDelay);
  agent->stop();
  onHit.raise();
  co_await hf::wait(damageDelay);
  // Mended: a provider destroyed in the wind-up is a target out of reach.
  if (!provider || glm::distance(position(), where(*provider)) > attackDistance) {
    if (onApplied) onApplied();
    agent->resume();
    co_return;
  }
  // A target without a damage handler takes no harm, but the strike still runs its full course.
  if (auto* handler = provider->object().get_component_in_children<hf::PlayerDamageHandler>())
    handler->damage({.amount = damage, .source = hf::Ref<hf::Transform>(&transform()),
                     .kind = hf::DamageKind::unclassified});
  co_await hf::wait(resumeMovingAfterAttackTime);
  // Resumed before the callback, whose StartAction stops all sequences, this one included.
  agent->resume();
  if (onApplied) onApplied();
}

hf::Sequence MonsterAI::WaitAndAttack(Provider sensorData) {
  co_await hf::wait(minimumAttackDelay);
  // The handle is resolved only after the wait, so a target destroyed meanwhile arrives as null
  // and is ignored.
  Attack(sensorData.get());
}

// The retreat after a blow: a fast patrol for a random time, then a walk back to where it began,
// then the plain patrol. runningAway is set first so that the patrol does not attack what it sees,
// and cleared before the walk back, which may be interrupted again.
void MonsterAI::StartRunning() {
  runningAway = true;
  lastPosition = position();
  StartAction("Patrool", Patrool(random_between(retreatMinTime, retreatMaxTime), [this] {
                runningAway = false;
                StartAction("MoveToPoint", MoveToPoint(lastPosition, attackDistance, nullptr,
                                                       [this] { PlainPatrool(); }, -1));
              }, false, false));
}

// The flight of a badly hurt monster: it looks for the waypoint farthest away in a straight line,
// not along a path, and walks there. One waypoint is examined per frame, and the position is read
// afresh each time since the monster may be moving.
hf::Sequence MonsterAI::RunAway() {
  runningAway = true;
  float maxDistance = -std::numeric_limits<float>::max();
  hf::Ref<Waypoint> farrestWaypoint;
  for (int i = 0; i < Waypoint::WaypointsCount(); ++i) {
    if (Waypoint* w = Waypoint::GetWaypoint(i)) {
      float distance = glm::distance(position(), where(*w));
      if (distance > maxDistance) {
        maxDistance = distance;
        farrestWaypoint = hf::Ref<Waypoint>(w);
      }
    }
    co_await hf::next_frame();
  }
  // Mended: with no waypoint to flee to, the flight ends at once in the plain patrol.
  if (!farrestWaypoint) {
    runningAway = false;
    PlainPatrool();
    co_return;
  }
  // The walk is still the flight: hearing and hits do not start it over.
  StartAction("RunAway", MoveToPoint(where(*farrestWaypoint), attackDistance, nullptr, [this] {
                runningAway = false;
                PlainPatrool();
              }, -1));
}

// For presuitEndDelay seconds after losing sight the monster still heads for the target's real
// position. It then walks to where the target is at that moment and searches around there.
hf::Sequence MonsterAI::OnInvisible(Provider provider) {
  double startTime = now();
  while (now() - startTime < presuitEndDelay) {
    // Mended: a provider destroyed meanwhile leaves nothing to pursue.
    if (!provider) break;
    agent->set_destination(where(*provider));
    co_await hf::next_frame();
  }
  if (!provider || !complete_path_to(where(*provider))) {
    PlainPatrool();
    co_return;
  }
  // The position is taken once here, so later movements of the target are no longer followed.
  StartAction("MoveToPoint", MoveToPoint(where(*provider), attackDistance, nullptr, [this] {
                StartAction("MoveAround", MoveAround([this] { PlainPatrool(); }));
              }, -1));
}

// Does a random number of short patrols between random waypoints. The maximum is left out of the
// draw: a minimum of 2 and a maximum of 4 give 2 or 3 patrols. They run inside this sequence, not
// through StartAction, which would stop the loop.
hf::Sequence MonsterAI::MoveAround(Callback onEnd) {
  int count = random_int(moveAfterInvisibleMinCount, moveAfterInvisibleMaxCount);
  for (int i = 0; i < count; ++i)
    co_await hf::run(Patrool(random_between(moveAfterInvisibleMinTime, moveAfterInvisibleMaxTime), nullptr,
                             true, true));
  if (onEnd) onEnd();
}

// ---------------------------------------------------------------- the route

Waypoint* MonsterAI::GetRandomWaypoint() {
  // The monster's own waypoints come first; once destroyed ones are dropped and none remain, the
  // shared list is used. Null means that both are empty.
  std::erase_if(localWaypoints, [](const auto& w) { return !w; });
  if (!localWaypoints.empty())
    return localWaypoints[static_cast<size_t>(random_int(0, static_cast<int>(localWaypoints.size())))].get();
  int count = Waypoint::WaypointsCount();
  return count ? Waypoint::GetWaypoint(random_int(0, count)) : nullptr;
}

// Steps the index first and then returns its waypoint, so from index 0 a circular route of three
// goes 1, 2, 0.
Waypoint* MonsterAI::GetNextWaypoint(bool forceRandom) {
  if (forceRandom) return GetRandomWaypoint();
  std::erase_if(localWaypoints, [](const auto& w) { return !w; });
  int count = localWaypoints.empty() ? Waypoint::WaypointsCount() : static_cast<int>(localWaypoints.size());
  if (count == 0) return nullptr;
  // Mended: the route may have shrunk since the index was set, so it is brought back in range.
  currentWaypoint = std::clamp(currentWaypoint, 0, count - 1);
  switch (movementType) {
    case WaypointMovementType::Random: return GetRandomWaypoint();
    case WaypointMovementType::Circular: currentWaypoint = currentWaypoint + 1 < count ? currentWaypoint + 1 : 0; break;
    case WaypointMovementType::PingPong:
      // With three waypoints, stepping up from 2 gives 3, which turns into 1 with the direction
      // reversed; stepping down from 0 gives -1, which turns into 1 going up. The ends are thus
      // visited once per turn: 0, 1, 2, 1, 0.
      currentWaypoint += indexDirection;
      if (currentWaypoint < 0) {
        currentWaypoint = 1;
        indexDirection = 1;
      } else if (currentWaypoint >= count) {
        currentWaypoint -= 2;
        indexDirection = -1;
      }
      // Mended: a route of one waypoint stays on it instead of stepping off either end.
      currentWaypoint = std::clamp(currentWaypoint, 0, count - 1);
      break;
  }
  if (!localWaypoints.empty()) {
    localWaypoints[static_cast<size_t>(currentWaypoint)]->mark_read();
    return localWaypoints[static_cast<size_t>(currentWaypoint)].get();
  }
  return Waypoint::GetWaypoint(currentWaypoint);
}

// ---------------------------------------------------------------- sensor reactions

void MonsterAI::OnBecomeVisible(Sensors::VisualSensorDataProvider* provider) {
  agent->stoppingDistance = visibleStoppingDistance;
  // Health is compared in points, not percent. Exactly panicHealth already means flight here,
  // whereas hearing and hits need it to be lower.
  if (destructable && destructable->HealthAmount() <= panicHealth) {
    if (!runningAway) StartAction("RunAway", RunAway());
    return;
  }
  Attack(provider);
}

// A fleeing monster does not care about losing sight, and its stopping distance is left alone too.
void MonsterAI::OnBecomeInvisible(Sensors::VisualSensorDataProvider* provider) {
  if (runningAway) return;
  agent->stoppingDistance = invisibleStoppingDistance;
  StartAction("OnInvisible", OnInvisible(Provider(provider)));
}

void MonsterAI::OnHearSomething(Sensors::AudioSensorDataProvider* provider) {
  if (destructable && destructable->HealthAmount() < panicHealth) {
    // Mended: a flight under way is not started over (a retreat still turns into one).
    if (currentAction != "RunAway") StartAction("RunAway", RunAway());
    return;
  }
  if (runningAway || !provider) return;
  // The monster walks to where the sound was, not after its source. A provider that stays loud is
  // reported again on later passes, and each report starts the walk anew.
  hf::Vec3 heard = where(*provider);
  if (!complete_path_to(heard)) {
    PlainPatrool();
    return;
  }
  StartAction("MoveToPoint", MoveToPoint(heard, attackDistance, nullptr, [this] { PlainPatrool(); }, -1));
}

// With retreatAfterHit a touch starts the retreat, or is ignored if the monster is already
// running; without it the toucher is attacked.
void MonsterAI::OnTouch(Sensors::TouchSensorDataProvider* provider) {
  if (!runningAway && retreatAfterHit) StartRunning();
  else if (!retreatAfterHit) Attack(provider);
}

// Harm reported by the damage sensor; a null provider is dropped by Attack.
void MonsterAI::OnDamage(Sensors::DamageSensorDataProvider* provider) {
  if (!runningAway) Attack(provider);
}

// Hits on the monster's own health, already subtracted when this is called. The listener is added
// only when destructable exists, so it is not checked. At about zero the monster switches itself
// off; above panicHealth a hit changes nothing here.
void MonsterAI::OnDamage(float, hf::Vec3) {
  if (hf::approximately(destructable->HealthAmount(), 0)) {
    set_enabled(false);
    return;
  }
  if (destructable->HealthAmount() < panicHealth && currentAction != "RunAway")  // mended, as hearing
    StartAction("RunAway", RunAway());
}

void MonsterAI::describe(hf::Describe<MonsterAI>& d) {
  d.field("movementType", &MonsterAI::movementType);
  d.field("moveAfterInvisibleMinCount", &MonsterAI::moveAfterInvisibleMinCount);
  d.field("moveAfterInvisibleMaxCount", &MonsterAI::moveAfterInvisibleMaxCount);
  d.field("moveAfterInvisibleMinTime", &MonsterAI::moveAfterInvisibleMinTime).min(0);
  d.field("moveAfterInvisibleMaxTime", &MonsterAI::moveAfterInvisibleMaxTime).min(0);
  d.field("onHit", &MonsterAI::onHit);
  d.field("minPatroolDelay", &MonsterAI::minPatroolDelay).min(0);
  d.field("presuitEndDelay", &MonsterAI::presuitEndDelay).min(0);
  d.field("invisibleStoppingDistance", &MonsterAI::invisibleStoppingDistance).min(0);
  d.field("visibleStoppingDistance", &MonsterAI::visibleStoppingDistance).min(0);
  d.field("maxPatroolDelay", &MonsterAI::maxPatroolDelay).min(0);
  d.field("retreatAfterHit", &MonsterAI::retreatAfterHit);
  d.field("damageDelay", &MonsterAI::damageDelay).min(0);
  d.field("damage", &MonsterAI::damage);
  d.field("patroolingVariation", &MonsterAI::patroolingVariation);
  d.field("presuitAdditionalSpeed", &MonsterAI::presuitAdditionalSpeed);
  d.field("pursuitVariation", &MonsterAI::pursuitVariation);
  d.field("retreatMinTime", &MonsterAI::retreatMinTime).min(0);
  d.field("retreatMaxTime", &MonsterAI::retreatMaxTime).min(0);
  d.field("attackDistance", &MonsterAI::attackDistance).min(0);
  d.field("resumeMovingAfterAttackTime", &MonsterAI::resumeMovingAfterAttackTime).min(0);
  d.field("panicHealth", &MonsterAI::panicHealth);
  d.field("minimumAttackDelay", &MonsterAI::minimumAttackDelay).min(0);
  d.field("localWaypoints", &MonsterAI::localWaypoints);
  d.field("currentAction", &MonsterAI::currentAction);
  d.field("runningAway", &MonsterAI::runningAway);
  // DoApplyDamage gives this same name to call_later, so the two must be changed together.
  d.op("AllowToAttack", &MonsterAI::AllowToAttack);
}

}  // namespace game::AI

HF_COMPONENT(game::AI::MonsterAI, "MonsterAI")

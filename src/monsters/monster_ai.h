#pragma once
// A roaming monster: patrols its waypoints, chases and strikes what its senses report, keeps
// after it for a moment when sight is lost, searches, retreats after a strike and flees to the
// farthest waypoint when badly hurt. Each behaviour is a timed sequence; at most one is the
// current action (starting one stops every other sequence of the monster, the strike
// included), and a strike runs beside it. The mode is the current action with `runningAway`:
//   Patrol        plain Patrool                      Chase    MoveToTarget (speed raised)
//   Strike        DoApplyDamage beside the chase     Pursuit  OnInvisible, then MoveToPoint
//   Search        MoveAround                         Investigate  MoveToPoint to a noise
//   Retreat       fast Patrool, then MoveToPoint back (runningAway during the fast part)
//   Flight        RunAway (runningAway)              Dead     none; this component disabled
// It walks with the NavMeshAgent on its object and strikes through the player damage handler
// on (or under) the object it chases.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event_list.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/nav/nav_agent.h"
#include "monsters/audio_sensor.h"
#include "monsters/damage_sensor.h"
#include "monsters/destructable.h"
#include "monsters/touch_sensor.h"
#include "monsters/visual_sensor.h"
#include "monsters/waypoint.h"

namespace game::AI {

class MonsterAI final : public hf::Component {
 public:
  enum class WaypointMovementType { Random = 0, Circular = 1, PingPong = 2 };

  WaypointMovementType movementType = WaypointMovementType::Random;
  int moveAfterInvisibleMinCount = 2;
  int moveAfterInvisibleMaxCount = 4;
  float moveAfterInvisibleMinTime = 0.5f;
  float moveAfterInvisibleMaxTime = 0.5f;
  hf::EventList<> onHit;
  float minPatroolDelay = 1;
  float presuitEndDelay = 2;
  float invisibleStoppingDistance = 0.2f;
  float visibleStoppingDistance = 2.5f;
  float maxPatroolDelay = 5;
  bool retreatAfterHit = true;
  float damageDelay = 0.2f;
  float damage = 0;
  float patroolingVariation = 1;
  float presuitAdditionalSpeed = 2;
  float pursuitVariation = 4;
  float retreatMinTime = 1;
  float retreatMaxTime = 3;
  float attackDistance = 1;
  float resumeMovingAfterAttackTime = 1;
  float panicHealth = 30;
  float minimumAttackDelay = 2;
  std::vector<hf::Ref<Waypoint>> localWaypoints;

  // Read in the inspector: what the monster is doing.
  std::string currentAction;
  bool runningAway = false;

  void AllowToAttack() { canAttack = true; }
  bool can_attack() const { return canAttack; }
  // The next waypoint of the patrol (GetNextWaypoint), moving the route's index.
  Waypoint* GetNextWaypoint(bool forceRandom);
  int current_waypoint_index() const { return currentWaypoint; }

  // Sensor reactions (listened to from the monster's sensors and health).
  void OnBecomeVisible(Sensors::VisualSensorDataProvider* provider);
  void OnBecomeInvisible(Sensors::VisualSensorDataProvider* provider);
  void OnHearSomething(Sensors::AudioSensorDataProvider* provider);
  void OnTouch(Sensors::TouchSensorDataProvider* provider);
  void OnDamage(Sensors::DamageSensorDataProvider* provider);
  void OnDamage(float amount, hf::Vec3 position);

  void on_enable() override;
  void on_disable() override;

  static void describe(hf::Describe<MonsterAI>& d);

 private:
  using Provider = hf::Ref<Sensors::SensorDataProvider>;
  using Callback = std::function<void()>;
  using Weave = std::function<float()>;

  void StartAction(const char* name, hf::Sequence action);
  void PlainPatrool();
  hf::Sequence Patrool(float time, Callback onEnd, bool simplePatrool, bool forceRandom);
  hf::Sequence MoveToPoint(hf::Vec3 point, float stopingDistance, Weave variation, Callback onReached,
                           float maxTime);
  hf::Sequence MoveToTarget(Provider provider, float stopingDistance, Weave variation, Callback onReached);
  void Variate(const Weave& variation);
  void Attack(Sensors::SensorDataProvider* sensorData);
  void Strike(Provider sensorData);
  hf::Sequence DoApplyDamage(Provider provider, Callback onApplied);
  hf::Sequence WaitAndAttack(Provider sensorData);
  void StartRunning();
  hf::Sequence RunAway();
  hf::Sequence OnInvisible(Provider provider);
  hf::Sequence MoveAround(Callback onEnd);
  Waypoint* GetRandomWaypoint();
  bool complete_path_to(hf::Vec3 point) const;
  hf::Vec3 position() const;
  float way_left_up_to(float cap) const;
  void forget_listeners();

  bool canAttack = true;
  float initialSpeed = 0;
  int currentWaypoint = 0;
  int indexDirection = 1;
  hf::Ref<hf::NavMeshAgent> agent;
  hf::Ref<Decorations::Destructable> destructable;
  hf::Ref<Sensors::VisualSensor> visualSensor;
  hf::Vec3 lastPosition{0, 0, 0};
  // What was listened to on enable, to be let go on disable.
  struct Listening {
    hf::Ref<hf::Component> source;
    std::function<void()> remove;
  };
  std::vector<Listening> removeListeners;
};

}  // namespace game::AI

template <>
struct hf::EnumNames<game::AI::MonsterAI::WaypointMovementType> {
  using T = game::AI::MonsterAI::WaypointMovementType;
  static constexpr std::pair<T, const char*> table[] = {
      {T::Random, "Random"}, {T::Circular, "Circular"}, {T::PingPong, "PingPong"}};
};

/*
 * Trigger events keep the list of candidates, and a sequence started on enable tests each of them
 * once a frame. visible is refilled on every pass, while potentiallyVisible carries over who has
 * been reported as seen, so the events fire only when that changes.
 */
#include "monsters/visual_sensor.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace game::Sensors {

namespace {
using Providers = std::vector<hf::Ref<VisualSensorDataProvider>>;

bool holds(const Providers& list, const VisualSensorDataProvider* p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}
void drop(Providers& list, const VisualSensorDataProvider* p) {
  std::erase_if(list, [p](const auto& r) { return r == p; });
}
}  // namespace

VisualSensorDataProvider* VisualSensor::GetVisible(int index) const {
  // Indices hold only until the next pass, which refills the list.
  if (index < 0 || index >= VisibleCount()) return nullptr;
  return visible[static_cast<size_t>(index)].get();
}

bool VisualSensor::clear_line_to(hf::Vec3 point) const {
  hf::Vec3 from = transform().position();
  hf::Vec3 to = point - from;
  float distance = glm::length(to);
  // A point this close gives no usable direction to divide out, so it counts as clear.
  if (distance < 1e-5f) return true;
  // The player's body is what is looked for, never what hides it.
  hf::LayerMask blockers = visibilityBlockers;
  // A missing layer gives a negative index, which must not be shifted by; layer 8, for example,
  // clears bit 256.
  if (int body = hf::layer_from_name("PlayerBody"); body >= 0) blockers.bits &= ~(1u << body);
  hf::Vec3 direction = to / distance;
  // A wall across the line itself stops the sphere too: the cheap ray settles most lines of
  // sight, and only a clear one is swept with the sphere.
  if (hf::raycast(from, direction, distance, blockers, hf::QueryTriggers::ignore)) return false;
  return !hf::spherecast(from, minHole, direction, distance, blockers, hf::QueryTriggers::ignore);
}

bool VisualSensor::seen(VisualSensorDataProvider& provider) {
  provider.mark_read();
  if (!provider.IsDetecting(*this)) return false;
  for (int i = 0; i < provider.VisiblityPointsCount(); ++i)
    if (clear_line_to(provider.transform().transform_point(provider.GetVisibilityPoint(i)))) return true;
  return false;
}

void VisualSensor::on_enable() {
  stop_sequences("pass");
  start_sequence("pass", pass());
}

hf::Sequence VisualSensor::pass() {
  for (;;) {
    visible.clear();
    Providers candidates = dataProviders;  // listeners may change the monster, never this list
    for (auto& ref : candidates) {
      VisualSensorDataProvider* p = ref.get();
      // A listener called earlier in this pass may have led to this provider's removal or
      // destruction, so the copy is checked against the live list.
      if (!p || !holds(dataProviders, p)) continue;
      if (seen(*p)) {
        if (!holds(visible, p)) visible.emplace_back(p);
        if (!holds(potentiallyVisible, p)) {
          potentiallyVisible.emplace_back(p);
          onBecomeVisible.raise(p);
        }
      } else if (holds(potentiallyVisible, p)) {
        // Taken off before the event is raised, so a trigger exit brought about by a listener does
        // not report the loss a second time.
        drop(potentiallyVisible, p);
        onBecomeInvisible.raise(p);
      }
    }
    co_await hf::next_frame();
  }
}

void VisualSensor::on_trigger_enter(hf::Collider& other) {
  auto* p = other.object().get_component<VisualSensorDataProvider>();
  if (p && !holds(dataProviders, p)) dataProviders.emplace_back(p);
}

void VisualSensor::on_trigger_exit(hf::Collider& other) {
  auto* p = other.object().get_component<VisualSensorDataProvider>();
  if (!p) return;
  // Reported here because the pass no longer tests a provider once it has left the candidates.
  if (holds(potentiallyVisible, p)) {
    drop(potentiallyVisible, p);
    onBecomeInvisible.raise(p);
  }
  drop(dataProviders, p);
}

}  // namespace game::Sensors

HF_COMPONENT(game::Sensors::VisualSensor, "VisualSensor")

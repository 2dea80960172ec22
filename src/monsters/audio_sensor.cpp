/*
 * Trigger callbacks keep the candidate list while one endless sequence, alive between enable and
 * disable, polls it. The list may change whenever that sequence yields.
 */
#include "monsters/audio_sensor.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"

namespace game::Sensors {

void AudioSensor::on_enable() { start_sequence("pass", pass()); }

// Disabling a component alone keeps its sequences in this engine; hearing stops here.
void AudioSensor::on_disable() { stop_all_sequences(); }

hf::Sequence AudioSensor::pass() {
  for (;;) {
    std::erase_if(dataProviders, [](const auto& r) { return !r; });
    // An index is used because entries may be added or erased during the yield below, which would
    // invalidate an iterator.
    for (size_t i = 0; i < dataProviders.size(); ++i) {
      AudioSensorDataProvider* p = dataProviders[i].get();
      if (!p) continue;
      if (p->GetVolume(transform().position()) >= threshold) onDetected.raise(p);
      co_await hf::next_frame();
    }
    // With no candidates this is the loop's only yield; without it the pass would spin forever
    // within one frame.
    co_await hf::wait(kPause);
  }
}

void AudioSensor::on_trigger_enter(hf::Collider& other) {
  auto* p = other.object().get_component<AudioSensorDataProvider>();
  // A provider already listed is not added again, so it is asked once a pass.
  if (p && std::find(dataProviders.begin(), dataProviders.end(), p) == dataProviders.end())
    dataProviders.emplace_back(p);
}

void AudioSensor::on_trigger_exit(hf::Collider& other) {
  if (auto* p = other.object().get_component<AudioSensorDataProvider>())
    std::erase_if(dataProviders, [p](const auto& r) { return r == p; });
}

}  // namespace game::Sensors

HF_COMPONENT(game::Sensors::AudioSensor, "AudioSensor")

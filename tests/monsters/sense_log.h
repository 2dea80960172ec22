#pragma once
// What the monsters' tests watch: a log of sensor events wired in the scene (each call hands
// on the perceived object), and a provider whose loudness the test sets.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "monsters/audio_sensor_data_provider.h"

namespace probe {

struct SenseLog : hf::Component {
  struct Entry {
    std::string what;
    std::string who;
    double time;
  };
  std::vector<Entry> entries;
  void note(const char* what, hf::GameObject* who) {
    entries.push_back({what, who ? who->name() : "", hf::now()});
  }
  void Saw(hf::GameObject* o) { note("saw", o); }
  void Lost(hf::GameObject* o) { note("lost", o); }
  void Heard(hf::GameObject* o) { note("heard", o); }
  void Touched(hf::GameObject* o) { note("touched", o); }
  void Left(hf::GameObject* o) { note("left", o); }
  void Hurt(hf::GameObject* o) { note("hurt", o); }
  int count(const std::string& what) const {
    int n = 0;
    for (auto& e : entries) n += e.what == what;
    return n;
  }
  static void describe(hf::Describe<SenseLog>& d) {
    d.op("Saw", &SenseLog::Saw);
    d.op("Lost", &SenseLog::Lost);
    d.op("Heard", &SenseLog::Heard);
    d.op("Touched", &SenseLog::Touched);
    d.op("Left", &SenseLog::Left);
    d.op("Hurt", &SenseLog::Hurt);
  }
};

struct LoudThing : game::Sensors::AudioSensorDataProvider {
  float volume = 20;
  float GetVolume(hf::Vec3) override { return volume; }
  static void describe(hf::Describe<LoudThing>& d) { d.field("volume", &LoudThing::volume); }
};

}  // namespace probe

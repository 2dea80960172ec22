/*
 * Gives the core tests components whose state shows what reached them. Recorder writes its
 * lifecycle hooks to a journal shared by all objects, so the order of entries is the order of
 * calls across the scene. Linker offers reference fields, an event list and operations to call by
 * name. The describe functions tie the names used in scene text to the members.
 */
#pragma once
// Small components that record what the engine did to them, for the core tests.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/event_list.h"
#include "engine/core/registry.h"

namespace probe {

// Every hook appends "<object>.<hook>" to one shared journal.
inline std::vector<std::string>& journal() {
  // A static in an inline function is one object for the whole program, so probes and tests in
  // different source files share it. Entries stay until someone clears them.
  static std::vector<std::string> j;
  return j;
}

struct Recorder : hf::Component {
  int frames = 0;
  std::string label;
  // The label is read at each call, so changing it renames only later entries.
  void note(const char* what) { journal().push_back((label.empty() ? name() : label) + "." + what); }
  void on_create() override { note("create"); }
  void on_enable() override { note("enable"); }
  void on_disable() override { note("disable"); }
  void on_start() override { note("start"); }
  void on_frame() override {
    ++frames;
    note("frame");
  }
  void on_destroy() override { note("destroy"); }
  static void describe(hf::Describe<Recorder>& d) { d.field("label", &Recorder::label); }
};

// A record holding a reference, for lists of records.
struct Link {
  hf::Ref<hf::GameObject> to;
  float weight = 1;
  static void describe(hf::Describe<Link>& d) {
    d.field("weight", &Link::weight);
    d.field("to", &Link::to);
  }
};

struct Linker : hf::Component {
  hf::Ref<hf::GameObject> target;
  hf::Ref<Recorder> recorder;
  std::vector<hf::Ref<hf::GameObject>> many;
  std::vector<Link> links;
  int count = 0;
  float speed = 1.5f;
  hf::Color tint;
  hf::EventList<float> on_hit;
  float hit_amount = 0;
  hf::Vec3 hit_at{};
  void Bump() { ++count; }
  // The cast drops the fraction, so adding 2.9 counts 2.
  void Add(float v) { count += static_cast<int>(v); }
  void Hit(float amount, hf::Vec3 at) {
    hit_amount += amount;
    hit_at = at;
  }
  void Aim(hf::GameObject* at) { target = at; }
  static void describe(hf::Describe<Linker>& d) {
    d.field("target", &Linker::target);
    d.field("recorder", &Linker::recorder);
    d.field("many", &Linker::many);
    d.field("links", &Linker::links);
    d.field("count", &Linker::count);
    d.field("speed", &Linker::speed);
    d.field("tint", &Linker::tint);
    // The scene key is onHit, unlike the member's own name.
    d.field("onHit", &Linker::on_hit);
    d.op("Bump", &Linker::Bump);
    d.op("Add", &Linker::Add);
    d.op("Hit", &Linker::Hit);
    d.op("Aim", &Linker::Aim);
  }
};

// A numbered family: one class, one row per member.
struct Numbered : hf::Component {
  // Reads the number from the name the component was registered under: for "Num-2" the last dash
  // is at 3, and the text from 4 on gives 2.
  int number() const { return std::stoi(type_name().substr(type_name().find_last_of("-") + 1)); }
};

}  // namespace probe

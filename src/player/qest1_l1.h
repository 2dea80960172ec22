#pragma once
// Level 1's first task: two seconds in, the task and its note (both language copies) appear,
// and the component goes.
#include "engine/core/registry.h"

namespace game {

struct Qest1L1 : hf::Component {
  hf::Ref<hf::GameObject> Qest1, ZapiskaRUS, ZapiskaENG;

  void on_start() override { start_sequence(show()); }

  static void describe(hf::Describe<Qest1L1>& d) {
    d.field("Qest1", &Qest1L1::Qest1);
    d.field("ZapiskaRUS", &Qest1L1::ZapiskaRUS);
    d.field("ZapiskaENG", &Qest1L1::ZapiskaENG);
  }

 private:
  hf::Sequence show();
};

}  // namespace game

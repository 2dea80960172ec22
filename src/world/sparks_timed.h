#pragma once
// Sparks that change once a while after their first frame. One class; each member's steps:
//   SparksOFF  2.2 s, then its own object goes off
//   Sparks03   `Vrema` s, then its emitter stops emitting (`pickup`)
//   Sparks04   `Vrema` s, then `OBJ` comes on (`pickup`)
//   Sparks05   `Vrema1` s, then `OBJTrue` comes on; and `Vrema` s, then `OBJFalse` goes off
#include "engine/core/registry.h"

namespace game {

struct SparksTimed : hf::Component {
  float Vrema = 0;
  float Vrema1 = 0;
  hf::Ref<hf::GameObject> OBJ;
  hf::Ref<hf::GameObject> OBJTrue;
  hf::Ref<hf::GameObject> OBJFalse;
  void on_start() override;
  void pickup();
  static void describe(hf::Describe<SparksTimed>& d) {
    d.field("Vrema", &SparksTimed::Vrema);
    d.field("Vrema1", &SparksTimed::Vrema1);
    d.field("OBJ", &SparksTimed::OBJ);
    d.field("OBJTrue", &SparksTimed::OBJTrue);
    d.field("OBJFalse", &SparksTimed::OBJFalse);
    d.op("pickup", &SparksTimed::pickup);
  }

 private:
  hf::Sequence after(double seconds, hf::Ref<hf::GameObject> target, bool on);
  hf::Sequence pickup_after(double seconds);
};

}  // namespace game

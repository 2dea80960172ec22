#pragma once
// The crowbar hint at a stuck door (`Picap`). While `dclosed` is true a tap changes nothing;
// a scene that sets it false gets the hint on the first tap only: the crowbar's use object
// comes on in place of its idle one, and the message and the note appear.
#include "engine/core/registry.h"

namespace game {

struct DoorCloseFomka : hf::Component {
  hf::Ref<hf::GameObject> SMS;
  hf::Ref<hf::GameObject> ZametkaRU;
  hf::Ref<hf::GameObject> ZametkaENG;
  hf::Ref<hf::GameObject> LOMON;
  hf::Ref<hf::GameObject> LOMOFF;
  bool dclosed = true;
  void Picap();
  static void describe(hf::Describe<DoorCloseFomka>& d) {
    d.field("SMS", &DoorCloseFomka::SMS);
    d.field("ZametkaRU", &DoorCloseFomka::ZametkaRU);
    d.field("ZametkaENG", &DoorCloseFomka::ZametkaENG);
    d.field("LOMON", &DoorCloseFomka::LOMON);
    d.field("LOMOFF", &DoorCloseFomka::LOMOFF);
    d.field("dclosed", &DoorCloseFomka::dclosed);
    d.op("Picap", &DoorCloseFomka::Picap);
  }
};

}  // namespace game

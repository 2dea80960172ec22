#pragma once
// The phone call. `Telefon.picap` (the phone lying in the level) starts the call scene and
// the phone goes; `TelefonQest`, as its object wakes, shows the call's five texts in turn
// (35 s in all), then gives the player back the pause and the camera task, and a second
// later the task itself.
#include "engine/core/registry.h"

namespace game {

struct Telefon : hf::Component {
  hf::Ref<hf::GameObject> Telefon_, ScenDialog;

  void picap();

  static void describe(hf::Describe<Telefon>& d) {
    d.field("Telefon", &Telefon::Telefon_);
    d.field("ScenDialog", &Telefon::ScenDialog);
    d.op("picap", &Telefon::picap);
  }
};

struct TelefonQest : hf::Component {
  hf::Ref<hf::GameObject> Text1, Text2, Text3, Text4, Text5, BG, BookZapR, BookZapE, Qest, Pause, CameraQest,
      BlocSwicher;

  void on_start() override { start_sequence("call", call()); }

  static void describe(hf::Describe<TelefonQest>& d);

 private:
  hf::Sequence call();
  hf::Sequence zp1();
};

}  // namespace game

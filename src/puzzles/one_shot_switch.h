#pragma once
// Switches that act once: `Picap` does the switch's `Close` the first time it comes with
// `dclosed` false (the scene sets it so), and never again. With `dclosed` true (the default)
// `Open` runs, which only keeps it true: nothing shows.
//   PCError       terminal B: the monster goes, the notes, the message, the disk changes
//   SMSDoorClose  a message on the phone
//   SMSLevel5     a message on the phone in both languages
#include "engine/core/registry.h"

namespace game {

struct OneShotSwitch : hf::Component {
  bool dclosed = true;

  void Picap();
  void Open() { dclosed = true; }
  virtual void Close() = 0;
};

struct PCError : OneShotSwitch {
  hf::Ref<hf::GameObject> SMS, DiskOFF, DiskON, TargetM, ZapRUS, ZapENG, AIStop, AISart;
  void Close() override;
  static void describe(hf::Describe<PCError>& d);
};

struct SMSDoorClose : OneShotSwitch {
  hf::Ref<hf::GameObject> SMS;
  void Close() override;
  static void describe(hf::Describe<SMSDoorClose>& d);
};

struct SMSLevel5 : OneShotSwitch {
  hf::Ref<hf::GameObject> SMS, RUSSMS, ENGSMS;
  void Close() override;
  static void describe(hf::Describe<SMSLevel5>& d);
};

}  // namespace game

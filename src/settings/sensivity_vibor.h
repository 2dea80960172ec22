#pragma once
// The lit (ON) and dimmed (OFF) look of the four sensitivity buttons: lights the stored preset
// when the options screen opens, and offers each preset's look as an operation.
#include <array>

#include "engine/core/registry.h"

namespace game {

struct SensivitiVibor : hf::Component {
  hf::Ref<hf::GameObject> DefON, DefOFF, LowON, LowOFF, MediumON, MediumOFF, HighON, HighOFF;

  // Tests "Sen" against 0, 1, 2 and 3 in turn, each time reading it again; any other value
  // leaves the indicators as the scene set them.
  void on_start() override;

  void deffaultB() { show(0); }
  void LowB() { show(1); }
  void MediumB() { show(2); }
  void HightB() { show(3); }

  static void describe(hf::Describe<SensivitiVibor>& d) {
    d.field("DefON", &SensivitiVibor::DefON);
    d.field("DefOFF", &SensivitiVibor::DefOFF);
    d.field("LowON", &SensivitiVibor::LowON);
    d.field("LowOFF", &SensivitiVibor::LowOFF);
    d.field("MediumON", &SensivitiVibor::MediumON);
    d.field("MediumOFF", &SensivitiVibor::MediumOFF);
    d.field("HighON", &SensivitiVibor::HighON);
    d.field("HighOFF", &SensivitiVibor::HighOFF);
    d.op("deffaultB", &SensivitiVibor::deffaultB);
    d.op("LowB", &SensivitiVibor::LowB);
    d.op("MediumB", &SensivitiVibor::MediumB);
    d.op("HightB", &SensivitiVibor::HightB);
  }

 private:
  // Lights the preset storing `sen` and dims the other three, in field order.
  void show(int sen) const;
};

}  // namespace game

#pragma once
// One setting of the desktop options page shown as "Label: choice" on its object's TextMesh,
// in the stored language: an int preference that `Next` steps through its choices, stored at
// once. Choice i is russian[i] / english[i] and stores i, or values[i] when `values` is given
// (degrees, percent); a stored value that is none of them, or none at all, shows and steps as
// the first choice.
#include <string>
#include <vector>

#include "engine/core/registry.h"

namespace game {

struct OptionChoice : hf::Component {
  std::string key;
  std::string labelRussian;
  std::string labelEnglish;
  std::vector<std::string> russian;
  std::vector<std::string> english;
  std::vector<int> values;

  int value() const;  // the choice's index
  void Next();
  void on_enable() override;

  static void describe(hf::Describe<OptionChoice>& d) {
    d.field("key", &OptionChoice::key);
    d.field("labelRussian", &OptionChoice::labelRussian);
    d.field("labelEnglish", &OptionChoice::labelEnglish);
    d.field("russian", &OptionChoice::russian);
    d.field("english", &OptionChoice::english);
    d.field("values", &OptionChoice::values);
    d.op("Next", &OptionChoice::Next);
  }

 private:
  void show();
};

}  // namespace game

#pragma once
// One setting of the desktop options page shown as "Label: choice" on its object's TextMesh,
// in the stored language: an int preference that `Next` steps through its choices (0, 1, ...,
// back to 0), stored at once. Choice i is russian[i] / english[i]; a stored value outside
// them shows and steps as 0.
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

  int value() const;
  void Next();
  void on_enable() override;

  static void describe(hf::Describe<OptionChoice>& d) {
    d.field("key", &OptionChoice::key);
    d.field("labelRussian", &OptionChoice::labelRussian);
    d.field("labelEnglish", &OptionChoice::labelEnglish);
    d.field("russian", &OptionChoice::russian);
    d.field("english", &OptionChoice::english);
    d.op("Next", &OptionChoice::Next);
  }

 private:
  void show();
};

}  // namespace game

#pragma once
// A 3D text that reads the stored language each time it is shown and writes its own
// TextMesh: for texts of pages that may be shown again after the language was switched in
// place (the desktop options page), where a RU/ENG pair set once at the start would lag.
#include <string>

#include "engine/core/registry.h"

namespace game {

// The stored language's variant of a text: Russian when "NewLeng" says so, else English.
const std::string& in_language(const std::string& russian, const std::string& english);

struct BilingualText : hf::Component {
  std::string russian;
  std::string english;

  void on_enable() override;

  static void describe(hf::Describe<BilingualText>& d) {
    d.field("russian", &BilingualText::russian);
    d.field("english", &BilingualText::english);
  }
};

}  // namespace game

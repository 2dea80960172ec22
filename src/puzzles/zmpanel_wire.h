#pragma once
// A plug's wire on the plug panel: it glows `wrongWireColor` while it crosses another wire
// (their trigger volumes overlap) and its own colour otherwise.
#include <string>

#include "engine/core/registry.h"

namespace game {

struct ZmpanelWire : hf::Component {
  std::string panelWireTag = "ZmpanelWire";
  hf::Color wrongWireColor{1, 0.1f, 0.05f, 1};
  hf::Color defaultWireColor{1, 1, 1, 1};
  bool isIntersecting = false;

  void on_start() override;
  void on_trigger_enter(hf::Collider& other) override;
  void on_trigger_exit(hf::Collider& other) override;

  static void describe(hf::Describe<ZmpanelWire>& d) {
    d.field("panelWireTag", &ZmpanelWire::panelWireTag);
    d.field("wrongWireColor", &ZmpanelWire::wrongWireColor);
  }

 private:
  void show();
  // Wires crossing this one now: it glows until the last of them has left, not the first.
  int crossings_ = 0;
};

}  // namespace game

/*
 * Counts the other wires overlapping this one and turns the count into `isIntersecting`, which
 * picks the line's colour and which the panel reads when it decides whether a plug is placed.
 */
#include "puzzles/zmpanel_wire.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"

namespace game {

void ZmpanelWire::on_start() {
  if (auto* line = get_component<hf::LineRenderer>()) defaultWireColor = line->color;
}

void ZmpanelWire::on_trigger_enter(hf::Collider& other) {
  if (!other.object().compare_tag(panelWireTag)) return;
  ++crossings_;
  show();
}

void ZmpanelWire::on_trigger_exit(hf::Collider& other) {
  if (!other.object().compare_tag(panelWireTag)) return;
  // An exit without a counted entry must not push the count below zero.
  if (crossings_ > 0) --crossings_;
  show();
}

void ZmpanelWire::show() {
  isIntersecting = crossings_ > 0;
  if (auto* line = get_component<hf::LineRenderer>()) line->color = isIntersecting ? wrongWireColor : defaultWireColor;
}

}  // namespace game

HF_COMPONENT(game::ZmpanelWire, "ZmpanelWire")

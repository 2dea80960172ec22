/*
 * Appends each call's text and game time to two lists, which stay index-aligned.
 */
#include "event_probe.h"

#include "engine/core/engine.h"

void AnimEventProbe::knock(std::string which) {
  heard.push_back(std::move(which));
  at.push_back(hf::now());
}

void AnimEventProbe::blink() {
  heard.push_back("blink");
  at.push_back(hf::now());
}

HF_COMPONENT(AnimEventProbe, "AnimEventProbe")

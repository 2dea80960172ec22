#pragma once
// The one full-screen fade of the game: a texture drawn over everything by the GUI, at the
// shared opacity. Its direction, speed and opacity are shared by the
// whole game and outlive scene loads: a sequence darkens the screen just before loading the
// next scene, and the next scene's fade starts black and clears. Any component may steer it
// through darken() and clear().
#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/render/texture.h"

namespace game {

struct FadeInOut : hf::Component {
  // Class-wide: one fade state for the whole run, never reset by a scene load.
  static inline float fadeSpeed = 0.3f;  // opacity change per second
  static inline float alpha = 1.0f;      // current opacity, 0..1
  static inline int fadeDir = -1;        // +1 darkens towards opaque, -1 clears

  hf::AssetRef<hf::Texture> fadeOutTexture;  // drawn over the whole screen, normally black
  int drawDepth = -1000;                      // above every other GUI

  // Towards opaque (+1) or clear (-1) at `speed` opacity per second.
  static void darken(float speed);
  static void clear(float speed);
  // Moves the opacity by direction x speed x `seconds`, kept within 0..1.
  static void advance(double seconds);

  void fadeIn() { fadeDir = -1; }
  void fadeOut() { fadeDir = +1; }

  void on_start() override;
  void on_gui() override;

  static void describe(hf::Describe<FadeInOut>& d);
};

}  // namespace game

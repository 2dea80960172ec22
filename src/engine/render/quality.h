#pragma once
// Graphics quality levels, vertical sync and the frame-rate cap. Process-wide, readable and
// settable headless too; the renderer reads them every frame.
//
// What each level changes:
//
//  level  name        render  lights per  fog        effects  texture filtering     ambient     shadowed
//                     scale   object                 quality                                    lights, map
//  0      Fastest     0.50    1           per vertex low      bilinear, no mipmaps  flat        0
//  1      Fast        0.75    2           per vertex low      trilinear             flat        0
//  2      Simple      0.85    4           per pixel  medium   trilinear             flat        1, 512
//  3      Good        1.00    4           per pixel  medium   trilinear, 2x aniso   hemisphere  2, 1024
//  4      Beautiful   1.00    8           per pixel  high     trilinear, 4x aniso   hemisphere  3, 1024
//  5      Fantastic   1.00    8           per pixel  high     trilinear, 8x aniso   hemisphere  4, 2048
//
// Render scale: the 3D image is drawn at that fraction of the screen and stretched to fit
// (the GUI always draws at full size). Lights per object: the lights reaching each object
// that are strongest there (a directional light counts its intensity). Effects quality: the
// image effects' resolution and taps (bloom and blur at quarter size with few taps at low,
// half size and more taps at high).
// Hemisphere ambient is the shadow-ish detail: faces turned to the floor get less ambient
// light, which grounds objects that have no real shadows.
// Shadowed lights: at most this many lights that cast shadows (`shadows: true`) get a shadow
// map each frame, the strongest at the camera first, each map that many texels a side
// (shadow_maps.h).
#include "engine/render/texture.h"

namespace hf {

struct QualityLevel {
  const char* name;
  float render_scale;
  int lights_per_object;
  bool pixel_fog;
  int effect_quality;  // 0 low, 1 medium, 2 high
  TextureFiltering filtering;
  bool hemisphere_ambient;
  int shadowed_lights;
  int shadow_map_size;
};

class Quality {
 public:
  static constexpr int level_count = 6;
  static constexpr int default_level = 3;

  static int level();
  // Out-of-range levels are clamped. Without `apply_expensive_changes` the render scale and
  // texture filtering keep their old values until a later call applies them.
  static void set_level(int level, bool apply_expensive_changes = true);
  static const QualityLevel& table(int level);
  // The level in effect, with any expensive changes still held back.
  static const QualityLevel& current();

  // 0 shows frames as soon as they are drawn; 1 waits for every refresh, 2 for every second.
  static int vsync_count();
  static void set_vsync_count(int count);
  // Frames per second at most when vertical sync is off; 0 or less: no cap.
  static int target_frame_rate();
  static void set_target_frame_rate(int fps);

  // Back to the start-up values (tests).
  static void reset();
};

}  // namespace hf

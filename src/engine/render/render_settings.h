#pragma once
// The scene's light and air: ambient light, the sky's colours and exponential fog. A scene
// file sets them under `settings:`
//
//   settings:
//     render:
//       ambient: [0.08, 0.08, 0.1]
//       sky: [0.02, 0.02, 0.04]          # zenith of the sky that cameras clearing to
//       horizon: [0.1, 0.1, 0.12]        #   "skybox" show (fog colour wins when fog is on)
//       fog: {color: [0.05, 0.05, 0.06], density: 0.08}   # or fog: off
//       sky_texture: textures/kit/night_sky.png   # a panorama: u round the horizon, v from
//                                                 #   the zenith down (the colours then unused)
//
// Fog is exponential: a surface d metres away keeps exp(-density x d) of its own colour.
// The values are read when a scene starts and may be changed at run time.
#include <memory>
#include <string>

#include "engine/core/maths.h"

namespace YAML {
class Node;
}

namespace hf {

class Scene;
class Texture;

struct RenderSettings {
  Color ambient{0.2f, 0.2f, 0.22f, 1};
  Color sky{0.03f, 0.035f, 0.05f, 1};
  Color horizon{0.12f, 0.12f, 0.14f, 1};
  bool fog = false;
  Color fog_color{0.1f, 0.1f, 0.11f, 1};
  float fog_density = 0.05f;
  std::shared_ptr<const Texture> sky_texture;  // none: the two colours

  // The settings of the running scene (defaults when it says nothing).
  static RenderSettings& current();
  // Reads a scene's `render` settings; "" when fine, else what is wrong.
  static std::string read(const YAML::Node& node, RenderSettings& out);
  static void load_for(const Scene& scene);
};

}  // namespace hf

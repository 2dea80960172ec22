#pragma once
// The renderer's GLSL programs, compiled the first time each is used (the library lives
// within one GL context, like the renderer that owns it): one
// surface program per material shader, and the sprite, sky and copy programs.
//
// Surface uniforms: u_model, u_normal_matrix, u_view_projection, u_camera_position, u_main_tex
// and u_main_st (scale xy, offset zw), the surface maps (u_projection 0 uv, 1 box, 2 world,
// u_tile_size, u_object_scale, u_normal_tex with u_has_normal_map, u_roughness_tex times
// u_roughness, u_emission_tex times u_emission), u_color, u_emission, u_ambient, u_hemisphere, the
// lights (u_light_count and, for each, u_light_position[i] (xyz; w 0 for a directional
// light, whose xyz is then the direction the light travels), u_light_color[i] (colour x
// intensity, w range) and u_light_spot[i] (xyz axis, w cosine of the half angle; -2 for no
// cone)), fog (u_fog_mode 0 off, 1 per vertex, 2 per pixel; u_fog_color, u_fog_density) and
// for "Dissolve" u_dissolve_tex, u_dissolve_st, u_dissolve_power, u_dissolve_edge_color,
// u_dissolve_thickness; shadows (u_light_shadow[i] per light, -1 or the slot of its map,
// u_shadow_map0..3 on units 5..8, u_shadow_cube0..3 on units 9..12, u_shadow_matrix[s],
// u_shadow_light[s], u_shadow_texel[s]; see shadow_maps.h).
#include <map>
#include <memory>

#include "engine/render/shader.h"
#include "engine/render/shader_program.h"

namespace hf {

inline constexpr int kMaxLights = 8;

class ShaderLibrary {
 public:
  const ShaderProgram& surface(Shader::Kind kind);
  // Textured, vertex-coloured quads: u_view_projection, u_texture, u_round (1: a soft dot
  // instead of the texture, for particles), u_camera_position and the fog uniforms.
  const ShaderProgram& sprite();
  // A sky from u_horizon to u_sky (zenith) by view direction; u_inverse_view_projection.
  const ShaderProgram& sky();
  // Depth alone, for shadow maps: u_model, u_light_view_projection; with u_linear_depth 1 it
  // stores distance from u_light_position over u_far instead (point lights' cubes).
  const ShaderProgram& shadow_depth();
  // Copies u_image into the viewport, clamped to displayable colours.
  // Copies u_image into the viewport, clamped to displayable colours, through u_gamma (1: as is).
  const ShaderProgram& copy();

 private:
  const ShaderProgram& get(int key, const char* vertex, const std::string& fragment);
  std::map<int, std::unique_ptr<ShaderProgram>> programs_;
};

}  // namespace hf

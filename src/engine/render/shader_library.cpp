#include "engine/render/shader_library.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/render/fullscreen_pass.h"
#include "engine/render/gl.h"

namespace hf {

namespace {

const char* const kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
uniform vec4 u_main_st;
uniform vec4 u_dissolve_st;
uniform vec3 u_camera_position;
uniform int u_fog_mode;
uniform float u_fog_density;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec2 v_dissolve_uv;
out float v_fog;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = u_normal_matrix * a_normal;
  v_uv = a_uv * u_main_st.xy + u_main_st.zw;
  v_dissolve_uv = a_uv * u_dissolve_st.xy + u_dissolve_st.zw;
  v_fog = u_fog_mode == 1 ? exp(-u_fog_density * distance(world.xyz, u_camera_position)) : 1.0;
  gl_Position = u_view_projection * world;
}
)";

// Shared by every surface kind; KIND_* selects what differs.
const char* const kSurfaceFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec2 v_dissolve_uv;
in float v_fog;
out vec4 frag;
uniform sampler2D u_main_tex;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform vec3 u_ambient;
uniform int u_hemisphere;
uniform int u_light_count;
uniform vec4 u_light_position[8];
uniform vec4 u_light_color[8];
uniform vec4 u_light_spot[8];
uniform vec3 u_camera_position;
uniform int u_fog_mode;
uniform vec3 u_fog_color;
uniform float u_fog_density;
uniform sampler2D u_dissolve_tex;
uniform float u_dissolve_power;
uniform vec3 u_dissolve_edge_color;
uniform float u_dissolve_thickness;

// Textures are stored top row first; meshes count v from the bottom.
vec4 sample_flipped(sampler2D t, vec2 uv) { return texture(t, vec2(uv.x, 1.0 - uv.y)); }

vec3 lighting(vec3 n) {
  float ambient_share = u_hemisphere == 1 ? mix(0.55, 1.0, n.y * 0.5 + 0.5) : 1.0;
  vec3 sum = u_ambient * ambient_share;
  for (int i = 0; i < u_light_count; ++i) {
    vec3 to_light;
    float fade = 1.0;
    if (u_light_position[i].w == 0.0) {
      to_light = -u_light_position[i].xyz;
    } else {
      vec3 d = u_light_position[i].xyz - v_world;
      float dist = length(d);
      to_light = d / max(dist, 1e-4);
      float x = clamp(dist / max(u_light_color[i].w, 1e-4), 0.0, 1.0);
      fade = (1.0 - x * x) * (1.0 - x * x);
      if (u_light_spot[i].w > -1.5) {
        float c = dot(-to_light, u_light_spot[i].xyz);
        float outer = u_light_spot[i].w;
        fade *= smoothstep(outer, mix(outer, 1.0, 0.25), c);
      }
    }
    sum += u_light_color[i].rgb * max(dot(n, to_light), 0.0) * fade;
  }
  return sum;
}

void main() {
  vec4 albedo = sample_flipped(u_main_tex, v_uv) * u_color;
  vec3 n = normalize(v_normal) * (gl_FrontFacing ? 1.0 : -1.0);
#if defined(KIND_UNLIT)
  vec3 c = albedo.rgb;
#else
  vec3 c = albedo.rgb * lighting(n) + u_emission;
#endif
#if defined(KIND_SELF_ILLUMIN)
  c += albedo.rgb;
#endif
#if defined(KIND_DISSOLVE)
  // What remains of the surface shrinks as the power falls: 0.65 and above shows it all.
  float pattern = sample_flipped(u_dissolve_tex, v_dissolve_uv).r;
  float keep = u_dissolve_power + 0.35;
  if (pattern > keep) discard;
  float edge = 1.0 - smoothstep(0.0, max(abs(u_dissolve_thickness), 1e-3), keep - pattern);
  c += u_dissolve_edge_color * edge * 2.0;
#endif
  float fog = u_fog_mode == 2 ? exp(-u_fog_density * distance(v_world, u_camera_position)) : v_fog;
  c = mix(u_fog_color, c, clamp(fog, 0.0, 1.0));
#if defined(KIND_TRANSPARENT)
  frag = vec4(c, albedo.a);
#else
  frag = vec4(c, 1.0);
#endif
}
)";

const char* const kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view_projection;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_world;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_world = a_position;
  gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

const char* const kSpriteFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
in vec3 v_world;
out vec4 frag;
uniform sampler2D u_texture;
uniform int u_round;
uniform int u_fog_mode;
uniform vec3 u_fog_color;
uniform float u_fog_density;
uniform int u_fog_additive;
uniform vec3 u_camera_position;
void main() {
  vec4 c = v_color;
  if (u_round == 1) c.a *= smoothstep(1.0, 0.3, length(v_uv * 2.0 - 1.0));
  else c *= texture(u_texture, v_uv);
  if (u_fog_mode != 0) {
    float fog = clamp(exp(-u_fog_density * distance(v_world, u_camera_position)), 0.0, 1.0);
    // Glow added on top fades to nothing in fog; blended colour fades to the fog's.
    c.rgb = u_fog_additive == 1 ? c.rgb * fog : mix(u_fog_color, c.rgb, fog);
  }
  frag = c;
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec2 v_uv;
out vec4 frag;
uniform mat4 u_inverse_view_projection;
uniform vec3 u_sky;
uniform vec3 u_horizon;
void main() {
  vec4 near = u_inverse_view_projection * vec4(v_uv * 2.0 - 1.0, -1.0, 1.0);
  vec4 far = u_inverse_view_projection * vec4(v_uv * 2.0 - 1.0, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  float up = smoothstep(-0.05, 0.45, dir.y);
  frag = vec4(mix(u_horizon, u_sky, up), 1.0);
}
)";

const char* const kCopyFragment = R"(#version 330 core
in vec2 v_uv;
out vec4 frag;
uniform sampler2D u_image;
uniform float u_gamma;
void main() { frag = vec4(pow(clamp(texture(u_image, v_uv).rgb, 0.0, 1.0), vec3(1.0 / u_gamma)), 1.0); }
)";

const char* kind_define(Shader::Kind kind) {
  switch (kind) {
    case Shader::Kind::diffuse: return "KIND_DIFFUSE";
    case Shader::Kind::self_illumin: return "KIND_SELF_ILLUMIN";
    case Shader::Kind::transparent: return "KIND_TRANSPARENT";
    case Shader::Kind::unlit: return "KIND_UNLIT";
    case Shader::Kind::dissolve: return "KIND_DISSOLVE";
  }
  return "KIND_DIFFUSE";
}

enum Key { kSprite = 100, kSky, kCopy };

}  // namespace

const ShaderProgram& ShaderLibrary::get(int key, const char* vertex, const std::string& fragment) {
  auto it = programs_.find(key);
  if (it != programs_.end()) return *it->second;
  std::string error;
  auto built = ShaderProgram::build(vertex, fragment, error);
  // The renderer's own shaders are part of the program: a failure is a bug, found at once.
  if (!built) throw std::runtime_error(fmt::format("renderer shader {} failed: {}", key, error));
  return *programs_.emplace(key, std::make_unique<ShaderProgram>(std::move(*built))).first->second;
}

const ShaderProgram& ShaderLibrary::surface(Shader::Kind kind) {
  std::string fragment = fmt::format("#version 330 core\n#define {}\n{}", kind_define(kind), kSurfaceFragment);
  return get(static_cast<int>(kind), kSurfaceVertex, fragment);
}

const ShaderProgram& ShaderLibrary::sprite() { return get(kSprite, kSpriteVertex, kSpriteFragment); }
const ShaderProgram& ShaderLibrary::sky() { return get(kSky, fullscreen_vertex_shader, kSkyFragment); }
const ShaderProgram& ShaderLibrary::copy() { return get(kCopy, fullscreen_vertex_shader, kCopyFragment); }

}  // namespace hf

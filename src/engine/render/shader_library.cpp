/*
 * Holds the GLSL of the renderer's programs and builds each one the first time it is asked for,
 * keeping it under an integer key. The surface kinds share one vertex and one fragment source, and
 * a define placed in front picks what is compiled in; sprites, sky, copy and shadow depth have
 * sources of their own. The shadow depth and surface programs belong together: one writes the
 * depths the other compares against, so a change to how depth is measured has to be made in both.
 */
#include "engine/render/shader_library.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/render/fullscreen_pass.h"
#include "engine/render/gl.h"

namespace hf {

namespace {

// Takes a mesh vertex to the world and prepares the coordinates the fragment stage chooses
// between. v_box is the position along the object's own axes times its scale: a unit cube scaled
// to 3 runs from -1.5 to 1.5, so a tile size of 1.5 gives two repeats. Fog mode 1 is worked out
// here per vertex and interpolated; mode 2 leaves v_fog at 1 and is worked out per pixel; mode 0
// keeps the 1, which means no fog. Interpolation shortens normals, so the fragment stage
// normalizes v_normal again.
const char* const kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
uniform vec3 u_object_scale;
uniform vec4 u_main_st;
uniform vec4 u_dissolve_st;
uniform vec3 u_camera_position;
uniform int u_fog_mode;
uniform float u_fog_density;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec2 v_dissolve_uv;
out vec3 v_box;
out vec3 v_box_normal;
out float v_fog;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = u_normal_matrix * a_normal;
  v_uv = a_uv;
  v_dissolve_uv = a_uv * u_dissolve_st.xy + u_dissolve_st.zw;
  // The object's own axes in metres: a scaled box keeps its texture's size on every face.
  v_box = a_position * u_object_scale;
  v_box_normal = a_normal;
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
in vec3 v_box;
in vec3 v_box_normal;
in float v_fog;
out vec4 frag;
uniform sampler2D u_main_tex;
uniform vec4 u_main_st;
uniform int u_projection;
uniform float u_tile_size;
uniform sampler2D u_normal_tex;
uniform int u_has_normal_map;
uniform sampler2D u_roughness_tex;
uniform float u_roughness;
uniform sampler2D u_emission_tex;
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

// The two axes across the face, in metres over the tile size: x across, y up the face (or
// along +z on floors and ceilings).
vec2 projected(vec3 p, vec3 n) {
  vec3 a = abs(n);
  vec2 uv;
  if (a.y >= a.x && a.y >= a.z) uv = vec2(p.x, p.z);
  else if (a.x >= a.z) uv = vec2(n.x > 0.0 ? -p.z : p.z, p.y);
  else uv = vec2(n.z > 0.0 ? p.x : -p.x, p.y);
  return uv / u_tile_size;
}

vec2 surface_uv() {
  vec2 uv = v_uv;
  if (u_projection == 1) uv = projected(v_box, v_box_normal);
  else if (u_projection == 2) uv = projected(v_world, v_normal);
  return uv * u_main_st.xy + u_main_st.zw;
}

// The normal map's frame from how position and coordinates change across the pixel, so any
// mesh or projection is bump-mapped without stored tangents.
vec3 mapped_normal(vec3 n, vec2 uv) {
  if (u_has_normal_map == 0) return n;
  vec3 dp1 = dFdx(v_world), dp2 = dFdy(v_world);
  vec2 duv1 = dFdx(uv), duv2 = dFdy(uv);
  vec3 dp2perp = cross(dp2, n), dp1perp = cross(n, dp1);
  vec3 t = dp2perp * duv1.x + dp1perp * duv2.x;
  vec3 b = dp2perp * duv1.y + dp1perp * duv2.y;
  float len = max(dot(t, t), dot(b, b));
  if (len < 1e-20) return n;
  float k = inversesqrt(len);
  vec3 m = sample_flipped(u_normal_tex, uv).xyz * 2.0 - 1.0;
  return normalize(mat3(t * k, b * k, n) * m);
}

// Shadows: each lit slot names its shadow map (u_light_shadow[i], -1 for none). Samplers
// cannot be picked by a variable index in this GLSL, so each map has its own name.
uniform int u_light_shadow[8];
uniform sampler2DShadow u_shadow_map0;
uniform sampler2DShadow u_shadow_map1;
uniform sampler2DShadow u_shadow_map2;
uniform sampler2DShadow u_shadow_map3;
uniform samplerCubeShadow u_shadow_cube0;
uniform samplerCubeShadow u_shadow_cube1;
uniform samplerCubeShadow u_shadow_cube2;
uniform samplerCubeShadow u_shadow_cube3;
uniform mat4 u_shadow_matrix[4];
uniform vec4 u_shadow_light[4];  // xyz the point light's position, w its reach; w 0 for a 2D map
uniform float u_shadow_texel[4];

// Nine comparisons over a texel and a half round the point: a soft edge.
float filtered_2d(sampler2DShadow map, vec3 p, float texel) {
  float sum = 0.0;
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x) sum += texture(map, vec3(p.xy + vec2(x, y) * texel * 1.5, p.z));
  return sum / 9.0;
}

float filtered_cube(samplerCubeShadow map, vec3 d, float depth, float spread) {
  vec3 a = normalize(cross(d, abs(d.y) < 0.9 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0)));
  vec3 b = cross(d, a);
  float sum = 0.0;
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x) sum += texture(map, vec4(d + (a * float(x) + b * float(y)) * spread, depth));
  return sum / 9.0;
}

float shadow_in(int s, vec3 world) {
  vec4 light = u_shadow_light[s];
  if (light.w > 0.0) {
    vec3 d = world - light.xyz;
    // The taps spread over about two texels; the comparison allows for the slope between them.
    float spread = length(d) * 0.005;
    float depth = (length(d) - 0.02 - spread * 3.0) / light.w;
    if (s == 0) return filtered_cube(u_shadow_cube0, d, depth, spread);
    if (s == 1) return filtered_cube(u_shadow_cube1, d, depth, spread);
    if (s == 2) return filtered_cube(u_shadow_cube2, d, depth, spread);
    return filtered_cube(u_shadow_cube3, d, depth, spread);
  }
  vec4 c = u_shadow_matrix[s] * vec4(world, 1.0);
  vec3 p = c.xyz / c.w * 0.5 + 0.5;
  if (c.w <= 0.0 || p.z >= 1.0 || any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0)))) return 1.0;
  p.z -= 0.0015;
  float texel = u_shadow_texel[s];
  if (s == 0) return filtered_2d(u_shadow_map0, p, texel);
  if (s == 1) return filtered_2d(u_shadow_map1, p, texel);
  if (s == 2) return filtered_2d(u_shadow_map2, p, texel);
  return filtered_2d(u_shadow_map3, p, texel);
}

// How much of light i reaches the point: 1 unless its map says something is in the way. The
// point is moved off its surface a little, more as the light grazes it, against acne.
float shadow_of(int i, vec3 n, vec3 to_light) {
  int s = u_light_shadow[i];
  if (s < 0) return 1.0;
  float grazing = 1.0 - max(dot(n, to_light), 0.0);
  return shadow_in(s, v_world + n * (0.01 + 0.03 * grazing));
}

// Diffuse light in rgb; the highlights of a surface smoother than matte are added apart, so
// they are not tinted by its colour.
vec3 highlights = vec3(0.0);

vec3 lighting(vec3 n, float roughness) {
  float ambient_share = u_hemisphere == 1 ? mix(0.55, 1.0, n.y * 0.5 + 0.5) : 1.0;
  vec3 sum = u_ambient * ambient_share;
  vec3 to_eye = normalize(u_camera_position - v_world);
  float shininess = mix(96.0, 6.0, roughness);
  float gloss = (1.0 - roughness) * (1.0 - roughness);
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
    fade *= shadow_of(i, normalize(v_normal) * (gl_FrontFacing ? 1.0 : -1.0), to_light);
    float lambert = max(dot(n, to_light), 0.0);
    sum += u_light_color[i].rgb * lambert * fade;
    if (gloss > 0.0 && lambert > 0.0) {
      float specular = pow(max(dot(n, normalize(to_light + to_eye)), 0.0), shininess);
      highlights += u_light_color[i].rgb * specular * gloss * fade;
    }
  }
  return sum;
}

void main() {
  vec2 uv = surface_uv();
  vec4 albedo = sample_flipped(u_main_tex, uv) * u_color;
  vec3 n = normalize(v_normal) * (gl_FrontFacing ? 1.0 : -1.0);
  n = mapped_normal(n, uv);
  float roughness = clamp(sample_flipped(u_roughness_tex, uv).r * u_roughness, 0.0, 1.0);
#if defined(KIND_UNLIT)
  vec3 c = albedo.rgb;
#else
  vec3 c = albedo.rgb * lighting(n, roughness) + highlights + u_emission * sample_flipped(u_emission_tex, uv).rgb;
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

// Corners arrive already in the space u_view_projection starts from, as there is no model matrix:
// the screen painter gives pixels and an orthographic matrix. The attribute layout is not a
// mesh's: location 1 holds texture coordinates here and the normal there, so the two kinds of
// vertex array cannot be exchanged. v_world serves fog alone.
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

// With u_round at 1 the texture is not sampled, and the quad is shaped by the distance from its
// middle. Any fog mode but 0 is worked out per pixel here, and with 0 the other fog uniforms and
// the camera position are not read. At density 0.02 and distance 50 the fog factor is exp(-1),
// about 0.37: additive glow keeps 37% of its colour, while a blended sprite mixes that with 63% of
// the fog's. Alpha is left alone by fog.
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

// Each pixel is unprojected at the near and the far plane, and the difference gives the view
// direction without needing the camera's position. The gradient is halfway between horizon and sky
// colour at dir.y 0.2, since (0.2 + 0.05) / 0.5 = 0.5. In the panorama +z falls on u 0.5 and +x on
// 0.75, so the seam lies at -z; reading level 0 outright keeps the jump of u there from selecting
// a tiny mip level and showing as a line.
const char* const kSkyFragment = R"(#version 330 core
in vec2 v_uv;
out vec4 frag;
uniform mat4 u_inverse_view_projection;
uniform vec3 u_sky;
uniform vec3 u_horizon;
uniform int u_has_panorama;
uniform sampler2D u_panorama;
uniform int u_fogged;
void main() {
  vec4 near = u_inverse_view_projection * vec4(v_uv * 2.0 - 1.0, -1.0, 1.0);
  vec4 far = u_inverse_view_projection * vec4(v_uv * 2.0 - 1.0, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  float up = smoothstep(-0.05, 0.45, dir.y);
  vec3 c = mix(u_horizon, u_sky, up);
  if (u_has_panorama == 1) {
    // u round the horizon from +z towards +x, v from the zenith down.
    vec2 uv = vec2(atan(dir.x, dir.z) / 6.2831853 + 0.5, acos(clamp(dir.y, -1.0, 1.0)) / 3.1415927);
    vec3 p = textureLod(u_panorama, uv, 0.0).rgb;
    // Fog swallows the sky near the horizon, as it does the ground.
    c = u_fogged == 1 ? mix(u_horizon, p, smoothstep(0.0, 0.35, dir.y)) : p;
  }
  frag = vec4(c, 1.0);
}
)";

// The clamp comes before pow, which is undefined for a negative base; it also cuts values above 1.
// A gamma of 1 copies the picture as it is, and 2 lifts 0.25 to 0.5. u_gamma must not be 0, as it
// divides.
const char* const kCopyFragment = R"(#version 330 core
in vec2 v_uv;
out vec4 frag;
uniform sampler2D u_image;
uniform float u_gamma;
void main() { frag = vec4(pow(clamp(texture(u_image, v_uv).rgb, 0.0, 1.0), vec3(1.0 / u_gamma)), 1.0); }
)";

// Reads positions from location 0, as the surface vertex shader does, and places them in the world
// the same way, so a caster's shadow matches its drawn shape. For 2D maps the surface shader
// scales clip coordinates to 0..1 itself, so its u_shadow_matrix has to be the plain matrix used
// here.
const char* const kShadowDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_light_view_projection;
out vec3 v_world;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  gl_Position = u_light_view_projection * world;
}
)";

// For a cube, u_far must equal the w of u_shadow_light in the surface shader, which divides by it
// too. With a reach of 10, a caster 4 away stores 0.4; a point 6 away compares with (6 - 0.02 -
// 0.09) / 10 = 0.589 and lies behind it. A shader that writes gl_FragDepth on one path has to
// write it on the others, so a 2D map gets its usual depth by hand.
const char* const kShadowDepthFragment = R"(#version 330 core
in vec3 v_world;
uniform int u_linear_depth;
uniform vec3 u_light_position;
uniform float u_far;
void main() {
  // A point light's cube holds distances, so one comparison serves every face.
  gl_FragDepth = u_linear_depth == 1 ? distance(v_world, u_light_position) / u_far : gl_FragCoord.z;
}
)";

// The name returned has to match an #if in the surface fragment source. KIND_DIFFUSE is tested
// nowhere there: it stands for the plain path, lit and opaque, which is also what a misspelt name
// would silently give.
const char* kind_define(Shader::Kind kind) {
  switch (kind) {
    case Shader::Kind::diffuse: return "KIND_DIFFUSE";
    // The surface's own colour is added once more after lighting, so it still shows in full where
    // no light reaches.
    case Shader::Kind::self_illumin: return "KIND_SELF_ILLUMIN";
    // Of the five, this kind alone passes the texture's and colour's alpha on; the others write 1,
    // whatever their alpha is.
    case Shader::Kind::transparent: return "KIND_TRANSPARENT";
    // Leaves out lights, ambient, highlights and emission, but fog still applies.
    case Shader::Kind::unlit: return "KIND_UNLIT";
    // Noise above the power plus 0.35 is discarded. At power 0.2 the limit is 0.55: noise of 0.6
    // vanishes, and 0.5 stays, 0.05 inside the edge. With a thickness of 0.1 the glow there is
    // 0.5, doubled to one full edge colour.
    case Shader::Kind::dissolve: return "KIND_DISSOLVE";
  }
  return "KIND_DIFFUSE";
}

// These share the key space with the surface kinds, which use their enum values 0 to 4. Starting
// at 100 keeps the two apart; an overlap would return the wrong program.
enum Key { kSprite = 100, kSky, kCopy, kShadowDepth };

}  // namespace

// The key alone decides a hit, and the sources are then ignored, so one key must stand for one
// pair of sources. Building compiles GLSL, so the first call for a key needs a current GL context.
const ShaderProgram& ShaderLibrary::get(int key, const char* vertex, const std::string& fragment) {
  auto it = programs_.find(key);
  if (it != programs_.end()) return *it->second;
  std::string error;
  auto built = ShaderProgram::build(vertex, fragment, error);
  // The renderer's own shaders are part of the program: a failure is a bug, found at once.
  if (!built) throw std::runtime_error(fmt::format("renderer shader {} failed: {}", key, error));
  // Reached only after a successful build, so a failed key is not stored. Each program has its own
  // heap allocation, so the reference handed out stays good as more are added.
  return *programs_.emplace(key, std::make_unique<ShaderProgram>(std::move(*built))).first->second;
}

// The program takes up to eight lights and four shadow maps, so u_light_count must not pass 8 and
// a light's shadow slot runs from 0 to 3, or -1 for none. Its thirteen samplers fit the sixteen
// units GL 3.3 guarantees a fragment shader. Samplers of different types may not share a unit when
// drawing, so the 2D, shadow and cube samplers need separate units even when a map is not in use.
const ShaderProgram& ShaderLibrary::surface(Shader::Kind kind) {
  // #version has to come before everything else, so the shared source carries none and the define
  // follows it. The source goes in as an argument, not as part of the format string, so its braces
  // are not read as fields.
  std::string fragment = fmt::format("#version 330 core\n#define {}\n{}", kind_define(kind), kSurfaceFragment);
  return get(static_cast<int>(kind), kSurfaceVertex, fragment);
}

const ShaderProgram& ShaderLibrary::sprite() { return get(kSprite, kSpriteVertex, kSpriteFragment); }
// The sky and copy fragments read v_uv from the full-screen vertex shader, and the sky's
// unprojection counts on it running from 0 to 1 across the picture.
const ShaderProgram& ShaderLibrary::sky() { return get(kSky, fullscreen_vertex_shader, kSkyFragment); }
const ShaderProgram& ShaderLibrary::shadow_depth() { return get(kShadowDepth, kShadowDepthVertex, kShadowDepthFragment); }
const ShaderProgram& ShaderLibrary::copy() { return get(kCopy, fullscreen_vertex_shader, kCopyFragment); }

}  // namespace hf

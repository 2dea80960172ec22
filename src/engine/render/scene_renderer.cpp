/*
 * Draws a gathered scene through one camera: lights are prepared, the viewport is cleared, the sky
 * is drawn if asked for, then opaque surfaces go in an order that saves state changes and
 * everything blended goes farthest first. `gather` takes the snapshot of enabled components that
 * the passes read. The renderer remembers the bound program, textures, vertex array and winding to
 * skip repeated GL calls; `begin_pass` resets that memory, and code that binds behind its back
 * must invalidate it. Sprite batches outlive a draw, and `end_frame` drops those that went unused.
 */
#include "engine/render/scene_renderer.h"

#include <algorithm>
#include <tuple>
#include <variant>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/draw_counts.h"
#include "engine/render/font.h"
#include "engine/render/frustum.h"
#include "engine/render/fullscreen_pass.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/shadow_maps.h"
#include "engine/render/text_mesh.h"

namespace hf {

namespace {

template <class T>
void gather_enabled(std::vector<T*>& out) {
  for (T* c : Engine::current().find_all<T>())
    if (c->enabled()) out.push_back(c);
}

Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

// 0 means no texture. Surfaces store these raw names, so a missing map can still be told from a
// white one; `or_white` is applied only when binding.
GLuint name_of(const std::shared_ptr<const Texture>& t) { return t ? t->gl_name() : 0; }
GLuint or_white(GLuint name) { return name ? name : Texture::white()->gl_name(); }

// Shared by all the programs here. The names ending in `[0]` are arrays, uploaded from their first
// element on.
const Uniform u_model("u_model"), u_normal_matrix("u_normal_matrix"), u_view_projection("u_view_projection"),
    u_main_tex("u_main_tex"), u_main_st("u_main_st"), u_color("u_color"), u_emission("u_emission"),
    u_ambient("u_ambient"), u_hemisphere("u_hemisphere"), u_projection("u_projection"), u_tile_size("u_tile_size"),
    u_object_scale("u_object_scale"), u_has_normal_map("u_has_normal_map"), u_normal_tex("u_normal_tex"),
    u_roughness_tex("u_roughness_tex"), u_roughness("u_roughness"), u_emission_tex("u_emission_tex"),
    u_dissolve_tex("u_dissolve_tex"), u_dissolve_st("u_dissolve_st"), u_dissolve_power("u_dissolve_power"),
    u_dissolve_edge_color("u_dissolve_edge_color"), u_dissolve_thickness("u_dissolve_thickness"),
    u_light_count("u_light_count"), u_light_position("u_light_position[0]"), u_light_color("u_light_color[0]"),
    u_light_spot("u_light_spot[0]"), u_light_shadow("u_light_shadow[0]"), u_shadow_matrix("u_shadow_matrix[0]"),
    u_shadow_light("u_shadow_light[0]"), u_shadow_texel("u_shadow_texel[0]"), u_fog_mode("u_fog_mode"),
    u_fog_color("u_fog_color"), u_fog_density("u_fog_density"), u_camera_position("u_camera_position"),
    u_fog_additive("u_fog_additive"), u_round("u_round"), u_texture("u_texture"),
    u_inverse_view_projection("u_inverse_view_projection"), u_sky("u_sky"), u_horizon("u_horizon"),
    u_has_panorama("u_has_panorama"), u_fogged("u_fogged"), u_panorama("u_panorama");
// Listed by hand, so these names and the ones below must be extended if kMaxShadowedLights grows.
const Uniform u_shadow_map[kMaxShadowedLights] = {Uniform("u_shadow_map0"), Uniform("u_shadow_map1"),
                                                  Uniform("u_shadow_map2"), Uniform("u_shadow_map3")};
const Uniform u_shadow_cube[kMaxShadowedLights] = {Uniform("u_shadow_cube0"), Uniform("u_shadow_cube1"),
                                                   Uniform("u_shadow_cube2"), Uniform("u_shadow_cube3")};
const std::string kDissolveTex = "_DissolveTex";

// Everything drawn after the opaque pass, sorted together by distance.
using Blended = std::variant<SceneRenderer::Surface, const TextMesh*, const LineRenderer*, const ParticleSystem*>;

}  // namespace

// Without an engine or a scene the result is empty, so drawing it does nothing but clear and draw
// the sky. The components are held as raw pointers: none may be destroyed while the snapshot is in
// use.
SceneContents SceneContents::gather() {
  SceneContents s;
  if (!Engine::exists() || !Engine::current().has_scene()) return s;
  gather_enabled(s.meshes);
  // `mesh_bounds[i]` belongs to `meshes[i]`; `draw` walks both by one index. Computing the bounds
  // here spares each camera from doing it again.
  s.mesh_bounds.reserve(s.meshes.size());
  for (const MeshRenderer* m : s.meshes) s.mesh_bounds.push_back(m->world_bounds());
  gather_enabled(s.texts);
  gather_enabled(s.lines);
  gather_enabled(s.particles);
  s.lights = Light::all_enabled();
  return s;
}

// The view keeps pointers to the camera, scene, settings and quality, so they must outlive it.
SceneRenderer::View SceneRenderer::view_of(const Camera& camera, const SceneContents& scene,
                                           const RenderSettings& settings, const QualityLevel& quality) const {
  const Transform& t = camera.transform();
  return View{&camera,       camera.projection_matrix() * camera.view_matrix(),
              t.position(),  t.right(),
              t.up(),        &settings,
              &quality,      &scene};
}

void SceneRenderer::begin_pass() {
  bound_ = nullptr;
  // No real texture has this name, so the first bind on each unit reaches GL, even a bind of
  // texture 0.
  unit_textures_.fill(~0u);
  bound_vao_ = 0;
  front_face_ = GL_CCW;
  // The real state is set along with the remembered one, since `draw_surface` compares against the
  // latter only.
  glFrontFace(GL_CCW);
}

// Returns true only when the program changed, which tells `draw_surface` to upload the values
// shared by the whole view again.
bool SceneRenderer::bind(const ShaderProgram& p) {
  if (bound_ == &p) return false;
  p.use();
  bound_ = &p;
  return true;
}

void SceneRenderer::bind_texture(const ShaderProgram& p, const Uniform& u, int unit, GLuint texture, GLenum target) {
  // The unit number is stored in the program, not in the texture unit, so it is set even when the
  // texture is already bound and the rest is skipped.
  p.set(u, unit);
  GLuint& bound = unit_textures_[size_t(unit)];
  // Only the name is compared, not the target, so each unit must keep to one target: cube maps
  // have units of their own in `set_shadow_maps`.
  if (bound == texture) return;
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glBindTexture(target, texture);
  bound = texture;
}

// Works out once per pass what does not depend on the object being lit; `set_lights` then picks
// from this list for each surface.
void SceneRenderer::prepare_lights(const SceneContents& scene) {
  lights_.clear();
  for (const Light* l : scene.lights) {
    if (l->intensity <= 0) continue;
    const Transform& t = l->transform();
    bool directional = l->type == LightType::directional;
    PreparedLight p{l, directional, t.position(), l->intensity, l->range, {}, {}, {}, -1};
    // The fourth component tells the two apart: 0 marks a direction, 1 a position.
    p.position_uniform = directional ? Vec4{t.forward(), 0} : Vec4{t.position(), 1};
    p.color_uniform = Vec4{rgb(l->color) * l->intensity, l->range};
    // The fourth component is the cosine of half the cone angle: a 90 degree spot gives cos 45 =
    // 0.707. The clamp keeps the half angle below 90 degrees. Other lights get -2, which is below
    // any cosine, so no direction can fall outside their cone.
    p.spot_uniform = l->type == LightType::spot
                         ? Vec4{t.forward(), std::cos(glm::radians(std::clamp(l->spot_angle, 1.f, 179.f) / 2))}
                         : Vec4{0, 0, 1, -2};
    // -1 stands for a light without a shadow map.
    p.shadow = shadows_ ? shadows_->slot_of(l) : -1;
    lights_.push_back(p);
  }
}

// A separate pass for text alone. It clears nothing and tests against the depth already in the
// target, so that depth must belong to the same view for scene objects to hide text.
void SceneRenderer::draw_texts(const Camera& camera, glm::ivec4 viewport, const SceneContents& scene,
                               const RenderSettings& settings, const QualityLevel& quality) {
  View v = view_of(camera, scene, settings, quality);
  std::vector<std::pair<float, const TextMesh*>> texts;
  for (const TextMesh* x : scene.texts)
    if (camera.sees_layer(x->object().layer()) && !x->text.empty())
      texts.emplace_back(glm::distance(x->transform().position(), v.position), x);
  // Leaves before any GL state is touched.
  if (texts.empty()) return;
  // Farthest first, as blending needs; texts at equal distance keep their gathered order.
  std::stable_sort(texts.begin(), texts.end(), [](auto& a, auto& b) { return a.first > b.first; });
  begin_pass();
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  for (auto& [distance, text] : texts) draw_text(v, *text);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glFrontFace(GL_CCW);
}

// Groups surfaces that share a program, then textures, then a mesh, so consecutive draws can skip
// binds. Programs 3, 5, 3 become 3, 3, 5: two program switches instead of three. Distance plays no
// part, as the depth test settles what hides what.
void SceneRenderer::sort_opaque(std::vector<Surface>& surfaces) {
  std::stable_sort(surfaces.begin(), surfaces.end(), [](const Surface& a, const Surface& b) {
    return std::tie(a.program_id, a.textures, a.mesh) < std::tie(b.program_id, b.textures, b.mesh);
  });
}

SceneRenderer::Surface SceneRenderer::surface_of(const MeshRenderer& r, const Bounds& bounds) {
  const Material& m = r.material;
  const ShaderProgram& p = shaders_.surface(m.shader().kind());
  // The texture order is main, normal, roughness, emission; `set_surface_maps` and `draw_surface`
  // index it by number. Missing maps stay 0 here.
  return Surface{p.id(),
                 {name_of(m.main_texture()), name_of(m.get_texture(Material::normal_map_property)),
                  name_of(m.get_texture(Material::roughness_map_property)),
                  name_of(m.get_texture(Material::emission_map_property))},
                 mesh_order_.try_emplace(r.drawn_mesh().get(), std::uint32_t(mesh_order_.size())).first->second,
                 &p,
                 &r,
                 bounds};
}

void SceneRenderer::draw(const Camera& camera, glm::ivec4 viewport, const SceneContents& scene,
                         const RenderSettings& settings, const QualityLevel& quality) {
  View v = view_of(camera, scene, settings, quality);
  begin_pass();
  prepare_lights(scene);
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
  // glClear ignores the viewport, so the scissor is what keeps one camera's clear out of another's
  // part of the target.
  glEnable(GL_SCISSOR_TEST);
  clear(v, viewport);
  if (camera.clear == CameraClear::skybox) draw_sky(v);

  // Set after the sky, which turns depth testing and culling off.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);

  std::vector<std::pair<float, Blended>> blended;
  auto distance_to = [&](const Component& c) { return glm::distance(c.transform().position(), v.position); };
  // Surfaces wholly outside the view are skipped before anything is set up for them.
  Frustum frustum(v.view_projection);
  opaque_.clear();
  // Numbers start afresh for each draw, so the map holds no mesh from an earlier one.
  mesh_order_.clear();
  for (std::size_t i = 0; i < scene.meshes.size(); ++i) {
    const MeshRenderer* m = scene.meshes[i];
    const Bounds& b = scene.mesh_bounds[i];
    if (!camera.sees_layer(m->object().layer()) || !frustum.may_see(b)) continue;
    // Transparent meshes are sorted by the centre of their bounds, while texts, lines and particle
    // systems use their transform's position.
    if (m->material.shader().transparent())
      blended.emplace_back(glm::distance(b.centre(), v.position), surface_of(*m, b));
    else
      opaque_.push_back(surface_of(*m, b));
  }
  sort_opaque(opaque_);
  for (const Surface& s : opaque_) draw_surface(v, s);
  for (const TextMesh* x : scene.texts)
    if (camera.sees_layer(x->object().layer()) && !x->text.empty()) blended.emplace_back(distance_to(*x), x);
  for (const LineRenderer* x : scene.lines)
    if (camera.sees_layer(x->object().layer())) blended.emplace_back(distance_to(*x), x);
  for (const ParticleSystem* x : scene.particles)
    if (camera.sees_layer(x->object().layer()) && !x->particles().empty()) blended.emplace_back(distance_to(*x), x);
  // Stable, so at equal distance meshes come first, then texts, lines and particles, in the order
  // they were added.
  std::stable_sort(blended.begin(), blended.end(), [](auto& a, auto& b) { return a.first > b.first; });

  glEnable(GL_BLEND);
  // Blended items are still hidden by opaque ones, but writing no depth they cannot cut away each
  // other.
  glDepthMask(GL_FALSE);
  for (auto& [distance, item] : blended)
    std::visit(
        [&](const auto& x) {
          using T = std::remove_cvref_t<decltype(x)>;
          // The last branch takes whatever is left, so a new alternative in `Blended` needs a
          // branch of its own before it.
          if constexpr (std::is_same_v<T, Surface>) draw_surface(v, x);
          else if constexpr (std::is_same_v<T, const TextMesh*>) draw_text(v, *x);
          else if constexpr (std::is_same_v<T, const LineRenderer*>) draw_line(v, *x);
          else draw_particles(v, *x);
        },
        item);
  glBindVertexArray(0);
  // Depth writes must be back on before the next clear, because glClear obeys the depth mask.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glFrontFace(GL_CCW);
}

// Call once after all cameras have drawn. Each batch's `drawn` flag is read and lowered in one go:
// a batch used this frame survives, and if the next frame does not raise the flag again it is
// erased then. Calling it between cameras would age batches too early.
void SceneRenderer::end_frame() {
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    if (!std::exchange(it->second.drawn, false)) it = sprites_.erase(it);
    else ++it;
  }
}

// A skybox camera clears depth only, since the sky then covers the colour; `depth` keeps the
// colours already there, so a camera can draw on top of another's picture. The background's alpha
// is ignored in favour of 1.
void SceneRenderer::clear(const View& v, glm::ivec4) {
  GLbitfield bits = 0;
  Color c = v.camera->background;
  switch (v.camera->clear) {
    case CameraClear::skybox: bits = GL_DEPTH_BUFFER_BIT; break;
    case CameraClear::solid_color: bits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT; break;
    case CameraClear::depth: bits = GL_DEPTH_BUFFER_BIT; break;
    case CameraClear::nothing: break;
  }
  // With the mask off, the depth clear would have no effect.
  glDepthMask(GL_TRUE);
  glClearColor(c.r, c.g, c.b, 1);
  if (bits) glClear(bits);
}

void SceneRenderer::draw_sky(const View& v) {
  const ShaderProgram& p = shaders_.sky();
  bind(p);
  p.set(u_inverse_view_projection, glm::inverse(v.view_projection));
  const RenderSettings& s = *v.settings;
  p.set(u_sky, rgb(s.sky));
  // With fog on, the horizon takes the fog colour, so distant fogged surfaces fade into the sky
  // without a visible edge.
  p.set(u_horizon, rgb(s.fog ? s.fog_color : s.horizon));
  p.set(u_has_panorama, s.sky_texture ? 1 : 0);
  p.set(u_fogged, s.fog ? 1 : 0);
  bind_texture(p, u_panorama, 0, (s.sky_texture ? s.sky_texture : Texture::white())->gl_name());
  // With the depth test off GL writes no depth either, so all later geometry draws over the sky.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  draw_fullscreen_triangle();
}

void SceneRenderer::set_fog(const ShaderProgram& p, const View& v) {
  const RenderSettings& s = *v.settings;
  // 0 is no fog, 1 fog per vertex, 2 fog per pixel.
  p.set(u_fog_mode, s.fog ? (v.quality->pixel_fog ? 2 : 1) : 0);
  p.set(u_fog_color, rgb(s.fog_color));
  p.set(u_fog_density, s.fog_density);
  p.set(u_camera_position, v.position);
}

// These stay the same for each surface of a view, so they are uploaded only when the program
// changes rather than per object.
void SceneRenderer::set_view_uniforms(const ShaderProgram& p, const View& v) {
  p.set(u_view_projection, v.view_projection);
  p.set(u_ambient, rgb(v.settings->ambient));
  p.set(u_hemisphere, v.quality->hemisphere_ambient ? 1 : 0);
  set_shadow_maps(p);
  set_fog(p, v);
}

// Chooses the lights for one surface and uploads them, strongest first. It relies on
// `prepare_lights` having run in this pass, and `ranked_` holds pointers into that list.
void SceneRenderer::set_lights(const ShaderProgram& p, const View& v, const Surface& s,
                               const glm::mat3& normal_matrix) {
  const MeshRenderer& r = *s.renderer;
  const Bounds& b = s.bounds;
  Vec3 centre = b.centre();
  // Half the diagonal of the bounds, the radius of a sphere around them: a 2 x 2 x 1 box has a
  // diagonal of 3 and a reach of 1.5.
  float reach = glm::length(b.size()) * 0.5f;
  // A surface that looks one way only (a floor seen from above) is not lit by what is behind
  // it, such as the lamp of the room below.
  Vec3 facing = r.drawn_mesh()->facing;
  // A zero vector means the mesh has no single facing. It must not be normalised, and its dot
  // product of 0 below rejects no light.
  if (glm::length(facing) > 0) facing = glm::normalize(normal_matrix * facing);
  // The lights that reach the object, strongest there first: a directional light by its
  // intensity, the others fading out towards their range. With a budget of one light a lamp
  // beside the object wins over a faint moon, so rooms keep their lamps at low quality.
  // Kept as the best `budget` so far, a later light of equal strength after an earlier one.
  int budget = std::min(v.quality->lights_per_object, kMaxLights);
  ranked_.clear();
  int layer = r.object().layer();
  for (const PreparedLight& l : lights_) {
    if (!l.light->culling_mask.has(layer)) continue;
    float score;
    if (l.directional) {
      score = l.intensity;
    } else {
      // Measured from the sphere's surface, so it is negative when the light is inside.
      float d = glm::distance(l.position, centre) - reach;
      if (d >= l.range || glm::dot(l.position - centre, facing) < 0) continue;
      // An intensity 2 lamp with range 10, 6.5 from the centre of an object with reach 1.5, has d
      // = 5 and scores 2 x (1 - 0.5) = 1. Inside the sphere it scores its full intensity.
      score = l.intensity * (1 - std::max(d, 0.f) / std::max(l.range, 1e-3f));
    }
    // Finds the first weaker entry, so the list stays in falling order. With a budget of 2 and
    // scores 3, 1, a new 2 goes in the middle and the 1 is dropped; a new 0.5 would land at index
    // 2 and is skipped.
    auto at = std::find_if(ranked_.begin(), ranked_.end(), [&](auto& e) { return e.first < score; });
    if (at - ranked_.begin() >= budget) continue;
    ranked_.insert(at, {score, &l});
    if (int(ranked_.size()) > budget) ranked_.pop_back();
  }
  int count = int(ranked_.size());
  Vec4 position[kMaxLights], color[kMaxLights], spot[kMaxLights];
  GLint shadow[kMaxLights];
  for (int i = 0; i < count; ++i) {
    const PreparedLight& l = *ranked_[size_t(i)].second;
    position[i] = l.position_uniform;
    color[i] = l.color_uniform;
    spot[i] = l.spot_uniform;
    shadow[i] = l.shadow;
  }
  // Only `count` entries are uploaded; those beyond keep older values, so the count must always go
  // along with the arrays.
  p.set(u_light_count, count);
  p.set_array(u_light_position, position, count);
  p.set_array(u_light_color, color, count);
  p.set_array(u_light_spot, spot, count);
  p.set_array(u_light_shadow, shadow, count);
}

void SceneRenderer::set_shadow_maps(const ShaderProgram& p) {
  // Every shadow sampler gets a unit of its own whether used or not: two sampler types on one
  // unit make the draw fail.
  Mat4 matrix[kMaxShadowedLights];
  Vec4 light[kMaxShadowedLights];
  float texel[kMaxShadowedLights];
  for (int s = 0; s < kMaxShadowedLights; ++s) {
    bool used = shadows_ && s < shadows_->used();
    const ShadowMaps::Slot* slot = used ? &shadows_->slot(s) : nullptr;
    // Flat maps use units 5 to 8 and cube maps 9 to 12, after the material's 0 to 4. A slot is one
    // kind or the other, so at least one of its two samplers gets texture 0.
    bind_texture(p, u_shadow_map[s], 5 + s, slot && !slot->cube ? slot->map.id() : 0);
    bind_texture(p, u_shadow_cube[s], 9 + s, slot && slot->cube ? slot->cube_map.id() : 0, GL_TEXTURE_CUBE_MAP);
    matrix[s] = slot ? slot->world_to_map : Mat4(1);
    light[s] = slot && slot->cube ? Vec4{slot->position, slot->far} : Vec4{0, 0, 0, 0};
    // The size of one texel in texture coordinates, 1/1024 for a map 1024 wide; 0 for an unused
    // slot.
    texel[s] = slot ? 1.f / float(std::max(slot->size, 1)) : 0.f;
  }
  p.set_array(u_shadow_matrix, matrix, kMaxShadowedLights);
  p.set_array(u_shadow_light, light, kMaxShadowedLights);
  p.set_array(u_shadow_texel, texel, kMaxShadowedLights);
}

void SceneRenderer::set_surface_maps(const ShaderProgram& p, const Surface& s, const Material& m, Vec3 object_scale) {
  p.set(u_projection, static_cast<int>(m.projection));
  p.set(u_tile_size, m.tile_size);
  p.set(u_object_scale, object_scale);
  // Taken from the raw name, because the white texture bound in place of a missing map is not a
  // neutral normal.
  p.set(u_has_normal_map, s.textures[1] ? 1 : 0);
  bind_texture(p, u_normal_tex, 2, or_white(s.textures[1]));
  bind_texture(p, u_roughness_tex, 3, or_white(s.textures[2]));
  p.set(u_roughness, m.roughness());
  bind_texture(p, u_emission_tex, 4, or_white(s.textures[3]));
}

// Draws one mesh with its material, in both the opaque and the blended pass. The caller sets depth
// writes and turns blending on; this sets only the blend function, and only for transparent
// shaders.
void SceneRenderer::draw_surface(const View& v, const Surface& s) {
  const MeshRenderer& r = *s.renderer;
  const Material& m = r.material;
  const Shader& shader = m.shader();
  const ShaderProgram& p = *s.program;
  if (bind(p)) set_view_uniforms(p, v);
  Mat4 model = r.transform().world_matrix();
  // The inverse transpose keeps normals perpendicular to their surface when the scale differs
  // between axes; the model matrix itself would tilt them.
  glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(model)));
  p.set(u_model, model);
  p.set(u_normal_matrix, normal_matrix);
  bind_texture(p, u_main_tex, 0, or_white(s.textures[0]));
  p.set(u_main_st, Vec4{m.main_texture_scale(), m.main_texture_offset()});
  set_surface_maps(p, s, m, r.transform().lossy_scale());
  p.set(u_color, m.color());
  p.set(u_emission, rgb(m.emission()));
  set_lights(p, v, s, normal_matrix);
  if (shader.kind() == Shader::Kind::dissolve) {
    auto pattern = m.get_texture(kDissolveTex);
    bind_texture(p, u_dissolve_tex, 1, (pattern ? pattern : Texture::white())->gl_name());
    p.set(u_dissolve_st, Vec4{m.texture_scale(kDissolveTex), m.texture_offset(kDissolveTex)});
    // A material that has not set the power gets 1.
    p.set(u_dissolve_power, m.has_float("_DissolvePower") ? m.get_float("_DissolvePower") : 1.f);
    p.set(u_dissolve_edge_color, rgb(m.get_color("_DissolveEmissionColor")));
    p.set(u_dissolve_thickness, m.get_float("_DissolveEmissionThickness"));
  }
  // Set for each transparent surface, since particles drawn just before may have left additive
  // blending on.
  if (shader.transparent()) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // A mirroring scale turns the triangles inside out.
  GLenum front = glm::determinant(glm::mat3(model)) < 0 ? GL_CW : GL_CCW;
  if (front != front_face_) glFrontFace(front_face_ = front);
  const GpuMesh& g = meshes_.get(r.drawn_mesh());
  // `sprites_of` resets the remembered array to 0, so a mesh that follows a sprite batch is bound
  // again even if it was the last mesh drawn.
  if (bound_vao_ != g.vao.id()) glBindVertexArray(bound_vao_ = g.vao.id());
  glDrawElements(GL_TRIANGLES, g.index_count, GL_UNSIGNED_INT, nullptr);
  count_draw(std::size_t(g.index_count) / 3);
}

// Batches are kept per camera and component, because lines and particles are turned towards the
// eye and so differ from view to view. The batch comes back empty and marked as used for
// `end_frame`.
SpriteBatch& SceneRenderer::sprites_of(const View& v, const Component& c) {
  ItemSprites& s = sprites_[{v.camera, &c}];
  s.drawn = true;
  s.batch.clear();
  // Sprite batches bind their own vertex arrays.
  bound_vao_ = 0;
  return s.batch;
}

// Sets up the sprite program for a text, line or particle system. It turns culling off, as the
// quads may be seen from either side, and the caller must turn it on again after drawing.
void SceneRenderer::begin_sprites(const View& v, bool additive) {
  const ShaderProgram& p = shaders_.sprite();
  bind(p);
  p.set(u_view_projection, v.view_projection);
  set_fog(p, v);
  // Sprites are fogged per pixel at every quality level, overriding the per-vertex mode that
  // `set_fog` may have chosen.
  if (v.settings->fog) p.set(u_fog_mode, 2);
  p.set(u_fog_additive, additive ? 1 : 0);
  // Uniforms stay with the program, so this undoes the 1 that `draw_particles` sets.
  p.set(u_round, 0);
  // Additive sprites keep all of what is behind them and add their own light.
  glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
}

void SceneRenderer::draw_text(const View& v, const TextMesh& t) {
  const TextGeometry& g = t.geometry();
  // Returning before `sprites_of` leaves the batch unmarked, so the batch of a text with nothing
  // to show is dropped at `end_frame`.
  if (g.quads.empty() || !g.atlas) return;
  begin_sprites(v, false);
  SpriteBatch& sprites = sprites_of(v, t);
  // The atlas may have grown while the text was laid out: read its size now.
  Vec2 atlas_size{float(g.atlas->width()), float(std::max(g.atlas->height(), 1))};
  Mat4 model = t.transform().world_matrix();
  auto world = [&](float x, float y) { return Vec3(model * Vec4{x, y, 0, 1}); };
  Color c = t.color.clamped();
  for (const TextQuad& q : g.quads) {
    // Quads hold atlas positions in pixels: 64 in an atlas 256 wide becomes 0.25.
    Vec2 a = q.uv_min / atlas_size, b = q.uv_max / atlas_size;
    // The lower corners take the larger v, because the text's y grows upwards while v grows down
    // the atlas.
    sprites.add_quad({world(q.min.x, q.min.y), world(q.max.x, q.min.y), world(q.max.x, q.max.y),
                      world(q.min.x, q.max.y)},
                     {Vec2{a.x, b.y}, Vec2{b.x, b.y}, Vec2{b.x, a.y}, Vec2{a.x, a.y}}, c.vec());
  }
  bind_texture(shaders_.sprite(), u_texture, 0, atlases_.get(*g.atlas));
  sprites.draw();
  glEnable(GL_CULL_FACE);
}

void SceneRenderer::draw_line(const View& v, const LineRenderer& l) {
  auto [a, b] = l.world_points();
  Vec3 along = b - a;
  // At right angles to both the line and the direction from the eye, so the flat ribbon shows its
  // full width to the camera.
  Vec3 side = glm::cross(along, (a + b) * 0.5f - v.position);
  // Too short to normalise: the line has no length or points straight at the eye.
  if (glm::length(side) < 1e-6f) return;
  side = glm::normalize(side) * (l.width * 0.5f);
  begin_sprites(v, false);
  SpriteBatch& sprites = sprites_of(v, l);
  sprites.add_quad({a - side, b - side, b + side, a + side},
                   {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, l.color.clamped().vec());
  bind_texture(shaders_.sprite(), u_texture, 0, Texture::white()->gl_name());
  sprites.draw();
  glEnable(GL_CULL_FACE);
}

void SceneRenderer::draw_particles(const View& v, const ParticleSystem& s) {
  begin_sprites(v, s.additive);
  // Must follow `begin_sprites`, which sets it to 0.
  shaders_.sprite().set(u_round, 1);
  SpriteBatch& sprites = sprites_of(v, s);
  for (const Particle& p : s.particles()) {
    // Without stretch, the quad is a square along the camera's own right and up axes.
    Vec3 r = v.right * (p.size * 0.5f), u = v.up * (p.size * 0.5f);
    if (s.stretch > 0) {
      // A streak from where the particle was `stretch` seconds ago, turned to face the eye.
      Vec3 along = p.velocity * (s.stretch * 0.5f);
      // A velocity of 4 with a stretch of 0.5 makes `along` 1 long, so the quad is 2 long and
      // centred on the particle.
      Vec3 across = glm::cross(along, p.position - v.position);
      // A particle that stands still or moves straight along the line of sight has no usable
      // direction and keeps the plain square.
      if (glm::length(across) > 1e-6f) {
        u = along;
        r = glm::normalize(across) * (p.size * 0.5f);
      }
    }
    // Particles are added in stored order; only whole systems are sorted by distance.
    sprites.add_quad({p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u},
                     {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, s.color_of(p).clamped().vec());
  }
  sprites.draw();
  glEnable(GL_CULL_FACE);
}

}  // namespace hf

#include "engine/render/scene_renderer.h"

#include <algorithm>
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

// Everything drawn after the opaque pass, sorted together by distance.
using Blended = std::variant<const MeshRenderer*, const TextMesh*, const LineRenderer*, const ParticleSystem*>;

}  // namespace

SceneContents SceneContents::gather() {
  SceneContents s;
  if (!Engine::exists() || !Engine::current().has_scene()) return s;
  gather_enabled(s.meshes);
  gather_enabled(s.texts);
  gather_enabled(s.lines);
  gather_enabled(s.particles);
  s.lights = Light::all_enabled();
  return s;
}

SceneRenderer::View SceneRenderer::view_of(const Camera& camera, const SceneContents& scene,
                                           const RenderSettings& settings, const QualityLevel& quality) const {
  const Transform& t = camera.transform();
  return View{&camera,       camera.projection_matrix() * camera.view_matrix(),
              t.position(),  t.right(),
              t.up(),        &settings,
              &quality,      &scene};
}

void SceneRenderer::draw_texts(const Camera& camera, glm::ivec4 viewport, const SceneContents& scene,
                               const RenderSettings& settings, const QualityLevel& quality) {
  View v = view_of(camera, scene, settings, quality);
  std::vector<std::pair<float, const TextMesh*>> texts;
  for (const TextMesh* x : scene.texts)
    if (camera.sees_layer(x->object().layer()) && !x->text.empty())
      texts.emplace_back(glm::distance(x->transform().position(), v.position), x);
  if (texts.empty()) return;
  std::stable_sort(texts.begin(), texts.end(), [](auto& a, auto& b) { return a.first > b.first; });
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

void SceneRenderer::draw(const Camera& camera, glm::ivec4 viewport, const SceneContents& scene,
                         const RenderSettings& settings, const QualityLevel& quality) {
  View v = view_of(camera, scene, settings, quality);
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
  glEnable(GL_SCISSOR_TEST);
  clear(v, viewport);
  if (camera.clear == CameraClear::skybox) draw_sky(v);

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
  for (const MeshRenderer* m : scene.meshes) {
    if (!camera.sees_layer(m->object().layer()) || !frustum.may_see(m->world_bounds())) continue;
    if (m->material.shader().transparent())
      blended.emplace_back(glm::distance(m->world_bounds().centre(), v.position), m);
    else
      draw_surface(v, *m);
  }
  for (const TextMesh* x : scene.texts)
    if (camera.sees_layer(x->object().layer()) && !x->text.empty()) blended.emplace_back(distance_to(*x), x);
  for (const LineRenderer* x : scene.lines)
    if (camera.sees_layer(x->object().layer())) blended.emplace_back(distance_to(*x), x);
  for (const ParticleSystem* x : scene.particles)
    if (camera.sees_layer(x->object().layer()) && !x->particles().empty()) blended.emplace_back(distance_to(*x), x);
  std::stable_sort(blended.begin(), blended.end(), [](auto& a, auto& b) { return a.first > b.first; });

  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  for (auto& [distance, item] : blended)
    std::visit(
        [&](auto* x) {
          using T = std::remove_cvref_t<decltype(*x)>;
          if constexpr (std::is_same_v<T, MeshRenderer>) draw_surface(v, *x);
          else if constexpr (std::is_same_v<T, TextMesh>) draw_text(v, *x);
          else if constexpr (std::is_same_v<T, LineRenderer>) draw_line(v, *x);
          else draw_particles(v, *x);
        },
        item);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glFrontFace(GL_CCW);
}

void SceneRenderer::clear(const View& v, glm::ivec4) {
  GLbitfield bits = 0;
  Color c = v.camera->background;
  switch (v.camera->clear) {
    case CameraClear::skybox: bits = GL_DEPTH_BUFFER_BIT; break;
    case CameraClear::solid_color: bits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT; break;
    case CameraClear::depth: bits = GL_DEPTH_BUFFER_BIT; break;
    case CameraClear::nothing: break;
  }
  glDepthMask(GL_TRUE);
  glClearColor(c.r, c.g, c.b, 1);
  if (bits) glClear(bits);
}

void SceneRenderer::draw_sky(const View& v) {
  const ShaderProgram& p = shaders_.sky();
  p.use();
  p.set("u_inverse_view_projection", glm::inverse(v.view_projection));
  const RenderSettings& s = *v.settings;
  p.set("u_sky", rgb(s.sky));
  p.set("u_horizon", rgb(s.fog ? s.fog_color : s.horizon));
  p.set("u_has_panorama", s.sky_texture ? 1 : 0);
  p.set("u_fogged", s.fog ? 1 : 0);
  p.set_texture("u_panorama", 0, (s.sky_texture ? s.sky_texture : Texture::white())->gl_name());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  draw_fullscreen_triangle();
}

void SceneRenderer::set_fog(const ShaderProgram& p, const View& v) {
  const RenderSettings& s = *v.settings;
  p.set("u_fog_mode", s.fog ? (v.quality->pixel_fog ? 2 : 1) : 0);
  p.set("u_fog_color", rgb(s.fog_color));
  p.set("u_fog_density", s.fog_density);
  p.set("u_camera_position", v.position);
}

void SceneRenderer::set_lights(const ShaderProgram& p, const View& v, const MeshRenderer& r) {
  Bounds b = r.world_bounds();
  Vec3 centre = b.centre();
  float reach = glm::length(b.size()) * 0.5f;
  // A surface that looks one way only (a floor seen from above) is not lit by what is behind
  // it, such as the lamp of the room below.
  Vec3 facing = r.drawn_mesh()->facing;
  if (glm::length(facing) > 0) facing = glm::normalize(glm::transpose(glm::inverse(glm::mat3(r.transform().world_matrix()))) * facing);
  // The lights that reach the object, strongest there first: a directional light by its
  // intensity, the others fading out towards their range. With a budget of one light a lamp
  // beside the object wins over a faint moon, so rooms keep their lamps at low quality.
  std::vector<std::pair<float, const Light*>> ranked;
  for (const Light* l : v.scene->lights) {
    if (l->intensity <= 0 || !l->culling_mask.has(r.object().layer())) continue;
    if (l->type == LightType::directional) {
      ranked.emplace_back(l->intensity, l);
      continue;
    }
    float d = glm::distance(l->transform().position(), centre) - reach;
    if (d >= l->range || glm::dot(l->transform().position() - centre, facing) < 0) continue;
    ranked.emplace_back(l->intensity * (1 - std::max(d, 0.f) / std::max(l->range, 1e-3f)), l);
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.first > b.first; });
  int count = std::min({int(ranked.size()), v.quality->lights_per_object, kMaxLights});
  Vec4 position[kMaxLights], color[kMaxLights], spot[kMaxLights];
  GLint shadow[kMaxLights];
  for (int i = 0; i < count; ++i) {
    const Light& l = *ranked[i].second;
    const Transform& t = l.transform();
    bool directional = l.type == LightType::directional;
    position[i] = directional ? Vec4{t.forward(), 0} : Vec4{t.position(), 1};
    color[i] = Vec4{rgb(l.color) * l.intensity, l.range};
    spot[i] = l.type == LightType::spot
                  ? Vec4{t.forward(), std::cos(glm::radians(std::clamp(l.spot_angle, 1.f, 179.f) / 2))}
                  : Vec4{0, 0, 1, -2};
    shadow[i] = shadows_ ? shadows_->slot_of(&l) : -1;
  }
  p.set("u_light_count", count);
  glUniform4fv(p.location("u_light_position[0]"), count, &position[0].x);
  glUniform4fv(p.location("u_light_color[0]"), count, &color[0].x);
  glUniform4fv(p.location("u_light_spot[0]"), count, &spot[0].x);
  if (count > 0) glUniform1iv(p.location("u_light_shadow[0]"), count, shadow);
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
    glActiveTexture(GLenum(GL_TEXTURE5 + s));
    glBindTexture(GL_TEXTURE_2D, slot && !slot->cube ? slot->map.id() : 0);
    glUniform1i(p.location("u_shadow_map" + std::to_string(s)), 5 + s);
    glActiveTexture(GLenum(GL_TEXTURE9 + s));
    glBindTexture(GL_TEXTURE_CUBE_MAP, slot && slot->cube ? slot->cube_map.id() : 0);
    glUniform1i(p.location("u_shadow_cube" + std::to_string(s)), 9 + s);
    matrix[s] = slot ? slot->world_to_map : Mat4(1);
    light[s] = slot && slot->cube ? Vec4{slot->position, slot->far} : Vec4{0, 0, 0, 0};
    texel[s] = slot ? 1.f / float(std::max(slot->size, 1)) : 0.f;
  }
  glUniformMatrix4fv(p.location("u_shadow_matrix[0]"), kMaxShadowedLights, GL_FALSE, &matrix[0][0][0]);
  glUniform4fv(p.location("u_shadow_light[0]"), kMaxShadowedLights, &light[0].x);
  glUniform1fv(p.location("u_shadow_texel[0]"), kMaxShadowedLights, texel);
}

void SceneRenderer::set_surface_maps(const ShaderProgram& p, const Material& m, Vec3 object_scale) {
  auto or_white = [](const std::shared_ptr<const Texture>& t) { return (t ? t : Texture::white())->gl_name(); };
  auto normal = m.get_texture(Material::normal_map_property);
  p.set("u_projection", static_cast<int>(m.projection));
  p.set("u_tile_size", m.tile_size);
  p.set("u_object_scale", object_scale);
  p.set("u_has_normal_map", normal ? 1 : 0);
  p.set_texture("u_normal_tex", 2, or_white(normal));
  p.set_texture("u_roughness_tex", 3, or_white(m.get_texture(Material::roughness_map_property)));
  p.set("u_roughness", m.roughness());
  p.set_texture("u_emission_tex", 4, or_white(m.get_texture(Material::emission_map_property)));
}

void SceneRenderer::draw_surface(const View& v, const MeshRenderer& r) {
  const Material& m = r.material;
  const Shader& shader = m.shader();
  const ShaderProgram& p = shaders_.surface(shader.kind());
  p.use();
  Mat4 model = r.transform().world_matrix();
  p.set("u_model", model);
  p.set("u_normal_matrix", glm::transpose(glm::inverse(glm::mat3(model))));
  p.set("u_view_projection", v.view_projection);
  auto main = m.main_texture();
  p.set_texture("u_main_tex", 0, (main ? main : Texture::white())->gl_name());
  p.set("u_main_st", Vec4{m.main_texture_scale(), m.main_texture_offset()});
  set_surface_maps(p, m, r.transform().lossy_scale());
  p.set("u_color", m.color());
  p.set("u_emission", rgb(m.emission()));
  p.set("u_ambient", rgb(v.settings->ambient));
  p.set("u_hemisphere", v.quality->hemisphere_ambient ? 1 : 0);
  set_lights(p, v, r);
  set_shadow_maps(p);
  set_fog(p, v);
  if (shader.kind() == Shader::Kind::dissolve) {
    const std::string tex = "_DissolveTex";
    auto pattern = m.get_texture(tex);
    p.set_texture("u_dissolve_tex", 1, (pattern ? pattern : Texture::white())->gl_name());
    p.set("u_dissolve_st", Vec4{m.texture_scale(tex), m.texture_offset(tex)});
    p.set("u_dissolve_power", m.has_float("_DissolvePower") ? m.get_float("_DissolvePower") : 1.f);
    p.set("u_dissolve_edge_color", rgb(m.get_color("_DissolveEmissionColor")));
    p.set("u_dissolve_thickness", m.get_float("_DissolveEmissionThickness"));
  }
  if (shader.transparent()) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // A mirroring scale turns the triangles inside out.
  glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CW : GL_CCW);
  const GpuMesh& g = meshes_.get(r.drawn_mesh());
  glBindVertexArray(g.vao.id());
  glDrawElements(GL_TRIANGLES, g.index_count, GL_UNSIGNED_INT, nullptr);
  count_draw(std::size_t(g.index_count) / 3);
  glBindVertexArray(0);
}

void SceneRenderer::begin_sprites(const View& v, bool additive) {
  const ShaderProgram& p = shaders_.sprite();
  p.use();
  p.set("u_view_projection", v.view_projection);
  set_fog(p, v);
  if (v.settings->fog) p.set("u_fog_mode", 2);
  p.set("u_fog_additive", additive ? 1 : 0);
  p.set("u_round", 0);
  glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  sprites_.clear();
}

void SceneRenderer::draw_text(const View& v, const TextMesh& t) {
  TextGeometry g = t.geometry();
  if (g.quads.empty() || !g.atlas) return;
  begin_sprites(v, false);
  // The atlas may have grown while the text was laid out: read its size now.
  Vec2 atlas_size{float(g.atlas->width()), float(std::max(g.atlas->height(), 1))};
  Mat4 model = t.transform().world_matrix();
  auto world = [&](float x, float y) { return Vec3(model * Vec4{x, y, 0, 1}); };
  Color c = t.color.clamped();
  for (const TextQuad& q : g.quads) {
    Vec2 a = q.uv_min / atlas_size, b = q.uv_max / atlas_size;
    sprites_.add_quad({world(q.min.x, q.min.y), world(q.max.x, q.min.y), world(q.max.x, q.max.y),
                       world(q.min.x, q.max.y)},
                      {Vec2{a.x, b.y}, Vec2{b.x, b.y}, Vec2{b.x, a.y}, Vec2{a.x, a.y}}, c.vec());
  }
  shaders_.sprite().set_texture("u_texture", 0, atlases_.get(*g.atlas));
  sprites_.draw();
  glEnable(GL_CULL_FACE);
}

void SceneRenderer::draw_line(const View& v, const LineRenderer& l) {
  auto [a, b] = l.world_points();
  Vec3 along = b - a;
  Vec3 side = glm::cross(along, (a + b) * 0.5f - v.position);
  if (glm::length(side) < 1e-6f) return;
  side = glm::normalize(side) * (l.width * 0.5f);
  begin_sprites(v, false);
  sprites_.add_quad({a - side, b - side, b + side, a + side},
                    {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, l.color.clamped().vec());
  shaders_.sprite().set_texture("u_texture", 0, Texture::white()->gl_name());
  sprites_.draw();
  glEnable(GL_CULL_FACE);
}

void SceneRenderer::draw_particles(const View& v, const ParticleSystem& s) {
  begin_sprites(v, s.additive);
  shaders_.sprite().set("u_round", 1);
  for (const Particle& p : s.particles()) {
    Vec3 r = v.right * (p.size * 0.5f), u = v.up * (p.size * 0.5f);
    if (s.stretch > 0) {
      // A streak from where the particle was `stretch` seconds ago, turned to face the eye.
      Vec3 along = p.velocity * (s.stretch * 0.5f);
      Vec3 across = glm::cross(along, p.position - v.position);
      if (glm::length(across) > 1e-6f) {
        u = along;
        r = glm::normalize(across) * (p.size * 0.5f);
      }
    }
    sprites_.add_quad({p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u},
                      {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, s.color_of(p).clamped().vec());
  }
  sprites_.draw();
  glEnable(GL_CULL_FACE);
}

}  // namespace hf

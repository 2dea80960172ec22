/*
 * Picks the frame's shadowed lights and draws scene depth from each into that light's slot.
 * render() ranks the lights with choose(), has prepare() make or keep a texture of the right kind
 * and size, then calls draw_casters() once for a 2D map or six times for a cube. The matrix,
 * position and reach used for drawing stay in the slot, so that later lookups can match the map.
 * Slots keep their textures between frames, while the light in each is assigned afresh.
 */
#include "engine/render/shadow_maps.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/draw_counts.h"
#include "engine/render/frustum.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/scene_renderer.h"

namespace hf {

namespace {

const Uniform u_light_view_projection("u_light_view_projection"), u_model("u_model"),
    u_linear_depth("u_linear_depth"), u_light_position("u_light_position"), u_far("u_far");

constexpr float kSunReach = 20;  // metres round the camera a directional light's map covers
// The eye sits half of this, 40 m, back from the camera against the light's direction, so depth
// reaches about 40 m to either side of the camera.
constexpr float kSunDepth = 80;

// With range 10 and intensity 1, a light 5 m away scores 1 - 5/20 = 0.75, and from 20 m on it
// scores 0. The small floor avoids dividing by zero when the range is 0.
float strength_at(const Light& l, Vec3 at) {
  if (l.type == LightType::directional) return l.intensity;
  float d = glm::distance(l.transform().position(), at);
  return l.intensity * std::max(0.f, 1 - d / std::max(2 * l.range, 1e-3f));
}

// lookAt breaks down when up is parallel to the view direction, so a nearly vertical light takes z
// as up.
Vec3 up_for(Vec3 dir) { return std::abs(dir.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0}; }

// The six faces of a cube map as GL lays them out: where each looks and which way is up.
const std::array<std::pair<Vec3, Vec3>, 6> kCubeFaces = {{{{1, 0, 0}, {0, -1, 0}},
                                                          {{-1, 0, 0}, {0, -1, 0}},
                                                          {{0, 1, 0}, {0, 0, 1}},
                                                          {{0, -1, 0}, {0, 0, -1}},
                                                          {{0, 0, 1}, {0, -1, 0}},
                                                          {{0, 0, -1}, {0, -1, 0}}}};

void depth_parameters(GLenum target) {
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(target, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  // Shadow samplers then return the result of a comparison, not the depth: lit where the reference
  // is at or nearer than the stored value.
  glTexParameteri(target, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(target, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
}

}  // namespace

std::vector<const Light*> ShadowMaps::choose(const std::vector<Light*>& lights, Vec3 camera, int budget) {
  std::vector<std::pair<float, const Light*>> ranked;
  for (const Light* l : lights)
    if (l->shadows && l->intensity > 0)
      if (float s = strength_at(*l, camera); s > 0) ranked.emplace_back(s, l);
  // Stable, so equally strong lights keep their scene order and do not trade places from frame to
  // frame.
  std::stable_sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.first > b.first; });
  std::vector<const Light*> out;
  // A zero or negative budget leaves the list empty.
  for (int i = 0; i < std::min({budget, int(ranked.size()), kMaxShadowedLights}); ++i) out.push_back(ranked[size_t(i)].second);
  return out;
}

int ShadowMaps::slot_of(const Light* light) const {
  for (int i = 0; i < used_; ++i)
    if (slots_[size_t(i)].light == light) return i;
  return -1;
}

// A slot can hold a 2D map and a cube at once, so a change of light type at the same size need not
// discard either. Both share one size field, so a new size drops both and only the kind needed now
// is made again.
void ShadowMaps::prepare(Slot& s, bool cube, int size) {
  gl::TextureName& t = cube ? s.cube_map : s.map;
  if (t && s.size == size) return;
  if (s.size != size) {
    s.map.reset();
    s.cube_map.reset();
    s.size = size;
  }
  gl::TextureName& fresh = cube ? s.cube_map : s.map;
  fresh = gl::make_texture();
  GLenum target = cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
  // Unit 15 lies outside units 5 to 12, where the surface shader reads its shadow maps, so those
  // bindings stay as they are.
  glActiveTexture(GL_TEXTURE15);
  glBindTexture(target, fresh.id());
  if (cube)
    for (int f = 0; f < 6; ++f)
      glTexImage2D(GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f), 0, GL_DEPTH_COMPONENT24, size, size, 0,
                   GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  depth_parameters(target);
  glBindTexture(target, 0);
}

void ShadowMaps::draw_casters(const SceneContents& scene, const ShaderProgram& p, const Mat4& view_projection,
                              const Light& light, ShaderLibrary&, MeshCache& meshes) {
  p.set(u_light_view_projection, view_projection);
  Vec3 at = light.transform().position();
  Frustum view(view_projection);  // a map's (or a cube face's) own view
  for (std::size_t i = 0; i < scene.meshes.size(); ++i) {
    const MeshRenderer* m = scene.meshes[i];
    if (!m->cast_shadows || m->material.shader().transparent()) continue;
    const Bounds& b = scene.mesh_bounds[i];
    if (!view.may_see(b)) continue;
    // Clamping the light's position to the box gives the box's nearest point, or the light itself
    // when inside (distance 0). A box spanning x 8 to 12 is kept for a light at x 0 with range 10,
    // though its centre is at the limit.
    if (light.type != LightType::directional && glm::distance(glm::clamp(at, b.min, b.max), at) > light.range) continue;
    p.set(u_model, m->transform().world_matrix());
    const GpuMesh& g = meshes.get(m->drawn_mesh());
    glBindVertexArray(g.vao.id());
    glDrawElements(GL_TRIANGLES, g.index_count, GL_UNSIGNED_INT, nullptr);
    count_draw(std::size_t(g.index_count) / 3);
  }
  glBindVertexArray(0);
}

void ShadowMaps::render(const SceneContents& scene, Vec3 camera, const QualityLevel& quality,
                        ShaderLibrary& shaders, MeshCache& meshes) {
  std::vector<const Light*> chosen = choose(scene.lights, camera, quality.shadowed_lights);
  used_ = int(chosen.size());
  // Unused slots let go of their light, so no pointer from an earlier frame lingers; their
  // textures stay for reuse.
  for (int i = used_; i < kMaxShadowedLights; ++i) slots_[size_t(i)].light = nullptr;
  if (chosen.empty()) return;
  if (!framebuffer_) framebuffer_ = gl::make_framebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  // Only depth is attached, so colour drawing and reading are turned off for this framebuffer.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  // The scissor box and the depth mask also affect glClear, so both must be set before the maps
  // are cleared.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  // Both faces cast, so a wall's back face still shades what is behind it; the offset keeps
  // a lit surface from shading itself.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  const ShaderProgram& p = shaders.shadow_depth();
  p.use();
  int size = std::max(quality.shadow_map_size, 16);
  glViewport(0, 0, size, size);
  for (int i = 0; i < used_; ++i) {
    Slot& s = slots_[size_t(i)];
    const Light& l = *chosen[size_t(i)];
    s.light = &l;
    s.cube = l.type == LightType::point;
    prepare(s, s.cube, size);
    Vec3 pos = l.transform().position(), dir = l.transform().forward();
    if (s.cube) {
      s.position = pos;
      // The floor keeps the far plane beyond the 0.05 near plane. The same value goes to the
      // shader as the divisor for stored distances.
      s.far = std::max(l.range, 0.1f);
      p.set(u_linear_depth, 1);
      p.set(u_light_position, pos);
      p.set(u_far, s.far);
      // Six square 90 degree views meet edge to edge and cover all directions.
      Mat4 projection = glm::perspective(glm::radians(90.f), 1.f, 0.05f, s.far);
      for (int f = 0; f < 6; ++f) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f),
                               s.cube_map.id(), 0);
        glClear(GL_DEPTH_BUFFER_BIT);
        auto [look, up] = kCubeFaces[size_t(f)];
        draw_casters(scene, p, projection * glm::lookAt(pos, pos + look, up), l, shaders, meshes);
      }
      continue;
    }
    Mat4 view_projection;
    if (l.type == LightType::directional) {
      Vec3 centre = camera;
      view_projection = glm::ortho(-kSunReach, kSunReach, -kSunReach, kSunReach, 0.1f, kSunDepth) *
                        glm::lookAt(centre - dir * (kSunDepth / 2), centre, up_for(dir));
    } else {
      // Ten degrees are added to the angle, 5 on each side, so the map extends past the cone's
      // rim: 40 becomes 50. The upper clamp keeps the perspective well below 180 degrees.
      float cone = std::clamp(l.spot_angle + 10, 10.f, 170.f);
      view_projection = glm::perspective(glm::radians(cone), 1.f, 0.05f, std::max(l.range, 0.1f)) *
                        glm::lookAt(pos, pos + dir, up_for(dir));
    }
    s.world_to_map = view_projection;
    // Uniforms keep their values between lights, so a point light drawn earlier would otherwise
    // leave linear depth on.
    p.set(u_linear_depth, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.map.id(), 0);
    glClear(GL_DEPTH_BUFFER_BIT);
    draw_casters(scene, p, view_projection, l, shaders, meshes);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Texture 0 detaches the last map or cube face. The viewport, the disabled culling and the
  // program in use stay as set here, so later passes must set their own.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace hf

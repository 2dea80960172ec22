#pragma once
// Shadow maps for the lights that cast shadows. Each frame, before the cameras draw, the
// quality level's budget of shadowed lights (`shadowed_lights`, 0 at the lowest levels) goes
// to the lights with `shadows: true` that are strongest at the main camera: a directional
// light's intensity, a point or spot light's intensity fading out to twice its range away.
// Each gets a map of `shadow_map_size` texels a side drawn from every opaque renderer with
// `cast_shadows` within its reach: a spot light through its cone, a directional light over
// 40 m round the camera, a point light as a cube of six faces holding distances. The lit
// shader reads them with a soft filter (nine comparisons over a texel and a half), so every
// lit surface on every camera, the hands' layer too, falls into the same shadows.
#include <array>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/gl.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/shader_library.h"

namespace hf {

class Light;
class MeshRenderer;
struct SceneContents;
struct QualityLevel;

inline constexpr int kMaxShadowedLights = 4;

class ShadowMaps {
 public:
  struct Slot {
    const Light* light = nullptr;
    bool cube = false;
    Mat4 world_to_map{1};  // 2D maps: world to the map's clip space
    Vec3 position{0, 0, 0};  // cube maps: the light's position and reach
    float far = 1;
    int size = 0;
    gl::TextureName map, cube_map;
  };

  // Chooses this frame's shadowed lights and draws their maps; leaves the framebuffer unbound.
  void render(const SceneContents& scene, Vec3 camera_position, const QualityLevel& quality,
              ShaderLibrary& shaders, MeshCache& meshes);
  // The slot holding `light`'s map this frame, or -1.
  int slot_of(const Light* light) const;
  const Slot& slot(int i) const { return slots_[size_t(i)]; }
  int used() const { return used_; }

  // Which lights win the budget: the `budget` strongest at `camera` of those that cast.
  static std::vector<const Light*> choose(const std::vector<Light*>& lights, Vec3 camera, int budget);

 private:
  void prepare(Slot& s, bool cube, int size);
  void draw_casters(const SceneContents& scene, const ShaderProgram& p, const Mat4& view_projection,
                    const Light& light, ShaderLibrary& shaders, MeshCache& meshes);

  std::array<Slot, kMaxShadowedLights> slots_;
  int used_ = 0;
  gl::Framebuffer framebuffer_;
};

}  // namespace hf

#pragma once
// Draws what one camera sees: its clear, the sky, opaque surfaces, then everything blended
// (transparent surfaces, 3D text, lines and particles) from far to near.
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/glyph_atlas_texture.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/shader_library.h"
#include "engine/render/sprite_batch.h"

namespace hf {

class MeshRenderer;
class TextMesh;
class LineRenderer;
class ParticleSystem;
class Light;
class Material;
class ShadowMaps;
struct RenderSettings;
struct QualityLevel;

// The drawable components of the scene, gathered once a frame.
struct SceneContents {
  std::vector<MeshRenderer*> meshes;
  std::vector<TextMesh*> texts;
  std::vector<LineRenderer*> lines;
  std::vector<ParticleSystem*> particles;
  std::vector<Light*> lights;
  static SceneContents gather();
};

class SceneRenderer {
 public:
  SceneRenderer(ShaderLibrary& shaders, MeshCache& meshes, GlyphAtlasTextures& atlases)
      : shaders_(shaders), meshes_(meshes), atlases_(atlases) {}

  // The shadow maps surfaces read this frame; none leaves every light unshadowed.
  void set_shadows(const ShadowMaps* shadows) { shadows_ = shadows; }

  // Draws into the bound framebuffer, inside `viewport` (x, y, width, height in its pixels).
  void draw(const Camera& camera, glm::ivec4 viewport, const SceneContents& scene,
            const RenderSettings& settings, const QualityLevel& quality);
  // Only the 3D texts `camera` sees, far to near, tested against the depth already there and
  // blended over the picture (text kept sharp over a picture drawn at a reduced scale).
  void draw_texts(const Camera& camera, glm::ivec4 viewport, const SceneContents& scene,
                  const RenderSettings& settings, const QualityLevel& quality);

 private:
  struct View {
    const Camera* camera;
    Mat4 view_projection;
    Vec3 position;
    Vec3 right, up;
    const RenderSettings* settings;
    const QualityLevel* quality;
    const SceneContents* scene;
  };
  View view_of(const Camera& camera, const SceneContents& scene, const RenderSettings& settings,
               const QualityLevel& quality) const;
  void clear(const View& v, glm::ivec4 viewport);
  void draw_sky(const View& v);
  void draw_surface(const View& v, const MeshRenderer& r);
  void set_surface_maps(const ShaderProgram& p, const Material& m, Vec3 object_scale);
  void set_lights(const ShaderProgram& p, const View& v, const MeshRenderer& r);
  void set_shadow_maps(const ShaderProgram& p);
  void set_fog(const ShaderProgram& p, const View& v);
  void draw_text(const View& v, const TextMesh& t);
  void draw_line(const View& v, const LineRenderer& l);
  void draw_particles(const View& v, const ParticleSystem& s);
  void begin_sprites(const View& v, bool additive);

  ShaderLibrary& shaders_;
  MeshCache& meshes_;
  GlyphAtlasTextures& atlases_;
  SpriteBatch sprites_;
  const ShadowMaps* shadows_ = nullptr;
};

}  // namespace hf

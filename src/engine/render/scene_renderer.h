#pragma once
// Draws what one camera sees: its clear, the sky, opaque surfaces, then everything blended
// (transparent surfaces, 3D text, lines and particles) from far to near.
//
// Opaque surfaces are drawn sorted by program, then by the textures their material binds,
// then by mesh, so a program is bound once per run and a run of alike surfaces sends only the
// uniforms that differ (the program keeps what it last sent). What is the same for a whole
// camera (its view, fog, ambient light, the shadow maps) is sent once per program. The lights
// are prepared once per camera and each surface takes the strongest that reach it.
// Blended items keep their far-to-near order. The quads of each 3D text, line and particle
// system keep their own vertex buffer, uploaded again only when they change.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/glyph_atlas_texture.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/shader_library.h"
#include "engine/render/sprite_batch.h"

namespace hf {

class Component;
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
  std::vector<Bounds> mesh_bounds;  // each mesh's world bounds, worked out once a frame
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
  // After every camera of the frame: the quads of items no longer drawn let their buffers go.
  void end_frame();

  // An opaque surface as it is sorted and drawn: what it binds, resolved once per frame.
  struct Surface {
    GLuint program_id = 0;
    std::array<GLuint, 4> textures{};  // main, normal, roughness, emission (0: none)
    std::uint32_t mesh = 0;  // meshes by first appearance in the scene, so runs repeat exactly
    const ShaderProgram* program = nullptr;
    const MeshRenderer* renderer = nullptr;
    Bounds bounds;  // in the world
  };
  // The order opaque surfaces are drawn in: by program, textures, mesh; alike surfaces keep
  // the scene's order.
  static void sort_opaque(std::vector<Surface>& surfaces);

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
  // A light as every surface of this camera reads it.
  struct PreparedLight {
    const Light* light;
    bool directional;
    Vec3 position;
    float intensity, range;
    Vec4 position_uniform, color_uniform, spot_uniform;
    GLint shadow;
  };
  View view_of(const Camera& camera, const SceneContents& scene, const RenderSettings& settings,
               const QualityLevel& quality) const;
  void begin_pass();
  bool bind(const ShaderProgram& p);
  void bind_texture(const ShaderProgram& p, const Uniform& u, int unit, GLuint texture, GLenum target = GL_TEXTURE_2D);
  void prepare_lights(const SceneContents& scene);
  void clear(const View& v, glm::ivec4 viewport);
  void draw_sky(const View& v);
  Surface surface_of(const MeshRenderer& r, const Bounds& bounds);
  void draw_surface(const View& v, const Surface& s);
  void set_view_uniforms(const ShaderProgram& p, const View& v);
  void set_surface_maps(const ShaderProgram& p, const Surface& s, const Material& m, Vec3 object_scale);
  void set_lights(const ShaderProgram& p, const View& v, const Surface& s, const glm::mat3& normal_matrix);
  void set_shadow_maps(const ShaderProgram& p);
  void set_fog(const ShaderProgram& p, const View& v);
  void draw_text(const View& v, const TextMesh& t);
  void draw_line(const View& v, const LineRenderer& l);
  void draw_particles(const View& v, const ParticleSystem& s);
  void begin_sprites(const View& v, bool additive);
  SpriteBatch& sprites_of(const View& v, const Component& c);

  ShaderLibrary& shaders_;
  MeshCache& meshes_;
  GlyphAtlasTextures& atlases_;
  const ShadowMaps* shadows_ = nullptr;
  std::vector<PreparedLight> lights_;
  std::vector<std::pair<float, const PreparedLight*>> ranked_;
  std::vector<Surface> opaque_;
  std::unordered_map<const Mesh*, std::uint32_t> mesh_order_;
  // What this pass has bound, so alike draws in a row bind nothing again.
  const ShaderProgram* bound_ = nullptr;
  std::array<GLuint, 16> unit_textures_{};
  GLuint bound_vao_ = 0;
  GLenum front_face_ = GL_CCW;
  struct ItemSprites {
    SpriteBatch batch;
    bool drawn = false;  // this frame
  };
  using SpriteKey = std::pair<const Camera*, const Component*>;
  struct SpriteKeyHash {
    std::size_t operator()(const SpriteKey& k) const {
      return std::hash<const void*>{}(k.first) * 31 ^ std::hash<const void*>{}(k.second);
    }
  };
  std::unordered_map<SpriteKey, ItemSprites, SpriteKeyHash> sprites_;
};

}  // namespace hf

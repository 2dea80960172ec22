#pragma once
// Draws a whole frame with OpenGL: every enabled camera in depth order into the frame (its
// picture at the quality level's render scale, its 3D texts at the window's resolution), each
// camera's image effects over its own picture, then the frame over the window and the
// screen's 2D list on top.
#include <memory>
#include <vector>

#include "engine/render/draw2d.h"
#include "engine/render/glyph_atlas_texture.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/image.h"
#include "engine/render/post_chain.h"
#include "engine/render/render_target.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/screen_painter.h"
#include "engine/render/shader_library.h"
#include "engine/render/shadow_maps.h"

namespace hf {

class FrameRenderer {
 public:
  FrameRenderer();
  // Needs the window's context current; `window_size` is its drawable size in pixels. The 3D
  // picture is drawn at no more than `limit` pixels (when set) before the render scale.
  void draw_scene(glm::ivec2 window_size, glm::ivec2 limit = {0, 0});
  void draw_screen(const DrawList2D& list, glm::ivec2 window_size);
  // The window's picture as drawn so far (before it is shown), top row first.
  Image read_window(glm::ivec2 window_size) const;

 private:
  void draw_camera(const Camera& camera, const SceneContents& contents);
  const RenderTarget& camera_target(glm::ivec2 size);
  void copy(GLuint texture, glm::ivec4 viewport, float gamma = 1);

  ShaderLibrary shaders_;
  MeshCache meshes_;
  GlyphAtlasTextures atlases_;
  ShadowMaps shadows_;
  SceneRenderer scene_;
  PostChain post_;
  ScreenPainter painter_;
  RenderTarget frame_;
  std::vector<std::unique_ptr<RenderTarget>> camera_targets_;
  float picture_scale_ = 1;  // of each camera's picture against the frame
};

}  // namespace hf

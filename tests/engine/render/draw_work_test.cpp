// What the renderer asks of GL: opaque surfaces in runs of one program, uniforms and quad
// buffers sent again only when they change, and 3D text laid out again only when it changes.
#include <functional>
#include <tuple>

#include "engine/core/frame_profile.h"
#include "engine/core/game_object.h"
#include "engine/render/draw2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/text_mesh.h"
#include "window_picture.h"

namespace hf::test {
namespace {

using Surface = SceneRenderer::Surface;

Surface surface(GLuint program, GLuint main_texture, std::uint32_t mesh, int scene_index) {
  Surface s;
  s.program_id = program;
  s.textures = {main_texture, 0, 0, 0};
  s.mesh = mesh;
  // Stands in for the renderer, so the order can be read back.
  s.renderer = reinterpret_cast<const MeshRenderer*>(std::uintptr_t(scene_index + 1) * 64);
  return s;
}

TEST(OpaqueOrder, RunsOfOneProgramThenTexturesThenMeshAlikeKeepingSceneOrder) {
  // In scene order: programs 2 and 1 interleaved, two textures, meshes mixed.
  std::vector<Surface> surfaces = {surface(2, 7, 0, 0), surface(1, 7, 1, 1), surface(2, 5, 0, 2),
                                   surface(1, 7, 0, 3), surface(2, 7, 0, 4), surface(1, 7, 1, 5)};
  SceneRenderer::sort_opaque(surfaces);
  std::vector<std::tuple<GLuint, GLuint, std::uint32_t, int>> order;
  for (const Surface& s : surfaces)
    order.emplace_back(s.program_id, s.textures[0], s.mesh, int(std::uintptr_t(s.renderer) / 64) - 1);
  std::vector<std::tuple<GLuint, GLuint, std::uint32_t, int>> expected = {
      {1, 7, 0, 3}, {1, 7, 1, 1}, {1, 7, 1, 5}, {2, 5, 0, 2}, {2, 7, 0, 0}, {2, 7, 0, 4}};
  EXPECT_EQ(order, expected);
}

// Boxes of two lit shaders alternating in scene order, a sign and a wire before the camera.
const char* const kRoom = R"(
objects:
  - name: Eye
    tag: MainCamera
    position: [0, 1, -4]
    components: [{type: Camera, clear: solid_color, background: [0, 0, 0, 1]}]
  - name: Lamp
    position: [0, 2, -1]
    components: [{type: Light, kind: point, intensity: 1.5, range: 10}]
  - {name: A1, position: [-1.5, 0.5, 0], components: [{type: MeshRenderer, material: {color: [1, 0, 0]}}]}
  - {name: B1, position: [-0.5, 0.5, 0], components: [{type: MeshRenderer, material: {shader: Self-Illumin/Diffuse}}]}
  - {name: A2, position: [0.5, 0.5, 0], components: [{type: MeshRenderer, material: {color: [0, 1, 0]}}]}
  - {name: B2, position: [1.5, 0.5, 0], components: [{type: MeshRenderer, material: {shader: Self-Illumin/Diffuse}}]}
  - name: Sign
    position: [0, 1.6, -1]
    components: [{type: TextMesh, text: "EXIT", character_size: 0.5, anchor: middle_center}]
  - name: Wire
    components: [{type: LineRenderer, point0: [-1, 2, 0], point1: [1, 2, 0], width: 0.05, world_space: true}]
)";

class DrawWork : public WindowPicture {
 protected:
  void SetUp() override { open_window({160, 90}); }

  // The last frame's figure of a frame counter.
  double last(const std::string& counter) {
    for (auto& [name, figures] : engine.profile().summary(1).counters)
      if (name == counter) return figures.max;
    return 0;
  }
};

TEST_F(DrawWork, BindsEachProgramOnceAndUploadsNothingWhileNothingChanges) {
  start(kRoom);
  frames(2);
  // The two surface programs, the sprites of the sign and the wire, the copy to the window.
  EXPECT_EQ(last("program_binds"), 4);
  EXPECT_EQ(last("draw_calls"), 7);
  double uniforms = last("uniform_sets");

  frames(3);
  EXPECT_EQ(last("vertex_uploads"), 0);
  EXPECT_EQ(last("uniform_sets"), uniforms);

  // A changed sign, a moved wire and a new rectangle on the screen are uploaded once each.
  comp<TextMesh>("Sign").text = "NO EXIT";
  comp<LineRenderer>("Wire").point1 = {1, 2.5f, 0};
  screen_draw_list().add_rect({4, 4, 20, 10}, Color::white());
  frames(1);
  EXPECT_EQ(last("vertex_uploads"), 3);
  frames(1);
  EXPECT_EQ(last("vertex_uploads"), 0);
  screen_draw_list().clear();
}

class TextLayout : public RenderTest {};

TEST_F(TextLayout, LaysOutAgainOnlyWhenTheTextOrItsStyleChanges) {
  start(R"(
objects:
  - {name: T, components: [{type: TextMesh, text: "One line\nand a longer second"}]}
)");
  TextMesh& text = comp<TextMesh>("T");
  auto shape = [&] {
    const TextGeometry& g = text.geometry();
    std::vector<float> out = {g.min.x, g.min.y, g.max.x, g.max.y};
    for (const TextQuad& q : g.quads) out.insert(out.end(), {q.min.x, q.min.y, q.uv_min.x, q.uv_min.y});
    return out;
  };
  const TextGeometry* kept = &text.geometry();
  std::vector<float> before = shape();
  EXPECT_EQ(&text.geometry(), kept);

  auto restore = [&, original_text = text.text] {
    text.text = original_text;
    text.character_size = 1;
    text.font_size = 0;
    text.line_spacing = 1;
    text.anchor = TextAnchor::upper_left;
    text.alignment = TextAlignment::left;
    text.bold = false;
  };
  std::vector<std::pair<const char*, std::function<void(TextMesh&)>>> changes = {
      {"text", [](TextMesh& t) { t.text = "Other words"; }},
      {"character_size", [](TextMesh& t) { t.character_size = 2; }},
      {"font_size", [](TextMesh& t) { t.font_size = 20; }},
      {"line_spacing", [](TextMesh& t) { t.line_spacing = 1.5f; }},
      {"anchor", [](TextMesh& t) { t.anchor = TextAnchor::lower_right; }},
      {"alignment", [](TextMesh& t) { t.alignment = TextAlignment::right; }},
      {"bold", [](TextMesh& t) { t.bold = true; }},
  };
  for (auto& [field, change] : changes) {
    change(text);
    EXPECT_NE(shape(), before) << field;
    restore();
    EXPECT_EQ(shape(), before) << field;
  }
}

}  // namespace
}  // namespace hf::test

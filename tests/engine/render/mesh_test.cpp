// Greybox shapes and OBJ props.
#include <gtest/gtest.h>

#include "engine/core/scene_builder.h"
#include "engine/render/mesh.h"

namespace hf {
namespace {

// Checks the generated shapes, the OBJ parser and one scene setting directly, with no engine
// started. The helper derives a triangle's outward direction from its corner order alone, taking
// the position of its first corner in the index list, so callers step by three. The shape and OBJ
// tests compare that direction with the stored vertex normals: a positive dot product means that
// winding and normals agree.
Vec3 face_normal(const Mesh& m, size_t first) {
  Vec3 a = m.vertices[m.indices[first]].position;
  Vec3 b = m.vertices[m.indices[first + 1]].position;
  Vec3 c = m.vertices[m.indices[first + 2]].position;
  return -glm::cross(b - a, c - a);  // front faces' cross products point inwards
}

TEST(Meshes, ShapesHaveTheirUsualSizesAndEveryTriangleFacesOut) {
  struct Case {
    Shape shape;
    Vec3 size;
  } cases[] = {{Shape::box, {1, 1, 1}},      {Shape::plane, {10, 0, 10}},    {Shape::quad, {1, 1, 0}},
               {Shape::sphere, {1, 1, 1}},   {Shape::cylinder, {1, 2, 1}},   {Shape::capsule, {1, 2, 1}}};
  for (const Case& c : cases) {
    auto mesh = shape_mesh(c.shape);
    // Sizes are full extents, not half: a plane spans 10 by 10 with no height, and a cylinder or
    // capsule is 2 tall and 1 across.
    EXPECT_NEAR(glm::distance(mesh->bounds.size(), c.size), 0, 1e-3f) << mesh->name;
    EXPECT_NEAR(glm::length(mesh->bounds.centre()), 0, 1e-3f) << mesh->name;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
      Vec3 n = face_normal(*mesh, i);
      // A triangle with almost no area has a cross product near zero, so its direction means
      // nothing and the check below would fail on rounding.
      if (glm::length(n) < 1e-7f) continue;  // the poles' slivers
      const Vertex& v = mesh->vertices[mesh->indices[i]];
      ASSERT_GT(glm::dot(n, v.normal), 0) << mesh->name << " triangle " << i / 3;
    }
  }
  // The quad faces a camera that looks along +Z at it.
  EXPECT_EQ(shape_mesh(Shape::quad)->vertices[0].normal, Vec3(0, 0, -1));
}

TEST(Meshes, ObjFilesAreMirroredIntoTheWorldsAxesAndPolygonsFanned) {
  std::string error;
  auto mesh = parse_obj(
      "# a triangle facing +Z, then a quad facing down\n"
      "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 -1\nv 1 0 -1\nvt 0 0\nvt 1 0\nvt 0 1\nvn 0 0 1\n"
      "f 1/1/1 2/2/1 3/3/1\nf 1 4 5 2\n",
      "wedge.obj", error);
  ASSERT_TRUE(mesh) << error;
  // The triangle gives 3 indices and the four-cornered face a fan of 4 - 2 = 2 triangles, so 3 + 6
  // = 9.
  EXPECT_EQ(mesh->indices.size(), 9u);  // one triangle and a quad in two
  // Mirroring negates x only: the file's 0..1 becomes -1..0, while z stays at -1..0. A mirror also
  // reverses the winding, which is why the loop below checks each face again.
  EXPECT_EQ(mesh->bounds.min, Vec3(-1, 0, -1));
  EXPECT_EQ(mesh->bounds.max, Vec3(0, 1, 0));
  EXPECT_EQ(mesh->vertices[1].uv, Vec2(1, 0));
  for (size_t i = 0; i < mesh->indices.size(); i += 3)
    EXPECT_GT(glm::dot(face_normal(*mesh, i), mesh->vertices[mesh->indices[i]].normal), 0);
  // Index 3 is the quad's first corner. Its face names no normals, so one is computed, and it
  // cannot share a vertex with the triangle's corner at the same position, whose normal points
  // along +Z.
  EXPECT_EQ(mesh->vertices[mesh->indices[3]].normal, Vec3(0, -1, 0));  // made from the face
}

TEST(Meshes, BrokenObjFilesNameTheLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"v 0 0\n", "a.obj:1: a vertex needs three numbers"},
      {"v 0 0 0\nv 1 0 0\nf 1 2 3\n", "a.obj:3: bad face corner '3'"},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2\n", "a.obj:4: a face needs at least three corners"},
      {"# nothing\n", "a.obj: no faces"},
  };
  // Line numbers count from 1. The last message has none, since the lack of faces belongs to no
  // single line. In the second case corner 3 is bad because only two vertices exist.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parse_obj(c.text, "a.obj", error));
    EXPECT_EQ(error, c.message);
  }
}

TEST(RenderSettingsKeys, ABadRenderSettingIsASceneError) {
  std::vector<SceneError> errors;
  build_scene_text("settings:\n  render: {ambient: [0.1, 0.1], fog: {density: -1}}\nobjects: []\n", "lit", errors);
  // Ambient has two numbers where three are needed. One error is expected for the whole render
  // block, and it must name the path to the key.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].text().find("settings.render: ambient: expected [r, g, b]"), std::string::npos)
      << errors[0].text();
}

}  // namespace
}  // namespace hf

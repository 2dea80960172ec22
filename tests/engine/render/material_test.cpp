// Materials: each renderer owns its copy, properties live whatever the shader, and bad
// material files are reported where they go wrong.
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "render_fixture.h"

namespace hf::test {
namespace {

// Checks that a material behaves as a value owned by its renderer, that its properties are stored
// apart from the shader in use, and that mistakes in material text or files surface as scene
// errors. Most scenes are inline text naming files that Assets loads, so the expected colours,
// offsets and sizes come from those files. The last test builds its scenes without starting them,
// because it wants the error list rather than live objects.
class Materials : public RenderTest {
 protected:
  void SetUp() override { add_systems(); }
};

TEST_F(Materials, ChangingOneRenderersMaterialChangesNoOtherObject) {
  start(R"(
objects:
  - {name: A, components: [{type: MeshRenderer, material: materials/stone.mat}]}
  - {name: B, components: [{type: MeshRenderer, material: materials/stone.mat}]}
)");
  // Held by reference so that the same material can be read again after its copy has been changed.
  Material& a = comp<MeshRenderer>("A").material;
  a.set_color(Color::red());
  a.set_float("_DissolvePower", 0.3f);
  a.set_texture_offset("_DissolveTex", {4, 5});
  const Material& b = comp<MeshRenderer>("B").material;
  // B overrides nothing, so its colour and texture offset are those of stone.mat, untouched by the
  // writes to A.
  EXPECT_EQ(b.color(), (Color{0.5f, 0.5f, 0.55f, 1}));
  // has_float is asked because get_float reads 0 for an unset property and could not tell unset
  // from zero.
  EXPECT_FALSE(b.has_float("_DissolvePower"));
  EXPECT_EQ(b.texture_offset("_DissolveTex"), Vec2(0.5f, 0));
  // Nor does a copy share it with its original, either way round.
  GameObject* copy = engine.instantiate(obj("A"));
  // The copy was made after A's changes, so it carries the 0.3 set on A, but turning it white must
  // leave A red.
  copy->get_component<MeshRenderer>()->material.set_color(Color::white());
  EXPECT_EQ(a.color(), Color::red());
  EXPECT_EQ(copy->get_component<MeshRenderer>()->material.get_float("_DissolvePower"), 0.3f);
  // And the asset itself stays as the file says.
  EXPECT_EQ(Assets::instance().load<Material>("materials/stone.mat")->color(), (Color{0.5f, 0.5f, 0.55f, 1}));
}

TEST_F(Materials, PropertiesOutliveShaderChangesAndUnsetOnesReadEmpty) {
  start(R"(
objects:
  - name: Ghost
    components:
      - type: MeshRenderer
        material: {shader: Transparent/Diffuse, color: [1, 1, 1, 0.5], colors: {_DissolveEmissionColor: [1, 0.3, 0]}}
)");
  Material& m = comp<MeshRenderer>("Ghost").material;
  EXPECT_EQ(m.shader().name(), "Transparent/Diffuse");
  m.set_shader(Shader::find("Dissolve"));
  // A negative value is stored as given, without clamping, and is read back after two more
  // set_shader calls.
  m.set_float("_DissolveEmissionThickness", -0.05f);
  m.set_shader(Shader::find("Self-Illumin/Diffuse"));
  m.set_shader(Shader::find("no such shader"));  // leaves it as it is
  EXPECT_EQ(m.shader().name(), "Self-Illumin/Diffuse");
  // The scene gave three numbers for this colour; the missing alpha is filled in as 1.
  EXPECT_EQ(m.get_color("_DissolveEmissionColor"), (Color{1, 0.3f, 0, 1}));
  EXPECT_EQ(m.get_float("_DissolveEmissionThickness"), -0.05f);
  // The main colour's alpha of 0.5 was written under Transparent/Diffuse and must survive the
  // change to other shaders.
  EXPECT_EQ(m.color().a, 0.5f);
  // Reading an unset property gives a neutral value rather than an error: 0, a clear colour or a
  // null texture, so callers of get_texture have to expect null.
  EXPECT_EQ(m.get_float("_Missing"), 0);
  EXPECT_EQ(m.get_color("_Missing"), Color::clear());
  EXPECT_EQ(m.get_texture("_Missing"), nullptr);
}

// A textured material asset: its maps, roughness, projection and tile size as written.
TEST_F(Materials, ATexturedMaterialAssetCarriesItsMapsAndProjection) {
  auto m = Assets::instance().load<Material>("materials/tiled.material");
  // Asserted, not just expected, because the lines below dereference the result.
  ASSERT_TRUE(m);
  EXPECT_EQ(m->main_texture()->name(), "textures/ramp.png");
  EXPECT_EQ(m->get_texture(Material::normal_map_property)->name(), "textures/ramp.png");
  EXPECT_EQ(m->get_texture(Material::roughness_map_property)->name(), "textures/ramp.png");
  // A map the file leaves out reads as null, not as some default texture.
  EXPECT_EQ(m->get_texture(Material::emission_map_property), nullptr);
  EXPECT_FLOAT_EQ(m->roughness(), 0.4f);
  EXPECT_EQ(m->projection, TextureProjection::box);
  EXPECT_FLOAT_EQ(m->tile_size, 2.5f);
  EXPECT_FLOAT_EQ(Material{}.roughness(), 1.f);  // matte unless told
}

TEST_F(Materials, TexturesLoadFromPngAsRgba) {
  auto ramp = Assets::instance().load<Texture>("textures/ramp.png");
  ASSERT_TRUE(ramp);
  EXPECT_EQ(ramp->width(), 4);
  EXPECT_EQ(ramp->height(), 2);
  // These three pixels fix the orientation as well as the colours: an image loaded upside down or
  // mirrored would have white at (0, 0).
  EXPECT_EQ(ramp->image().pixel(0, 0), Color::black());
  EXPECT_EQ(ramp->image().pixel(3, 0), Color::white());
  EXPECT_EQ(ramp->image().pixel(0, 1), Color::white());
  EXPECT_EQ(ramp->name(), "textures/ramp.png");
}

TEST_F(Materials, BadMaterialsAreReportedWithTheirFileLineAndKey) {
  // The material text is pasted into a one-line scene, so a case can be either a file path or an
  // inline map.
  struct Case {
    const char* material;
    const char* message;
  } cases[] = {
      {"materials/broken.mat", "broken.mat:2: unknown material key 'colour'"},
      {"materials/none.mat", "missing asset 'materials/none.mat'"},
      {"{shader: Glass}", "unknown shader 'Glass'"},
      {"{texture: textures/none.png}", "missing asset 'textures/none.png'"},
      {"{floats: {_Power: high}}", "expected a number"},
      {"{projection: spherical}", "unknown value 'spherical' (one of: uv, box, world)"},
      {"{tile_size: 0}", "tile_size 0 must be above 0"},
      {"{roughness: 1.5}", "roughness 1.5 is outside 0..1"},
      {"{normal_map: textures/none.png}", "missing asset 'textures/none.png'"},
  };
  for (const Case& c : cases) {
    std::vector<SceneError> errors;
    build_scene_text(std::string("objects: [{name: A, components: [{type: MeshRenderer, material: ") + c.material +
                         "}]}]",
                     "test", errors);
    // Exactly one error per case: a single mistake must not set off follow-up errors. The assert
    // also guards the errors[0] reads below.
    ASSERT_EQ(errors.size(), 1u) << c.material;
    EXPECT_NE(errors[0].text().find(c.message), std::string::npos) << errors[0].text();
    // The scene is one line long, so the place in it is always test:1. For broken.mat the text
    // therefore has to hold both the line in the material file, 2, and the line of the scene that
    // uses it.
    EXPECT_NE(errors[0].text().find("test:1"), std::string::npos) << errors[0].text();
  }
}

}  // namespace
}  // namespace hf::test

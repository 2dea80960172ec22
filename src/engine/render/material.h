#pragma once
// A material: the shader a surface is drawn with and the values it is drawn with. Properties
// are stored by name whatever the shader, so a value set for one shader is still there after
// the shader changes. The main colour is "_Color", the main texture "_MainTex" and the
// emission "_Emission", as the shaders read them.
//
// Material assets are YAML files ("materials/brick.material", or the older ".mat"); a
// renderer's `material` field names one or gives the same keys inline:
//
//   shader: Diffuse                  # see shader.h
//   color: [0.6, 0.6, 0.6]
//   texture: textures/wall.png       # the main texture (albedo)
//   texture_offset: [0, 0]
//   texture_scale: [2, 2]
//   normal_map: textures/kit/brick_normal.png     # tangent space, x along u, y up the picture
//   roughness_map: textures/kit/brick_rough.png   # white matte .. black polished, times `roughness`
//   roughness: 0.9                   # 1 (the default) has no highlight at all
//   emission: [0, 0, 0]              # glow; with an emission map, the map times this colour
//   emission_map: textures/screen.png
//   projection: box                  # uv (the mesh's own), box (the object's faces, in metres
//   tile_size: 2                     #   of its scaled box) or world; metres one repeat covers
//   floats: {_DissolvePower: 0.65}
//   colors: {_DissolveEmissionColor: [1, 0.4, 0]}
//   textures: {_DissolveTex: textures/noise.png}   # or {texture: ..., offset: .., scale: ..}
#include <map>
#include <memory>
#include <string>

#include "engine/core/registry.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace hf {

struct TextureSlot {
  std::shared_ptr<const Texture> texture;
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
};

// How a surface finds its texture coordinates. The projected kinds need no authored UVs: each
// face takes the two axes across it, in metres, so a scaled greybox box is textured evenly.
enum class TextureProjection { uv, box, world };

template <>
struct EnumNames<TextureProjection> {
  static constexpr std::pair<TextureProjection, const char*> table[] = {
      {TextureProjection::uv, "uv"}, {TextureProjection::box, "box"}, {TextureProjection::world, "world"}};
};

class Material {
 public:
  static inline const std::string color_property = "_Color";
  static inline const std::string normal_map_property = "_BumpMap";
  static inline const std::string roughness_map_property = "_RoughnessMap";
  static inline const std::string emission_map_property = "_EmissionMap";
  static inline const std::string roughness_property = "_Roughness";
  static inline const std::string main_texture_property = "_MainTex";
  static inline const std::string emission_property = "_Emission";

  Material();

  const Shader& shader() const { return *shader_; }
  // nullptr leaves the shader as it is.
  void set_shader(const Shader* shader);

  Color color() const { return get_color(color_property); }
  void set_color(Color c) { set_color(color_property, c); }
  std::shared_ptr<const Texture> main_texture() const { return get_texture(main_texture_property); }
  void set_main_texture(std::shared_ptr<const Texture> t) { set_texture(main_texture_property, std::move(t)); }
  Vec2 main_texture_offset() const { return texture_offset(main_texture_property); }
  void set_main_texture_offset(Vec2 v) { set_texture_offset(main_texture_property, v); }
  Vec2 main_texture_scale() const { return texture_scale(main_texture_property); }
  void set_main_texture_scale(Vec2 v) { set_texture_scale(main_texture_property, v); }
  Color emission() const { return get_color(emission_property); }
  void set_emission(Color c) { set_color(emission_property, c); }

  // 1 when never set: matte, no highlight.
  float roughness() const { return has_float(roughness_property) ? get_float(roughness_property) : 1.f; }
  TextureProjection projection = TextureProjection::uv;
  float tile_size = 1;  // metres one repeat of the textures covers, for the projected kinds

  bool has_float(const std::string& name) const { return floats_.count(name) != 0; }
  bool has_color(const std::string& name) const { return colors_.count(name) != 0; }
  bool has_texture(const std::string& name) const { return textures_.count(name) != 0; }
  // A property never set reads as 0, black with no alpha, or no texture.
  float get_float(const std::string& name) const;
  void set_float(const std::string& name, float v) { floats_[name] = v; }
  Color get_color(const std::string& name) const;
  void set_color(const std::string& name, Color c) { colors_[name] = c; }
  std::shared_ptr<const Texture> get_texture(const std::string& name) const;
  void set_texture(const std::string& name, std::shared_ptr<const Texture> t);
  Vec2 texture_offset(const std::string& name) const;
  void set_texture_offset(const std::string& name, Vec2 offset) { textures_[name].offset = offset; }
  Vec2 texture_scale(const std::string& name) const;
  void set_texture_scale(const std::string& name, Vec2 scale) { textures_[name].scale = scale; }

  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, Color>& colors() const { return colors_; }
  const std::map<std::string, TextureSlot>& textures() const { return textures_; }
  // "Diffuse [0.6, 0.6, 0.6, 1] textures/wall.png" for the inspector.
  std::string summary() const;

 private:
  const Shader* shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, TextureSlot> textures_;
};

// A `material` field: an asset path, or the material's keys inline. Each field holds its own
// copy, so changing one renderer's material changes no other object.
template <>
struct FieldCodec<Material> {
  static void read(const YAML::Node& n, Material& v, LoadContext& ctx);
  static void copy(const Material& s, Material& d, const CloneMap&) { d = s; }
  static std::string show(const Material& v) { return v.summary(); }
};

}  // namespace hf

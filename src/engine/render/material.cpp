/*
 * Stores a material's values by property name and fills them from YAML, either a scene's inline
 * map or an asset file. Both routes end in read_material_keys, which sends each key to a typed
 * read or a texture slot; a MaterialSource carries what differs between them, how faults are
 * reported and how textures are found. A bad value is reported and skipped while reading goes on.
 * The scene route then keeps what could be read, but the file loader returns nothing once a fault
 * is recorded.
 */
#include "engine/render/material.h"

#include <fmt/format.h>
#include <functional>

#include "engine/core/assets.h"
#include "engine/core/yaml_file.h"

namespace hf {

// White and no glow are stored rather than left to the getters, whose fallback for a missing
// colour is clear. As a result has_color is true for both, and has_texture for the main slot,
// though that slot holds no texture yet.
Material::Material() : shader_(&Shader::default_shader()) {
  colors_[color_property] = Color::white();
  colors_[emission_property] = Color{0, 0, 0, 0};
  textures_[main_texture_property] = {};
}

void Material::set_shader(const Shader* shader) {
  // shader() dereferences this pointer unchecked, so null must never be stored. The shader itself
  // is not owned and has to outlive the material.
  if (shader) shader_ = shader;
}

float Material::get_float(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.f : it->second;
}

Color Material::get_color(const std::string& name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::clear() : it->second;
}

std::shared_ptr<const Texture> Material::get_texture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::set_texture(const std::string& name, std::shared_ptr<const Texture> t) {
  // Only the texture of the slot changes; operator[] makes a missing slot with offset 0 and scale
  // 1, and an existing one keeps its own. So texture and texture_offset may come in either order.
  textures_[name].texture = std::move(t);
}

Vec2 Material::texture_offset(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? Vec2{0, 0} : it->second.offset;
}

Vec2 Material::texture_scale(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? Vec2{1, 1} : it->second.scale;
}

std::string Material::summary() const {
  Color c = color();
  auto tex = main_texture();
  return fmt::format("{} [{}, {}, {}, {}]{}", shader_->name(), c.r, c.g, c.b, c.a,
                     tex ? " " + tex->name() : "");
}

namespace {

// Where the keys of a material come from: an asset file or a scene's inline map.
struct MaterialSource {
  std::function<void(const YAML::Node&, const std::string&)> error;
  std::function<std::shared_ptr<const Texture>(const YAML::Node&)> texture;
};

// Reads plain values through the scene codecs, reporting to `src`.
class SourceContext final : public LoadContext {
 public:
  explicit SourceContext(const MaterialSource& src) : src_(src) {}
  void error(const YAML::Node& at, const std::string& message) override { src_.error(at, message); }
  void defer_reference(const YAML::Node& at, std::string, AssignReference) override {
    src_.error(at, "a material cannot refer to scene objects");
  }
  // Textures are fetched through MaterialSource::texture instead, so an asset request from a codec
  // is a fault here.
  std::shared_ptr<void> load_asset(std::type_index, const std::string&, const YAML::Node& at) override {
    src_.error(at, "unexpected asset");
    return nullptr;
  }

 private:
  const MaterialSource& src_;
};

// Reads through T's codec into a copy and commits it only when no error was reported, so a bad
// value leaves `out` as it was. The wrapped error callback notes the failure before handing it on,
// which is how read_value learns that the codec failed.
template <class T>
bool read_value(const YAML::Node& n, T& out, const MaterialSource& src) {
  bool failed = false;
  MaterialSource checked{[&](const YAML::Node& at, const std::string& m) {
                           failed = true;
                           src.error(at, m);
                         },
                         src.texture};
  SourceContext ctx(checked);
  T value = out;
  FieldCodec<T>::read(n, value, ctx);
  if (!failed) out = value;
  return !failed;
}

void read_texture_slot(const YAML::Node& n, const std::string& name, Material& m,
                       const MaterialSource& src) {
  // The short form sets just the texture; an offset or scale read earlier stays.
  if (n.IsScalar()) {
    m.set_texture(name, src.texture(n));
    return;
  }
  if (!n.IsMap()) {
    src.error(n, fmt::format("texture '{}': expected a path or {{texture, offset, scale}}", name));
    return;
  }
  for (auto it = n.begin(); it != n.end(); ++it) {
    std::string key = codec::node_text(it->first);
    Vec2 v{0, 0};
    if (key == "texture") {
      m.set_texture(name, src.texture(it->second));
    } else if (key == "offset") {
      if (read_value(it->second, v, src)) m.set_texture_offset(name, v);
    } else if (key == "scale") {
      if (read_value(it->second, v, src)) m.set_texture_scale(name, v);
    } else {
      src.error(it->first, fmt::format("unknown texture key '{}' (texture, offset, scale)", key));
    }
  }
}

template <class T, class Set>
void read_named(const YAML::Node& n, const char* what, const MaterialSource& src, Set set) {
  if (!n.IsMap()) {
    src.error(n, fmt::format("{}: expected a map of property names to values", what));
    return;
  }
  for (auto it = n.begin(); it != n.end(); ++it) {
    T v{};
    if (read_value(it->second, v, src)) set(codec::node_text(it->first), v);
  }
}

void read_material_keys(const YAML::Node& n, Material& m, const MaterialSource& src) {
  if (!n.IsMap()) {
    src.error(n, "a material is a map of keys (shader, color, texture, ...)");
    return;
  }
  for (auto it = n.begin(); it != n.end(); ++it) {
    std::string key = codec::node_text(it->first);
    YAML::Node v = it->second;  // a handle: the iterator's pair is a temporary
    Color c;
    Vec2 v2{0, 0};
    const Shader* shader = nullptr;
    if (key == "shader") {
      if (read_value(v, shader, src)) m.set_shader(shader);
    } else if (key == "color") {
      if (read_value(v, c, src)) m.set_color(c);
    } else if (key == "emission") {
      if (read_value(v, c, src)) m.set_emission(c);
    } else if (key == "texture") {
      read_texture_slot(v, Material::main_texture_property, m, src);
    } else if (key == "normal_map") {
      read_texture_slot(v, Material::normal_map_property, m, src);
    } else if (key == "roughness_map") {
      read_texture_slot(v, Material::roughness_map_property, m, src);
    } else if (key == "emission_map") {
      read_texture_slot(v, Material::emission_map_property, m, src);
    } else if (key == "roughness") {
      float r = 1;
      if (read_value(v, r, src)) {
        // An out-of-range value is not clamped: 1.2 is reported and not stored, so with nothing
        // else set roughness() still gives 1.
        if (r < 0 || r > 1) src.error(v, fmt::format("roughness {} is outside 0..1", r));
        else m.set_float(Material::roughness_property, r);
      }
    } else if (key == "projection") {
      read_value(v, m.projection, src);
    } else if (key == "tile_size") {
      float t = 1;
      if (read_value(v, t, src)) {
        // Written as !(t > 0) so that NaN is refused along with 0 and negatives.
        if (!(t > 0)) src.error(v, fmt::format("tile_size {} must be above 0 (metres a repeat covers)", t));
        else m.tile_size = t;
      }
    } else if (key == "texture_offset") {
      if (read_value(v, v2, src)) m.set_main_texture_offset(v2);
    } else if (key == "texture_scale") {
      if (read_value(v, v2, src)) m.set_main_texture_scale(v2);
    } else if (key == "floats") {
      // These reach the same stores as the short keys: color and colors: {_Color: ...} set one
      // value, and whichever is read later wins.
      read_named<float>(v, "floats", src, [&](const std::string& k, float f) { m.set_float(k, f); });
    } else if (key == "colors") {
      read_named<Color>(v, "colors", src, [&](const std::string& k, Color col) { m.set_color(k, col); });
    } else if (key == "textures") {
      if (!v.IsMap()) src.error(v, "textures: expected a map of property names to textures");
      else
        for (auto t = v.begin(); t != v.end(); ++t) read_texture_slot(t->second, codec::node_text(t->first), m, src);
    } else {
      src.error(it->first, fmt::format("unknown material key '{}' (shader, color, texture, "
                                       "texture_offset, texture_scale, normal_map, roughness_map, "
                                       "roughness, emission, emission_map, projection, tile_size, "
                                       "floats, colors, textures)", key));
    }
  }
}

}  // namespace

void FieldCodec<Material>::read(const YAML::Node& n, Material& v, LoadContext& ctx) {
  if (n.IsNull()) return;
  if (n.IsScalar()) {
    // The cast is unchecked and relies on load_asset returning the type it was asked for. The
    // values are copied, while textures stay shared by pointer; a null result leaves v alone.
    auto asset = std::static_pointer_cast<Material>(ctx.load_asset(typeid(Material), n.Scalar(), n));
    if (asset) v = *asset;
    return;
  }
  // Starts from a fresh material, so keys the map omits go back to their defaults instead of
  // keeping what v held. v is replaced even when some keys failed.
  Material m;
  read_material_keys(n, m,
                     MaterialSource{[&](const YAML::Node& at, const std::string& msg) { ctx.error(at, msg); },
                                    [&](const YAML::Node& at) {
                                      return std::static_pointer_cast<const Texture>(
                                          ctx.load_asset(typeid(Texture), at.Scalar(), at));
                                    }});
  v = m;
}

static const bool material_loader = Assets::register_loader<Material>(
    [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<Material> {
      YAML::Node doc;
      if (!parse_kept_yaml_file(file, doc, error)) return nullptr;
      auto m = std::make_shared<Material>();
      MaterialSource src{
          [&](const YAML::Node& at, const std::string& msg) {
            if (error.empty()) error = fmt::format("{}:{}: {}", file.string(), at.Mark().line + 1, msg);
          },
          [&](const YAML::Node& at) -> std::shared_ptr<const Texture> {
            std::string e;
            auto t = Assets::instance().load<Texture>(at.Scalar(), &e);
            if (!t && error.empty()) error = fmt::format("{}:{}: {}", file.string(), at.Mark().line + 1, e);
            return t;
          }};
      try {
        read_material_keys(doc, *m, src);
      } catch (const YAML::Exception& e) {
        // A shape no reader foresaw is still one fault at its line.
        if (error.empty()) error = fmt::format("{}:{}: {}", file.string(), e.mark.line + 1, e.msg);
      }
      // Text in error at this point, even from one bad key, discards the whole material, so the
      // string must be empty when reading starts.
      return error.empty() ? m : nullptr;
    },
    {".material", ".mat"});

}  // namespace hf

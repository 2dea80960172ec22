#include "engine/core/scene_builder.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace hf {

std::string SceneError::text() const {
  if (line > 0) return fmt::format("{}:{}: {}", file, line, message);
  return fmt::format("{}: {}", file, message);
}

SceneBuilder::SceneBuilder(std::string file_label)
    : file_(&*file_labels_.insert(std::move(file_label)).first) {}

void SceneBuilder::error(const YAML::Node& at, const std::string& message) {
  int line = at.Mark().line >= 0 ? at.Mark().line + 1 : 0;
  std::string text = context_.empty() ? message : context_ + ": " + message;
  errors_.push_back(SceneError{*file_, line, std::move(text)});
}

void SceneBuilder::defer_reference(const YAML::Node& at, std::string path, AssignReference assign) {
  if (!reading_component_) {
    error(at, "a reference can only be written in a component's field");
    return;
  }
  SlotPath where = steps();
  deferred_.push_back(Deferred{at, file_, std::move(path), base_, context_, Ref<Component>(reading_component_),
                               reading_field_, {where.begin(), where.end()}, reading_,
                               std::move(assign)});
}

std::shared_ptr<void> SceneBuilder::load_asset(std::type_index type, const std::string& path,
                                               const YAML::Node& at) {
  std::string err;
  auto a = Assets::instance().load(type, path, err);
  if (!a) error(at, err);
  return a;
}

namespace {
const char* object_keys[] = {"name",  "tag",        "layer",    "active", "position",
                             "rotation", "scale",   "components", "children"};
const char* prefab_keys[] = {"prefab", "name",     "tag",       "layer", "active",
                             "position", "rotation", "scale", "overrides", "add"};

template <size_t N>
bool is_one_of(const std::string& k, const char* (&keys)[N]) {
  for (const char* key : keys)
    if (k == key) return true;
  return false;
}
}  // namespace

std::unique_ptr<GameObject> SceneBuilder::build_object(const YAML::Node& n, GameObject* base) {
  if (!n.IsMap()) {
    error(n, "an object is a map of keys (name, components, children, ...)");
    return nullptr;
  }
  if (n["prefab"]) return build_prefab_instance(n, base);
  codec::KeySet seen;
  for (auto it = n.begin(); it != n.end(); ++it) {
    std::string k = it->first.as<std::string>();
    if (!seen.first_time(it->first, k, *this)) continue;
    if (!is_one_of(k, object_keys)) error(it->first, fmt::format("unknown object key '{}'", k));
  }
  auto o = std::make_unique<GameObject>(n["name"] ? n["name"].as<std::string>() : "GameObject");
  GameObject* my_base = base_ == nullptr && prefab_depth_ > 0 && !base ? o.get() : base;
  GameObject* saved = base_;
  base_ = my_base;
  apply_object_keys(*o, n, true, my_base);
  base_ = saved;
  return o;
}

void SceneBuilder::apply_object_keys(GameObject& o, const YAML::Node& n, bool allow_structure,
                                     GameObject* base) {
  std::string saved_context = context_;
  context_ = codec::show_object(&o);
  if (auto v = n["name"]; v && !allow_structure) o.set_name(v.as<std::string>());
  if (auto v = n["tag"]) o.set_tag(v.as<std::string>());
  if (auto v = n["layer"]) {
    int layer = -1;
    if (!codec::read_scalar(v, layer)) layer = layer_from_name(codec::node_text(v));
    if (layer < 0 || layer > 31)
      error(v, fmt::format("unknown layer '{}'", codec::node_text(v)));
    else
      o.set_layer(layer);
  }
  if (auto v = n["active"]) {
    bool a = true;
    if (!codec::read_scalar(v, a)) error(v, "active: expected true or false");
    o.active_ = a;
  }
  if (auto v = n["position"]) {
    Vec3 p{};
    FieldCodec<Vec3>::read(v, p, *this);
    o.transform().set_local_position(p);
  }
  if (auto v = n["rotation"]) {
    Quat q{1, 0, 0, 0};
    FieldCodec<Quat>::read(v, q, *this);
    o.transform().set_local_rotation(q);
  }
  if (auto v = n["scale"]) {
    Vec3 s{1, 1, 1};
    FieldCodec<Vec3>::read(v, s, *this);
    o.transform().set_local_scale(s);
  }
  if (auto v = n["components"]) add_components(o, v, base);
  if (auto v = n["children"]) {
    if (!v.IsSequence()) {
      error(v, "children: expected a list of objects");
    } else {
      for (auto child : v)
        if (auto c = build_object(child, base)) o.attach_child(std::move(c), o.children().size());
    }
  }
  context_ = saved_context;
}

void SceneBuilder::add_components(GameObject& o, const YAML::Node& list, GameObject*) {
  if (!list.IsSequence()) {
    error(list, "components: expected a list");
    return;
  }
  for (auto cn : list) {
    if (!cn.IsMap() || !cn["type"]) {
      error(cn, "a component needs a 'type'");
      continue;
    }
    std::string type = cn["type"].as<std::string>();
    const TypeInfo* info = Registry::instance().find(type);
    if (!info) {
      error(cn["type"], fmt::format("unknown component type '{}'", type));
      continue;
    }
    if (type == "Transform") {
      error(cn["type"], "every object has a Transform already; use position/rotation/scale");
      continue;
    }
    Component& c = o.add_component(info->create());
    read_component_fields(c, cn, false);
  }
}

void SceneBuilder::read_component_fields(Component& c, const YAML::Node& n, bool again) {
  const TypeInfo& info = *c.type_info();
  std::string object_context = codec::show_object(&c.object());
  codec::KeySet seen;
  for (auto it = n.begin(); it != n.end(); ++it) {
    std::string key = it->first.as<std::string>();
    if (!seen.insert(key)) {
      context_ = object_context;
      error(it->first, fmt::format("{}: '{}' is written twice", info.name, key));
      continue;
    }
    if (key == "type") continue;
    context_.assign(object_context).append(": ").append(info.name).append(".").append(key);
    if (key == "enabled") {
      bool e = true;
      if (!codec::read_scalar(it->second, e)) error(it->second, "expected true or false");
      c.enabled_ = e;
      continue;
    }
    const FieldInfo* f = info.field(key);
    if (!f) {
      context_ = object_context;
      error(it->first, fmt::format("{} has no field '{}'", info.name, key));
      continue;
    }
    // A later reading of the field (a prefab's override) supersedes this one's references.
    reading_component_ = &c;
    reading_field_ = f;
    reading_ = ++readings_;
    if (again) overridden_[FieldKey{&c, f}] = reading_;
    f->read(c, it->second, *this);
    reading_component_ = nullptr;
    reading_field_ = nullptr;
  }
  context_ = object_context;
}

std::unique_ptr<GameObject> SceneBuilder::build_prefab_instance(const YAML::Node& n,
                                                                GameObject* base) {
  codec::KeySet seen;
  for (auto it = n.begin(); it != n.end(); ++it) {
    std::string k = it->first.as<std::string>();
    if (!seen.first_time(it->first, k, *this)) continue;
    if (!is_one_of(k, prefab_keys)) error(it->first, fmt::format("unknown prefab key '{}'", k));
  }
  std::string path = codec::node_text(n["prefab"]);
  std::string err;
  auto prefab = Assets::instance().load<Prefab>(path, &err);
  if (!prefab) {
    error(n["prefab"], err);
    return nullptr;
  }
  if (prefab_depth_ > 8) {
    error(n["prefab"], fmt::format("prefab '{}' contains itself", path));
    return nullptr;
  }
  // The prefab's own contents: its errors name its own file, its paths start at its root.
  const std::string* saved_file = file_;
  GameObject* saved_base = base_;
  file_ = &*file_labels_.insert("content/" + path).first;
  base_ = nullptr;
  ++prefab_depth_;
  std::unique_ptr<GameObject> root = build_object(prefab->root, nullptr);
  --prefab_depth_;
  file_ = saved_file;
  base_ = saved_base;
  if (!root) return nullptr;

  // The instance's own keys and overrides are written in the including file.
  GameObject* my_base = base;
  base_ = my_base;
  if (auto v = n["name"]) root->set_name(v.as<std::string>());
  apply_object_keys(*root, n, false, my_base);
  auto target_of = [&](const YAML::Node& key, std::string& type) -> GameObject* {
    auto [p, t] = codec::split_reference(key.as<std::string>());
    type = t;
    GameObject* target = find_from(root.get(), p.empty() ? "." : p);
    if (!target) error(key, fmt::format("prefab '{}' has no object '{}'", path, p));
    return target;
  };
  if (auto ov = n["overrides"]) {
    codec::KeySet overridden;
    if (!ov.IsMap()) error(ov, "overrides: expected a map of \"path#Type\": {fields}");
    else
      for (auto it = ov.begin(); it != ov.end(); ++it) {
        if (!overridden.first_time(it->first, it->first.as<std::string>(), *this)) continue;
        std::string type;
        GameObject* target = target_of(it->first, type);
        if (!target) continue;
        if (type.empty()) {
          apply_object_keys(*target, it->second, false, my_base);
          continue;
        }
        Component* comp = nullptr;
        for (auto& c : target->components())
          if (c->type_name() == type) comp = c.get();
        if (!comp) {
          error(it->first, fmt::format("'{}' in prefab '{}' has no component {}",
                                       target->name(), path, type));
          continue;
        }
        read_component_fields(*comp, it->second, true);
      }
  }
  if (auto add = n["add"]) {
    codec::KeySet added;
    if (!add.IsMap()) error(add, "add: expected a map of path: {components, children}");
    else
      for (auto it = add.begin(); it != add.end(); ++it) {
        if (!added.first_time(it->first, it->first.as<std::string>(), *this)) continue;
        std::string type;
        GameObject* target = target_of(it->first, type);
        if (!target) continue;
        for (auto k = it->second.begin(); k != it->second.end(); ++k) {
          std::string key = k->first.as<std::string>();
          if (key != "components" && key != "children")
            error(k->first, fmt::format("add: unknown key '{}' (components, children)", key));
        }
        if (auto comps = it->second["components"]) add_components(*target, comps, my_base);
        if (auto kids = it->second["children"])
          for (auto child : kids)
            if (auto c = build_object(child, my_base))
              target->attach_child(std::move(c), target->children().size());
      }
  }
  base_ = saved_base;
  return root;
}

// Inside a prefab being built, from its root: the first child of each name.
GameObject* SceneBuilder::find_from(GameObject* base, const std::string& path) const {
  if (path.empty() || path == ".") return base;
  GameObject* o = base;
  std::string_view rest = path;
  while (o && !rest.empty()) {
    size_t s = rest.find('/');
    o = o->find_child(rest.substr(0, s));
    rest = s == std::string_view::npos ? std::string_view{} : rest.substr(s + 1);
  }
  return o;
}

const SceneBuilder::NameIndex& SceneBuilder::names_under(GameObject* parent, Scene* scene) {
  auto [it, fresh] = name_index_.try_emplace(parent);
  if (fresh) {
    const auto& list = parent ? parent->children() : scene->roots();
    it->second.reserve(list.size());
    for (auto& o : list) {
      NameEntry& e = it->second[o->name()];
      if (!e.first) e.first = o.get();
      ++e.count;
    }
  }
  return it->second;
}

// A reference path must name one object: with two siblings of the same name on its way, which
// one it reaches depends on their order in the file, and a later edit silently retargets it.
GameObject* SceneBuilder::resolve_path(GameObject* base, Scene* scene, const std::string& path,
                                       std::string& problem) {
  if (base && (path.empty() || path == ".")) return base;
  auto missing = [&] {
    problem = fmt::format("no object '{}'", path);
    return nullptr;
  };
  if (!base && (!scene || path.empty())) return missing();
  GameObject* at = base;
  std::string_view rest = path;
  while (!rest.empty()) {
    size_t s = rest.find('/');
    std::string_view name = rest.substr(0, s);
    const NameIndex& names = names_under(at, scene);
    auto found = names.find(name);
    if (found == names.end()) return missing();
    if (found->second.count > 1) {
      problem = fmt::format("'{}' is ambiguous: more than one object named '{}' {}", path, name,
                            at ? fmt::format("under '{}'", at->name())
                               : std::string("at the top of the scene"));
      return nullptr;
    }
    at = found->second.first;
    rest = s == std::string_view::npos ? std::string_view{} : rest.substr(s + 1);
  }
  return at;
}

void SceneBuilder::resolve(Scene* scene) {
  // Resolving defers nothing new, but an assignment may report errors: work on the list taken.
  auto work = std::move(deferred_);
  deferred_.clear();
  const std::string* file = file_;
  for (auto& d : work) {
    Component* owner = d.owner.get();
    if (!owner) continue;
    auto latest = overridden_.find(FieldKey{owner, d.field});
    if (latest != overridden_.end() && latest->second != d.reading) continue;  // superseded
    void* slot = d.field->locate(*owner, d.steps);
    if (!slot) continue;
    context_ = d.context;
    file_ = d.file;
    std::string problem;
    GameObject* target = resolve_path(d.base, scene, d.path, problem);
    if (target) problem = d.assign(*target, slot);
    if (!problem.empty()) error(d.at, problem);
  }
  context_.clear();
  file_ = file;
  name_index_.clear();
}

void SceneBuilder::build_scene(const YAML::Node& doc, Scene& scene) {
  if (!doc.IsMap()) {
    error(doc, "a scene file is a map with 'objects' (and optionally 'settings')");
    return;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    std::string k = it->first.as<std::string>();
    if (k != "objects" && k != "settings") error(it->first, fmt::format("unknown scene key '{}'", k));
  }
  if (auto s = doc["settings"]) {
    if (!s.IsMap()) error(s, "settings: expected a map");
    else
      for (auto it = s.begin(); it != s.end(); ++it) {
        std::string key = it->first.as<std::string>();
        const SceneSettingsCheck* check = find_scene_settings(key);
        if (!check) {
          error(it->first, fmt::format("unknown scene setting '{}'", key));
          continue;
        }
        std::string problem = (*check)(it->second);
        if (!problem.empty()) error(it->second, fmt::format("settings.{}: {}", key, problem));
        scene.set_settings(key, it->second);
      }
  }
  auto objects = doc["objects"];
  if (objects && !objects.IsSequence()) {
    error(objects, "objects: expected a list");
    return;
  }
  if (objects)
    for (auto n : objects)
      if (auto o = build_object(n, nullptr)) scene.add_root(std::move(o));
  resolve(&scene);
}

std::unique_ptr<GameObject> SceneBuilder::build_prefab(const YAML::Node& root) {
  ++prefab_depth_;
  std::unique_ptr<GameObject> o = build_object(root, nullptr);
  --prefab_depth_;
  resolve(nullptr);
  return o;
}

std::unique_ptr<Scene> build_scene_doc(const YAML::Node& doc, const std::string& file_label,
                                       const std::string& name, std::vector<SceneError>& errors) {
  auto scene = std::make_unique<Scene>(name);
  SceneBuilder b(file_label);
  b.build_scene(doc, *scene);
  errors.insert(errors.end(), b.errors().begin(), b.errors().end());
  return scene;
}

std::unique_ptr<Scene> build_scene_text(const std::string& text, const std::string& name,
                                        std::vector<SceneError>& errors) {
  YAML::Node doc;
  try {
    doc = YAML::Load(text);
  } catch (const YAML::Exception& e) {
    errors.push_back({name, e.mark.line + 1, e.msg});
    return std::make_unique<Scene>(name);
  }
  return build_scene_doc(doc, name, name, errors);
}

bool read_scene_file(const std::filesystem::path& file, YAML::Node& doc,
                     std::vector<SceneError>& errors) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors.push_back({file.string(), 0, "cannot read the scene file"});
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    doc = YAML::Load(ss.str());
  } catch (const YAML::Exception& e) {
    errors.push_back({file.string(), e.mark.line + 1, e.msg});
    return false;
  }
  return true;
}

std::unique_ptr<Scene> build_scene_file(const std::filesystem::path& file, const std::string& name,
                                        std::vector<SceneError>& errors) {
  YAML::Node doc;
  if (!read_scene_file(file, doc, errors)) return std::make_unique<Scene>(name);
  return build_scene_doc(doc, file.string(), name, errors);
}

}  // namespace hf

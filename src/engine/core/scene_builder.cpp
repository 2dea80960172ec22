#include "engine/core/scene_builder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/yaml_file.h"

namespace hf {

std::string SceneError::text() const {
  if (line > 0) return fmt::format("{}:{}: {}", file, line, message);
  return fmt::format("{}: {}", file, message);
}

SceneBuilder::SceneBuilder(std::string file_label)
    : file_(&*file_labels_.insert(std::move(file_label)).first) {}

void SceneBuilder::error(const YAML::Node& at, const std::string& message) {
  error_at(yaml_line(at), message);
}

void SceneBuilder::error_at(int line, const std::string& message) {
  std::string text = context_.empty() ? message : context_ + ": " + message;
  errors_.push_back(SceneError{*file_, line, std::move(text)});
}

std::string SceneBuilder::text_of(const YAML::Node& v, std::string_view key) {
  if (v.IsScalar()) return v.Scalar();
  error(v, fmt::format("{}: expected text, got {}", key, codec::node_text(v)));
  return {};
}

bool SceneBuilder::guarded(const std::function<void()>& build) {
  try {
    build();
    return true;
  } catch (const YAML::Exception& e) {
    // A shape no reader foresaw: still one error at its line, and the build stops there.
    error_at(e.mark.line >= 0 ? e.mark.line + 1 : 0, e.msg);
  } catch (const std::exception& e) {
    error_at(0, e.what());
  }
  deferred_.clear();
  return false;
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

}  // namespace

std::vector<std::string_view> scene_file_keys() {
  std::vector<std::string_view> keys{"objects", "settings", "type", "enabled"};
  for (const char* k : object_keys) keys.push_back(k);
  for (const char* k : prefab_keys)
    if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
  return keys;
}

namespace {
template <size_t N>
bool is_one_of(const std::string& k, const char* (&keys)[N]) {
  for (const char* key : keys)
    if (k == key) return true;
  return false;
}
}  // namespace

bool SceneBuilder::within_bounds(const YAML::Node& n) {
  if (out_of_bounds_) return false;
  if (objects_built_ >= max_scene_objects)
    error(n, fmt::format("more than {} objects: the scene stops here", max_scene_objects));
  else if (object_depth_ >= max_object_depth)
    error(n, fmt::format("objects nest more than {} deep: the scene stops here", max_object_depth));
  else
    return true;
  out_of_bounds_ = true;
  return false;
}

std::unique_ptr<GameObject> SceneBuilder::build_object(const YAML::Node& n, GameObject* base) {
  if (!n.IsMap()) {
    error(n, "an object is a map of keys (name, components, children, ...)");
    return nullptr;
  }
  if (!within_bounds(n)) return nullptr;
  if (n["prefab"]) return build_prefab_instance(n, base);
  codec::KeySet seen;
  for (auto it = n.begin(); it != n.end(); ++it) {
    std::string k = codec::node_text(it->first);
    if (!seen.first_time(it->first, k, *this)) continue;
    if (!is_one_of(k, object_keys)) error(it->first, fmt::format("unknown object key '{}'", k));
  }
  std::string name = "GameObject";
  if (auto v = n["name"]) name = text_of(v, "name");
  auto o = std::make_unique<GameObject>(std::move(name));
  ++objects_built_;
  ++object_depth_;
  GameObject* my_base = base_ == nullptr && prefab_depth_ > 0 && !base ? o.get() : base;
  GameObject* saved = base_;
  base_ = my_base;
  apply_object_keys(*o, n, true, my_base);
  base_ = saved;
  --object_depth_;
  return o;
}

void SceneBuilder::apply_object_keys(GameObject& o, const YAML::Node& n, bool allow_structure,
                                     GameObject* base) {
  std::string saved_context = context_;
  context_ = codec::show_object(&o);
  if (auto v = n["name"]; v && !allow_structure) o.set_name(text_of(v, "name"));
  if (auto v = n["tag"]) o.set_tag(text_of(v, "tag"));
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
      build_children(o, v, base);
    }
  }
  context_ = saved_context;
}

void SceneBuilder::build_children(GameObject& parent, const YAML::Node& list, GameObject* base) {
  for (auto child : list)
    if (auto c = build_object(child, base)) parent.attach_child(std::move(c), parent.children().size());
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
    std::string type = text_of(cn["type"], "type");
    if (type.empty()) continue;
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
    std::string key = codec::node_text(it->first);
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
    std::string k = codec::node_text(it->first);
    if (!seen.first_time(it->first, k, *this)) continue;
    if (!is_one_of(k, prefab_keys)) error(it->first, fmt::format("unknown prefab key '{}'", k));
  }
  std::string path = text_of(n["prefab"], "prefab");
  if (path.empty()) return nullptr;
  std::string err;
  auto prefab = Assets::instance().load<Prefab>(path, &err);
  if (!prefab) {
    error(n["prefab"], err);
    return nullptr;
  }
  // Its include chain is checked before any of it is built: a loop is one error, at the line
  // that closes it, however often the prefab is placed.
  if (prefab_loops(path)) return nullptr;
  if (prefab_depth_ >= max_prefab_depth) {
    error(n["prefab"], fmt::format("prefabs nest more than {} deep at '{}'", max_prefab_depth, path));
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

  // The instance's own keys and overrides are written in the including file. A prefab whose
  // root is this instance names its paths from that root, as any prefab does.
  GameObject* my_base = base_ == nullptr && prefab_depth_ > 0 && !base ? root.get() : base;
  base_ = my_base;
  if (auto v = n["name"]) root->set_name(text_of(v, "name"));
  apply_object_keys(*root, n, false, my_base);
  auto target_of = [&](const YAML::Node& key, std::string& type) -> GameObject* {
    if (!key.IsScalar()) {
      error(key, fmt::format("expected a path inside prefab '{}', got {}", path, codec::node_text(key)));
      return nullptr;
    }
    auto [p, t] = codec::split_reference(key.Scalar());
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
        if (!overridden.first_time(it->first, codec::node_text(it->first), *this)) continue;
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
        if (!added.first_time(it->first, codec::node_text(it->first), *this)) continue;
        std::string type;
        GameObject* target = target_of(it->first, type);
        if (!target) continue;
        if (!it->second.IsMap()) {
          error(it->second, "add: expected a map of components and children");
          continue;
        }
        for (auto k = it->second.begin(); k != it->second.end(); ++k) {
          std::string key = codec::node_text(k->first);
          if (key != "components" && key != "children")
            error(k->first, fmt::format("add: unknown key '{}' (components, children)", key));
        }
        if (auto comps = it->second["components"]) add_components(*target, comps, my_base);
        if (auto kids = it->second["children"]) {
          if (kids.IsSequence()) build_children(*target, kids, my_base);
          else error(kids, "children: expected a list of objects");
        }
      }
  }
  base_ = saved_base;
  return root;
}

namespace {
// The nodes naming the prefabs a prefab's tree places, found by its structure alone, outer
// objects first.
std::vector<YAML::Node> prefab_includes(const YAML::Node& root) {
  std::vector<YAML::Node> found;
  std::vector<YAML::Node> todo{root};
  auto push_children = [&](const YAML::Node& kids) {
    if (kids.IsSequence())
      for (auto child : kids) todo.push_back(child);
  };
  for (size_t next = 0; next < todo.size(); ++next) {
    YAML::Node o = todo[next];
    if (!o.IsMap()) continue;
    if (auto p = o["prefab"]) {
      if (p.IsScalar()) found.push_back(p);
      if (auto add = o["add"]; add && add.IsMap())
        for (auto it = add.begin(); it != add.end(); ++it)
          if (it->second.IsMap()) push_children(it->second["children"]);
    } else if (auto kids = o["children"]) {
      push_children(kids);
    }
  }
  return found;
}
}  // namespace

bool SceneBuilder::prefab_loops(const std::string& path) {
  std::vector<std::string> chain;
  return prefab_loops(path, chain);
}

bool SceneBuilder::prefab_loops(const std::string& path, std::vector<std::string>& chain) {
  if (auto known = prefab_checks_.find(path); known != prefab_checks_.end())
    return known->second == PrefabCheck::loops;
  auto prefab = Assets::instance().load<Prefab>(path);
  if (!prefab) return false;  // reported where it is placed
  prefab_checks_[path] = PrefabCheck::checking;
  chain.push_back(path);
  bool loops = false;
  for (const YAML::Node& at : prefab_includes(prefab->root)) {
    if (loops) break;  // it is not built: one error is enough
    const std::string& inner = at.Scalar();
    auto known = prefab_checks_.find(inner);
    if (known == prefab_checks_.end() || known->second != PrefabCheck::checking) {
      loops = prefab_loops(inner, chain);
      continue;
    }
    std::string through;
    for (auto it = std::find(chain.begin(), chain.end(), inner); it != chain.end(); ++it)
      through += *it + " -> ";
    const std::string* saved_file = file_;
    std::string saved_context = std::move(context_);
    file_ = &*file_labels_.insert("content/" + path).first;
    context_.clear();
    error(at, fmt::format("prefab '{}' includes itself ({}{})", inner, through, inner));
    file_ = saved_file;
    context_ = std::move(saved_context);
    loops = true;
  }
  chain.pop_back();
  prefab_checks_[path] = loops ? PrefabCheck::loops : PrefabCheck::clean;
  return loops;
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
  guarded([&] { build_scene_unguarded(doc, scene); });
}

void SceneBuilder::build_scene_unguarded(const YAML::Node& doc, Scene& scene) {
  if (!doc.IsMap()) {
    error(doc, "a scene file is a map with 'objects' (and optionally 'settings')");
    return;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    std::string k = codec::node_text(it->first);
    if (k != "objects" && k != "settings") error(it->first, fmt::format("unknown scene key '{}'", k));
  }
  if (auto s = doc["settings"]) {
    if (!s.IsMap()) error(s, "settings: expected a map");
    else
      for (auto it = s.begin(); it != s.end(); ++it) {
        std::string key = codec::node_text(it->first);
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
  std::unique_ptr<GameObject> o;
  bool built = guarded([&] {
    ++prefab_depth_;
    o = build_object(root, nullptr);
    --prefab_depth_;
    resolve(nullptr);
  });
  if (!built) o.reset();
  return o;
}

bool SceneBuilder::build_prefab_file(const std::filesystem::path& file) {
  YAML::Node root;
  YamlFault fault;
  if (!parse_yaml_file(file, root, fault)) {
    errors_.push_back(SceneError{file.string(), fault.line, fault.message});
    return false;
  }
  return build_prefab(root) != nullptr;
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
  YamlFault fault;
  if (!parse_yaml(text, doc, fault)) {
    errors.push_back({name, fault.line, fault.message});
    return std::make_unique<Scene>(name);
  }
  return build_scene_doc(doc, name, name, errors);
}

bool read_scene_file(const std::filesystem::path& file, YAML::Node& doc,
                     std::vector<SceneError>& errors) {
  YamlFault fault;
  if (parse_yaml_file(file, doc, fault)) return true;
  errors.push_back({file.string(), fault.line, fault.message});
  return false;
}

std::unique_ptr<Scene> build_scene_file(const std::filesystem::path& file, const std::string& name,
                                        std::vector<SceneError>& errors) {
  YAML::Node doc;
  if (!read_scene_file(file, doc, errors)) return std::make_unique<Scene>(name);
  return build_scene_doc(doc, file.string(), name, errors);
}

}  // namespace hf

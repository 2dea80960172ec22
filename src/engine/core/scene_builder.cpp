/*
 * Turns parsed YAML into trees of objects and components, for a scene or a prefab, in two phases.
 * The first builds objects recursively and reads their fields, putting each reference to another
 * object on a deferred list, because its target may be written further down. The second,
 * resolve(), looks those paths up once the tree is complete and fills the slots. Mistakes are
 * collected with file, line and context while building goes on. The members file_, context_, base_
 * and the depth counters describe the place being read, so nested builds set them and put them
 * back.
 */
#include "engine/core/scene_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/core/assets.h"
#include "engine/core/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/yaml_file.h"

namespace hf {

// A line of 0 means the place is unknown and is left out: 'file: message' rather than 'file:12:
// message'.
std::string SceneError::text() const {
  if (line > 0) return fmt::format("{}:{}: {}", file, line, message);
  return fmt::format("{}: {}", file, message);
}

// file_ points at the label stored inside file_labels_, and each deferred reference keeps a copy
// of that pointer, so the container must not move its elements when more labels are inserted.
// file_labels_ must also be declared before file_, since this initializer uses it.
SceneBuilder::SceneBuilder(std::string file_label)
    : file_(&*file_labels_.insert(std::move(file_label)).first) {}

void SceneBuilder::error(const YAML::Node& at, const std::string& message) {
  error_at(yaml_line(at), message);
}

void SceneBuilder::error_at(int line, const std::string& message) {
  std::string text = context_.empty() ? message : context_ + ": " + message;
  errors_.push_back(SceneError{*file_, line, std::move(text)});
}

// A map or list is reported and comes back as empty text. For a component type or a prefab path,
// the caller then skips the entry without a second error.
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
  // The references collected so far belong to a build that was cut short, so they must not be left
  // for a later resolve().
  deferred_.clear();
  return false;
}

// Called by field readers while read_component_fields has a component set. It stores the file,
// context and base path of this moment, because all three have moved on by the time resolve()
// reports on the reference.
void SceneBuilder::defer_reference(const YAML::Node& at, std::string path, AssignReference assign) {
  if (!reading_component_) {
    error(at, "a reference can only be written in a component's field");
    return;
  }
  // The slot is remembered as the steps from the field down to it, not as an address. resolve()
  // walks them again through the field's locate, after reading has finished.
  SlotPath where = steps();
  deferred_.push_back(Deferred{at, file_, std::move(path), base_, context_, Ref<Component>(reading_component_),
                               reading_field_, {where.begin(), where.end()}, reading_,
                               std::move(assign)});
}

// Returns null when the load fails, with the loader's message already reported at the node, so the
// caller need not report it again.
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

// The union of the keys in scene, object and prefab maps, each once: 4 general keys, 9 of an
// object and the 3 a prefab adds give 16. The views point at string literals, so they stay valid
// for the whole run.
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

// The value of `key` in a map, or nullopt. A yaml-cpp subscript copies every key it passes
// into a string to compare it, and on a non-const node adds the key it misses to the tree,
// which is kept and shared between loads and threads.
std::optional<YAML::Node> value_of(const YAML::Node& map, std::string_view key) {
  if (!map.IsMap()) return std::nullopt;
  for (const auto& entry : map)
    if (entry.first.IsScalar() && entry.first.Scalar() == key) return YAML::Node(entry.second);
  return std::nullopt;
}
}  // namespace

// The keys of an object, a prefab's placing or an override, found in one pass over its map.
struct SceneBuilder::ObjectKeys {
  // The order must match that of names: the constructor uses the position of a matching name as
  // the index into values, and operator[] reads it back with the enum. count has to stay last,
  // since it sizes both arrays.
  enum Key { name, tag, layer, active, position, rotation, scale, components, children, prefab,
             overrides, add, count };
  static constexpr std::string_view names[count] = {
      "name",     "tag",      "layer",  "active", "position",  "rotation",
      "scale",    "components", "children", "prefab", "overrides", "add"};

  explicit ObjectKeys(const YAML::Node& map) {
    if (!map.IsMap()) return;
    for (const auto& entry : map) {
      if (!entry.first.IsScalar()) continue;
      const std::string& k = entry.first.Scalar();
      for (int i = 0; i < count; ++i)
        if (k == names[i]) {
          // The first, as a subscript finds. Constructed, never assigned: assigning a yaml-cpp
          // node writes through to the tree it shares.
          if (!values[i]) values[i].emplace(entry.second);
          break;
        }
    }
  }
  // Null means the key was not written, which callers treat as leaving the object's present value
  // alone. The pointer goes into this ObjectKeys, so it must not outlive it.
  const YAML::Node* operator[](Key k) const { return values[k] ? &*values[k] : nullptr; }

  std::optional<YAML::Node> values[count];
};

// Asked before each object is made. The first limit reached is reported and sets out_of_bounds_,
// after which every call refuses silently: a huge scene gives one error, not one for each object
// left over. A prefab instance is checked here and again for the prefab's root, but only objects
// really constructed add to the count.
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

// Returns null when the object cannot be built, after an error from here or from an earlier bounds
// check; callers skip it and go on with its siblings. Unknown keys inside the map are only
// reported, and the object is still built.
std::unique_ptr<GameObject> SceneBuilder::build_object(const YAML::Node& n, GameObject* base) {
  if (!n.IsMap()) {
    error(n, "an object is a map of keys (name, components, children, ...)");
    return nullptr;
  }
  if (!within_bounds(n)) return nullptr;
  ObjectKeys keys(n);
  if (keys[ObjectKeys::prefab]) return build_prefab_instance(n, keys, base);
  codec::KeySet seen;
  for (const auto& entry : n) {
    std::string k = codec::node_text(entry.first);
    if (!seen.first_time(entry.first, k, *this)) continue;
    if (!is_one_of(k, object_keys)) error(entry.first, fmt::format("unknown object key '{}'", k));
  }
  std::string name = "GameObject";
  if (auto v = keys[ObjectKeys::name]) name = text_of(*v, "name");
  auto o = std::make_unique<GameObject>(std::move(name));
  ++objects_built_;
  ++object_depth_;
  // Chooses where reference paths start. In a scene outside any prefab it stays null, meaning the
  // scene's roots. The root of a prefab arrives with no base and becomes its own; its children are
  // then handed that root as base, so the whole prefab shares one starting point.
  GameObject* my_base = base_ == nullptr && prefab_depth_ > 0 && !base ? o.get() : base;
  GameObject* saved = base_;
  base_ = my_base;
  apply_object_keys(*o, keys, true, my_base);
  base_ = saved;
  --object_depth_;
  return o;
}

// Shared by new objects, prefab instances and overrides. allow_structure only decides about the
// name: it is true for a new object, which was already constructed with its name, and false where
// an existing object may be renamed.
void SceneBuilder::apply_object_keys(GameObject& o, const ObjectKeys& keys, bool allow_structure,
                                     GameObject* base) {
  using K = ObjectKeys;
  std::string saved_context = context_;
  context_ = codec::show_object(&o);
  if (auto v = keys[K::name]; v && !allow_structure) o.set_name(text_of(*v, "name"));
  if (auto v = keys[K::tag]) o.set_tag(text_of(*v, "tag"));
  if (auto v = keys[K::layer]) {
    // A number is tried first, then a layer name. Both results go through the same range test, so
    // 31 is accepted, while 32 and an unknown name that yields a negative number are errors that
    // leave the layer as it was.
    int layer = -1;
    if (!codec::read_scalar(*v, layer)) layer = layer_from_name(codec::node_text(*v));
    if (layer < 0 || layer > 31)
      error(*v, fmt::format("unknown layer '{}'", codec::node_text(*v)));
    else
      o.set_layer(layer);
  }
  if (auto v = keys[K::active]) {
    bool a = true;
    if (!codec::read_scalar(*v, a)) error(*v, "active: expected true or false");
    o.active_ = a;
  }
  if (auto v = keys[K::position]) {
    Vec3 p{};
    FieldCodec<Vec3>::read(*v, p, *this);
    o.transform().set_local_position(p);
  }
  if (auto v = keys[K::rotation]) {
    Quat q{1, 0, 0, 0};
    FieldCodec<Quat>::read(*v, q, *this);
    o.transform().set_local_rotation(q);
  }
  if (auto v = keys[K::scale]) {
    // Starts from 1 on each axis and not from the object's present scale, so anything the codec
    // leaves unset ends up as 1, even when a prefab's scale is being overridden. Position and
    // rotation likewise start from zero and from no rotation.
    Vec3 sc{1, 1, 1};
    FieldCodec<Vec3>::read(*v, sc, *this);
    o.transform().set_local_scale(sc);
  }
  if (auto v = keys[K::components]) add_components(o, *v, base);
  if (auto v = keys[K::children]) {
    if (!v->IsSequence()) {
      error(*v, "children: expected a list of objects");
    } else {
      build_children(o, *v, base);
    }
  }
  context_ = saved_context;
}

// Each child is attached at the end, which keeps the order of the file. One that could not be
// built leaves no gap.
void SceneBuilder::build_children(GameObject& parent, const YAML::Node& list, GameObject* base) {
  for (auto child : list)
    if (auto c = build_object(child, base)) parent.attach_child(std::move(c), parent.children().size());
}

void SceneBuilder::add_components(GameObject& o, const YAML::Node& list, GameObject*) {
  if (!list.IsSequence()) {
    error(list, "components: expected a list");
    return;
  }
  // A bad entry is reported and skipped, so the components after it are still added.
  for (const auto& cn : list) {
    std::optional<YAML::Node> type_node = value_of(cn, "type");
    if (!type_node) {
      error(cn, "a component needs a 'type'");
      continue;
    }
    std::string type = text_of(*type_node, "type");
    if (type.empty()) continue;
    const TypeInfo* info = Registry::instance().find(type);
    if (!info) {
      error(*type_node, fmt::format("unknown component type '{}'", type));
      continue;
    }
    if (type == "Transform") {
      error(*type_node, "every object has a Transform already; use position/rotation/scale");
      continue;
    }
    // The component joins its object before its fields are read, because read_component_fields
    // asks it for that object to build the error context.
    Component& c = o.add_component(info->create());
    read_component_fields(c, cn, false);
  }
}

// Used for a component's first reading and, with again set, for a prefab's override of it. Only
// the fields written in the map are touched, so an override leaves the others as the prefab set
// them. The context is rebuilt for each key, so that errors name the object, the type and the
// field.
void SceneBuilder::read_component_fields(Component& c, const YAML::Node& n, bool again) {
  const TypeInfo& info = *c.type_info();
  std::string object_context = codec::show_object(&c.object());
  codec::KeySet seen;
  for (const auto& entry : n) {
    std::string key = codec::node_text(entry.first);
    if (!seen.insert(key)) {
      context_ = object_context;
      error(entry.first, fmt::format("{}: '{}' is written twice", info.name, key));
      continue;
    }
    if (key == "type") continue;
    context_.assign(object_context).append(": ").append(info.name).append(".").append(key);
    if (key == "enabled") {
      bool e = true;
      if (!codec::read_scalar(entry.second, e)) error(entry.second, "expected true or false");
      c.enabled_ = e;
      continue;
    }
    const FieldInfo* f = info.field(key);
    if (!f) {
      context_ = object_context;
      error(entry.first, fmt::format("{} has no field '{}'", info.name, key));
      continue;
    }
    // A later reading of the field (a prefab's override) supersedes this one's references.
    reading_component_ = &c;
    reading_field_ = f;
    // Each reading of a field gets its own number, which its deferred references carry. If the
    // prefab's text was reading 5 and an override is reading 9, overridden_ holds 9 and resolve()
    // drops what reading 5 deferred, even when the override contains no reference itself.
    reading_ = ++readings_;
    if (again) overridden_[FieldKey{&c, f}] = reading_;
    f->read(c, entry.second, *this);
    // Cleared straight after the read, so that defer_reference can refuse a reference written
    // outside a component's field.
    reading_component_ = nullptr;
    reading_field_ = nullptr;
  }
  context_ = object_context;
}

// Builds the prefab's own tree first, then lays the instance's keys over it, then overrides, then
// additions. An override path therefore sees only what the prefab itself contains, not objects
// from 'add'. Failing to load or build the prefab gives null, while a bad key or entry only costs
// that key or entry.
std::unique_ptr<GameObject> SceneBuilder::build_prefab_instance(const YAML::Node& n,
                                                                const ObjectKeys& keys,
                                                                GameObject* base) {
  using K = ObjectKeys;
  const YAML::Node& prefab_node = *keys[K::prefab];
  codec::KeySet seen;
  for (const auto& entry : n) {
    std::string k = codec::node_text(entry.first);
    if (!seen.first_time(entry.first, k, *this)) continue;
    if (!is_one_of(k, prefab_keys)) error(entry.first, fmt::format("unknown prefab key '{}'", k));
  }
  std::string path = text_of(prefab_node, "prefab");
  if (path.empty()) return nullptr;
  std::string err;
  auto prefab = Assets::instance().load<Prefab>(path, &err);
  if (!prefab) {
    error(prefab_node, err);
    return nullptr;
  }
  // Its include chain is checked before any of it is built: a loop is one error, at the line
  // that closes it, however often the prefab is placed.
  if (prefab_loops(path)) return nullptr;
  // Loops have been ruled out by now, so this limits long chains of different prefabs, each
  // placing the next.
  if (prefab_depth_ >= max_prefab_depth) {
    error(prefab_node, fmt::format("prefabs nest more than {} deep at '{}'", max_prefab_depth, path));
    return nullptr;
  }
  // The prefab's own contents: its errors name its own file, its paths start at its root.
  const std::string* saved_file = file_;
  GameObject* saved_base = base_;
  file_ = &*file_labels_.insert("content/" + path).first;
  // With the base cleared and the depth raised, build_object takes the prefab's root as the start
  // of its paths, even when the prefab is placed inside another one that already has a base.
  base_ = nullptr;
  ++prefab_depth_;
  std::unique_ptr<GameObject> root = build_object(prefab->root, nullptr);
  --prefab_depth_;
  // Put back before the result is tested, so a prefab that gave no root also leaves the including
  // file and base in place for what is read next.
  file_ = saved_file;
  base_ = saved_base;
  if (!root) return nullptr;

  // The instance's own keys and overrides are written in the including file. A prefab whose
  // root is this instance names its paths from that root, as any prefab does.
  GameObject* my_base = base_ == nullptr && prefab_depth_ > 0 && !base ? root.get() : base;
  base_ = my_base;
  if (auto v = keys[K::name]) root->set_name(text_of(*v, "name"));
  apply_object_keys(*root, keys, false, my_base);
  // Finds the object an 'overrides' or 'add' key speaks of and passes out the type part, if any.
  // An empty path means the instance's root. A null result has already been reported.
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
  if (auto ov = keys[K::overrides]) {
    codec::KeySet overridden;
    if (!ov->IsMap()) error(*ov, "overrides: expected a map of \"path#Type\": {fields}");
    else
      for (const auto& entry : *ov) {
        if (!overridden.first_time(entry.first, codec::node_text(entry.first), *this)) continue;
        std::string type;
        GameObject* target = target_of(entry.first, type);
        if (!target) continue;
        // Without a type the entry changes the object itself and takes object keys such as
        // position or active. An entry with nothing after it is null and is accepted as changing
        // nothing.
        if (type.empty()) {
          if (!entry.second.IsMap() && !entry.second.IsNull()) {
            error(entry.second, fmt::format("overrides: expected a map of the keys of '{}'",
                                          codec::node_text(entry.first)));
            continue;
          }
          apply_object_keys(*target, ObjectKeys(entry.second), false, my_base);
          continue;
        }
        Component* comp = nullptr;
        for (auto& c : target->components())
          if (c->type_name() == type) comp = c.get();
        if (!comp) {
          error(entry.first, fmt::format("'{}' in prefab '{}' has no component {}",
                                       target->name(), path, type));
          continue;
        }
        // Passing true marks this as a later reading, so references from the prefab's own text for
        // these fields are dropped in resolve().
        read_component_fields(*comp, entry.second, true);
      }
  }
  if (auto add = keys[K::add]) {
    codec::KeySet added;
    if (!add->IsMap()) error(*add, "add: expected a map of path: {components, children}");
    else
      for (const auto& entry : *add) {
        // Entries are handled in order on the live tree, so a later path may lead to an object
        // that an earlier entry added.
        if (!added.first_time(entry.first, codec::node_text(entry.first), *this)) continue;
        std::string type;
        GameObject* target = target_of(entry.first, type);
        if (!target) continue;
        if (!entry.second.IsMap()) {
          error(entry.second, "add: expected a map of components and children");
          continue;
        }
        for (const auto& key_entry : entry.second) {
          std::string key = codec::node_text(key_entry.first);
          if (key != "components" && key != "children")
            error(key_entry.first, fmt::format("add: unknown key '{}' (components, children)", key));
        }
        if (auto comps = value_of(entry.second, "components")) add_components(*target, *comps, my_base);
        if (auto kids = value_of(entry.second, "children")) {
          if (kids->IsSequence()) build_children(*target, *kids, my_base);
          else error(*kids, "children: expected a list of objects");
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
  auto push_children = [&](const std::optional<YAML::Node>& kids) {
    if (kids && kids->IsSequence())
      for (const auto& child : *kids) todo.push_back(child);
  };
  // The list serves as a queue: children go to the end while the index moves on, which gives outer
  // objects first. The node is copied out because push_back may move the list's storage and leave
  // a reference dangling.
  for (size_t next = 0; next < todo.size(); ++next) {
    const YAML::Node o = todo[next];
    if (!o.IsMap()) continue;
    if (auto p = value_of(o, "prefab")) {
      if (p->IsScalar()) found.push_back(*p);
      // A placed prefab has no 'children' of its own, so further prefabs can only be written under
      // the children of its 'add' entries.
      if (auto add = value_of(o, "add"); add && add->IsMap())
        for (const auto& entry : *add)
          if (entry.second.IsMap()) push_children(value_of(entry.second, "children"));
    } else {
      push_children(value_of(o, "children"));
    }
  }
  return found;
}
}  // namespace

bool SceneBuilder::prefab_loops(const std::string& path) {
  std::vector<std::string> chain;
  return prefab_loops(path, chain);
}

// Walks the includes depth first. A prefab is 'checking' while it is on the chain, and meeting one
// in that state closes a loop. If A places B and B places A, the walk reaches A again with A and B
// on the chain and reports 'A -> B -> A' in B's file. Both are then marked as looping, so placing
// either later returns true with no new error.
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
    // A prefab not yet checked, or already finished, is passed to the recursive call, which
    // answers from the stored result if there is one. A prefab that merely leads into a loop
    // counts as looping too, since it cannot be built either.
    if (known == prefab_checks_.end() || known->second != PrefabCheck::checking) {
      loops = prefab_loops(inner, chain);
      continue;
    }
    std::string through;
    for (auto it = std::find(chain.begin(), chain.end(), inner); it != chain.end(); ++it)
      through += *it + " -> ";
    // The error belongs to the prefab file holding the closing line, not to the object being
    // built, so both file and context are swapped for the report and then restored.
    const std::string* saved_file = file_;
    std::string saved_context = std::move(context_);
    file_ = &*file_labels_.insert("content/" + path).first;
    context_.clear();
    error(at, fmt::format("prefab '{}' includes itself ({}{})", inner, through, inner));
    file_ = saved_file;
    context_ = std::move(saved_context);
    loops = true;
  }
  // The chain must hold exactly the prefabs in the 'checking' state, so the path leaves it as its
  // final result is stored.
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

// Builds the name table of one parent on first request; a null parent stands for the scene's
// roots. It is a snapshot, valid only while no object is added or renamed, which is why resolve()
// clears the tables when it ends.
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
  // Without a base the path starts at the scene's roots, so it needs both a scene and at least one
  // name.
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

// Must run after the whole tree is built, and for a scene after its roots are added, since paths
// from the top are looked up among them. Each reference is reported under the file and context
// saved when it was read.
void SceneBuilder::resolve(Scene* scene) {
  // Resolving defers nothing new, but an assignment may report errors: work on the list taken.
  auto work = std::move(deferred_);
  deferred_.clear();
  const std::string* file = file_;
  for (auto& d : work) {
    // The owner is held by a Ref, so a component destroyed since its field was read gives null and
    // its reference is dropped.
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
    // The assign function has the last word: it writes the target into the slot, or returns a text
    // saying why that object does not fit.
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

// Broken settings do not stop the objects from being built. A missing 'objects' key gives an empty
// scene, but one with nothing after it is a null node, not a list, and is an error.
void SceneBuilder::build_scene_unguarded(const YAML::Node& doc, Scene& scene) {
  if (!doc.IsMap()) {
    error(doc, "a scene file is a map with 'objects' (and optionally 'settings')");
    return;
  }
  for (const auto& entry : doc) {
    std::string k = codec::node_text(entry.first);
    if (k != "objects" && k != "settings") error(entry.first, fmt::format("unknown scene key '{}'", k));
  }
  if (auto s = doc["settings"]) {
    if (!s.IsMap()) error(s, "settings: expected a map");
    else
      for (const auto& entry : s) {
        std::string key = codec::node_text(entry.first);
        const SceneSettingsCheck* check = find_scene_settings(key);
        if (!check) {
          error(entry.first, fmt::format("unknown scene setting '{}'", key));
          continue;
        }
        std::string problem = (*check)(entry.second);
        if (!problem.empty()) error(entry.second, fmt::format("settings.{}: {}", key, problem));
        // Stored even when the check found a problem; the collected error is what tells the
        // caller.
        scene.set_settings(key, entry.second);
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

// The raised depth makes the root the base of its own paths, so resolve() needs no scene. A
// non-null result can still come with errors in the list.
std::unique_ptr<GameObject> SceneBuilder::build_prefab(const YAML::Node& root) {
  std::unique_ptr<GameObject> o;
  bool built = guarded([&] {
    ++prefab_depth_;
    o = build_object(root, nullptr);
    --prefab_depth_;
    resolve(nullptr);
  });
  // An exception during resolve() comes after the tree was made, so a tree with only part of its
  // references filled in is dropped here.
  if (!built) o.reset();
  return o;
}

// True says only that a root object was built; mistakes in its fields are found in the collected
// errors.
bool SceneBuilder::build_prefab_file(const std::filesystem::path& file) {
  YAML::Node root;
  YamlFault fault;
  if (!parse_yaml_file(file, root, fault)) {
    errors_.push_back(SceneError{file.string(), fault.line, fault.message});
    return false;
  }
  return build_prefab(root) != nullptr;
}

// Always returns a scene, holding whatever could be built. Errors are appended to those already in
// the list, so a caller tells failure by the list growing, not by a null result.
std::unique_ptr<Scene> build_scene_doc(const YAML::Node& doc, const std::string& file_label,
                                       const std::string& name, std::vector<SceneError>& errors) {
  auto scene = std::make_unique<Scene>(name);
  SceneBuilder b(file_label);
  b.build_scene(doc, *scene);
  errors.insert(errors.end(), b.errors().begin(), b.errors().end());
  return scene;
}

// The name doubles as the file label in errors, as text has no file. Text that does not parse
// gives an empty scene and one error.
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
  if (parse_kept_yaml_file(file, doc, fault)) return true;
  errors.push_back({file.string(), fault.line, fault.message});
  return false;
}

// Like build_scene_text, a file that cannot be read or parsed still gives an empty scene with the
// wanted name, and the reason goes into errors.
std::unique_ptr<Scene> build_scene_file(const std::filesystem::path& file, const std::string& name,
                                        std::vector<SceneError>& errors) {
  YAML::Node doc;
  if (!read_scene_file(file, doc, errors)) return std::make_unique<Scene>(name);
  return build_scene_doc(doc, file.string(), name, errors);
}

}  // namespace hf

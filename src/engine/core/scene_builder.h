#pragma once
// Builds objects from scene and prefab files, checking every type, field and reference
// against the registry. Errors name the file, the line and the field at fault.
#include <filesystem>
#include <memory>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/scene.h"

namespace hf {

// No file can make a build exponential or endless: what one scene builds is bounded, prefabs'
// insides and aliases' copies included.
inline constexpr size_t max_scene_objects = 100'000;
inline constexpr int max_object_depth = 100;  // objects inside objects, prefabs' included
inline constexpr int max_prefab_depth = 8;    // prefabs inside prefabs

struct SceneError {
  std::string file;
  int line = 0;  // 1-based; 0 when unknown
  std::string message;
  std::string text() const;  // "file:line: message"
};

class SceneBuilder final : public LoadContext {
 public:
  explicit SceneBuilder(std::string file_label);
  SceneBuilder(const SceneBuilder&) = delete;
  SceneBuilder& operator=(const SceneBuilder&) = delete;

  // A whole scene file ({objects: [...], settings: {...}}) into `scene`.
  void build_scene(const YAML::Node& doc, Scene& scene);
  // One object tree (a prefab's root) with no scene; paths inside resolve from its root.
  std::unique_ptr<GameObject> build_prefab(const YAML::Node& root);
  // A prefab file on its own, as scene-check reads it; false when it could not be built.
  bool build_prefab_file(const std::filesystem::path& file);

  const std::vector<SceneError>& errors() const { return errors_; }
  bool ok() const { return errors_.empty(); }

  // LoadContext
  void error(const YAML::Node& at, const std::string& message) override;
  void defer_reference(const YAML::Node& at, std::string path, AssignReference assign) override;
  std::shared_ptr<void> load_asset(std::type_index type, const std::string& path,
                                   const YAML::Node& at) override;

 private:
  // A reference found again at resolution by where it was read: the component, its field,
  // the steps inside it, and which reading of that field it came from.
  struct Deferred {
    YAML::Node at;
    const std::string* file;  // where it was written: the scene's file or a prefab's
    std::string path;
    GameObject* base;  // nullptr: from the scene's roots
    std::string context;
    Ref<Component> owner;
    const FieldInfo* field;
    std::vector<std::uint32_t> steps;
    std::uint64_t reading;
    AssignReference assign;
  };
  // The children of one parent (the scene's roots for nullptr) by name: the first of each
  // name and how many share it.
  struct NameEntry {
    GameObject* first = nullptr;
    size_t count = 0;
  };
  using NameIndex = std::unordered_map<std::string_view, NameEntry>;
  struct FieldKey {
    const Component* component;
    const FieldInfo* field;
    bool operator==(const FieldKey&) const = default;
  };
  struct FieldKeyHash {
    size_t operator()(const FieldKey& k) const {
      return std::hash<const void*>()(k.component) * 31 + std::hash<const void*>()(k.field);
    }
  };

  enum class PrefabCheck { checking, clean, loops };
  struct ObjectKeys;

  // Runs a build step; a YAML exception it throws becomes an error and ends the build.
  bool guarded(const std::function<void()>& build);
  void build_scene_unguarded(const YAML::Node& doc, Scene& scene);
  void error_at(int line, const std::string& message);
  // A scalar's text; anything else is an error naming `key`, and "".
  std::string text_of(const YAML::Node& v, std::string_view key);
  // False, with one error for the whole build, once the bounds are passed.
  bool within_bounds(const YAML::Node& n);
  // Whether the prefab at `path`, or one it includes, includes itself.
  bool prefab_loops(const std::string& path);
  bool prefab_loops(const std::string& path, std::vector<std::string>& chain);
  std::unique_ptr<GameObject> build_object(const YAML::Node& n, GameObject* base);
  void build_children(GameObject& parent, const YAML::Node& list, GameObject* base);
  std::unique_ptr<GameObject> build_prefab_instance(const YAML::Node& n, const ObjectKeys& keys,
                                                    GameObject* base);
  void apply_object_keys(GameObject& o, const ObjectKeys& keys, bool allow_structure,
                         GameObject* base);
  void add_components(GameObject& o, const YAML::Node& list, GameObject* base);
  // `again`: an override of fields the component may have read already.
  void read_component_fields(Component& c, const YAML::Node& n, bool again);
  void resolve(Scene* scene);
  GameObject* find_from(GameObject* base, const std::string& path) const;
  // The object at `path` through the name index, or nullptr with `problem` saying why.
  GameObject* resolve_path(GameObject* base, Scene* scene, const std::string& path,
                           std::string& problem);
  const NameIndex& names_under(GameObject* parent, Scene* scene);

  std::unordered_set<std::string> file_labels_;  // the files read so far, named once each
  const std::string* file_;                      // the one being read
  std::string context_;  // "Menu/NewGame: Dead.Grob" while reading a field
  GameObject* base_ = nullptr;
  // The component field being read, and which reading of it this is.
  Component* reading_component_ = nullptr;
  const FieldInfo* reading_field_ = nullptr;
  std::uint64_t reading_ = 0;
  std::uint64_t readings_ = 0;
  // The latest reading of each field an override has read again; earlier ones are superseded.
  std::unordered_map<FieldKey, std::uint64_t, FieldKeyHash> overridden_;
  std::deque<Deferred> deferred_;  // a deque: growing it moves nothing
  std::unordered_map<const GameObject*, NameIndex> name_index_;  // built while resolving
  std::vector<SceneError> errors_;
  int prefab_depth_ = 0;
  size_t objects_built_ = 0;
  int object_depth_ = 0;
  bool out_of_bounds_ = false;
  std::unordered_map<std::string, PrefabCheck> prefab_checks_;
};

// The keys a scene or prefab file is made of besides the registry's names (objects, prefab,
// overrides, ...), for tools that list a file's vocabulary.
std::vector<std::string_view> scene_file_keys();

// Reads and builds the scene file; the scene is returned even with errors so a checker can
// list them, but a caller must not start a scene that has errors.
std::unique_ptr<Scene> build_scene_file(const std::filesystem::path& file, const std::string& name,
                                        std::vector<SceneError>& errors);
std::unique_ptr<Scene> build_scene_text(const std::string& text, const std::string& name,
                                        std::vector<SceneError>& errors);
// The two halves of build_scene_file: reading and parsing (any thread; false, with the error,
// when the file cannot be read or parsed; a file read before is kept parsed, as
// parse_kept_yaml_file says), and building from what was parsed (errors name `file_label`).
bool read_scene_file(const std::filesystem::path& file, YAML::Node& doc,
                     std::vector<SceneError>& errors);
std::unique_ptr<Scene> build_scene_doc(const YAML::Node& doc, const std::string& file_label,
                                       const std::string& name, std::vector<SceneError>& errors);

}  // namespace hf

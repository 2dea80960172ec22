#pragma once
// Builds objects from scene and prefab files, checking every type, field and reference
// against the registry. Errors name the file, the line and the field at fault.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/scene.h"

namespace hf {

struct SceneError {
  std::string file;
  int line = 0;  // 1-based; 0 when unknown
  std::string message;
  std::string text() const;  // "file:line: message"
};

class SceneBuilder final : public LoadContext {
 public:
  explicit SceneBuilder(std::string file_label);

  // A whole scene file ({objects: [...], settings: {...}}) into `scene`.
  void build_scene(const YAML::Node& doc, Scene& scene);
  // One object tree (a prefab's root) with no scene; paths inside resolve from its root.
  std::unique_ptr<GameObject> build_prefab(const YAML::Node& root);

  const std::vector<SceneError>& errors() const { return errors_; }
  bool ok() const { return errors_.empty(); }

  // LoadContext
  void error(const YAML::Node& at, const std::string& message) override;
  void defer_reference(const YAML::Node& at, std::string path,
                       std::function<void(GameObject&)> assign) override;
  std::shared_ptr<void> load_asset(std::type_index type, const std::string& path,
                                   const YAML::Node& at) override;

 private:
  struct Deferred {
    YAML::Node at;
    std::string path;
    GameObject* base;  // nullptr: from the scene's roots
    std::string context;
    std::function<void(GameObject&)> assign;
  };
  std::unique_ptr<GameObject> build_object(const YAML::Node& n, GameObject* base);
  std::unique_ptr<GameObject> build_prefab_instance(const YAML::Node& n, GameObject* base);
  void apply_object_keys(GameObject& o, const YAML::Node& n, bool allow_structure,
                         GameObject* base);
  void add_components(GameObject& o, const YAML::Node& list, GameObject* base);
  void read_component_fields(Component& c, const YAML::Node& n);
  void resolve(Scene* scene);
  GameObject* find_from(GameObject* base, Scene* scene, const std::string& path) const;
  std::string ambiguous_step(GameObject* base, Scene* scene, const std::string& path) const;

  std::string file_;
  std::string context_;  // "Menu/NewGame: Dead.Grob" while reading a field
  GameObject* base_ = nullptr;
  std::vector<Deferred> deferred_;
  std::vector<SceneError> errors_;
  int prefab_depth_ = 0;
};

// Reads and builds the scene file; the scene is returned even with errors so a checker can
// list them, but a caller must not start a scene that has errors.
std::unique_ptr<Scene> build_scene_file(const std::filesystem::path& file, const std::string& name,
                                        std::vector<SceneError>& errors);
std::unique_ptr<Scene> build_scene_text(const std::string& text, const std::string& name,
                                        std::vector<SceneError>& errors);
// The two halves of build_scene_file: reading and parsing (any thread; false, with the error,
// when the file cannot be read or parsed), and building from what was parsed (errors name
// `file_label`).
bool read_scene_file(const std::filesystem::path& file, YAML::Node& doc,
                     std::vector<SceneError>& errors);
std::unique_ptr<Scene> build_scene_doc(const YAML::Node& doc, const std::string& file_label,
                                       const std::string& name, std::vector<SceneError>& errors);

}  // namespace hf

// scene-check --dictionary: prints every name a scene file can hold (the registry's types,
// fields and operations, the file's keys, the layers) as a libFuzzer dictionary.
// scene-check [DIR]: loads every scene and prefab under DIR (default: the game's content/)
// through the component registry, and every animator (its clips, states and parameters),
// checks that every scene the code loads is in the scene index, and that no baked navigation
// mesh in nav/ is stale or damaged. Prints each fault as "file:line: message"; exits 1 when there is any.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene_builder.h"
#include "engine/core/scene_names.h"
#include "engine/nav/nav_mesh_store.h"
#include "settings/caption_table.h"
#include "settings/sound_group_check.h"

namespace fs = std::filesystem;

namespace {
int print_dictionary() {
  std::set<std::string> words;
  for (const hf::TypeInfo* type : hf::Registry::instance().all()) {
    words.insert(type->name);
    for (auto& f : type->fields) words.insert(f.name);
    for (auto& op : type->ops) words.insert(op.name);
  }
  for (std::string_view key : hf::scene_file_keys()) words.emplace(key);
  hf::load_project_layers(HUSHFALL_CONTENT_DIR);
  for (int layer = 0; layer < 32; ++layer)
    if (std::string name = hf::layer_name(layer); !name.empty()) words.insert(name);
  for (const std::string& w : words) {
    std::string escaped;
    for (unsigned char c : w) {
      if (c == '"' || c == '\\') escaped += '\\';
      if (c < 0x20 || c >= 0x7f) escaped += fmt::format("\\x{:02X}", c);
      else escaped += static_cast<char>(c);
    }
    std::printf("\"%s\"\n", escaped.c_str());
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--dictionary") return print_dictionary();
  fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::path(HUSHFALL_CONTENT_DIR);
  if (argc > 2 || (argc == 2 && std::string(argv[1]) == "--help")) {
    std::puts("usage: scene-check [CONTENT_DIR]\n       scene-check --dictionary");
    return argc > 2 ? 2 : 0;
  }
  if (!fs::is_directory(dir)) {
    std::fprintf(stderr, "scene-check: %s is not a folder\n", dir.string().c_str());
    return 2;
  }
  std::vector<std::string> faults;
  hf::LogCapture log;  // runtime errors of components woken by nothing; keep them quiet
  hf::Assets::instance().set_root(dir);

  // Scene files name layers from the project's table, so it comes first.
  if (std::string error = hf::load_project_layers(dir); !error.empty()) faults.push_back(error);

  std::string index_error;
  hf::SceneIndex index = hf::SceneIndex::load(dir, index_error);
  if (!index_error.empty()) faults.push_back(index_error);

  std::vector<fs::path> files;
  for (auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && (e.path().extension() == ".scene" || e.path().extension() == ".prefab" ||
                                e.path().extension() == ".animator"))
      files.push_back(e.path());
  std::sort(files.begin(), files.end());

  std::set<std::string> scene_files;
  for (auto& f : files) {
    std::vector<hf::SceneError> errors;
    if (f.extension() == ".animator") {
      std::string error;
      if (!hf::AnimatorController::load(f, error))
        for (size_t at = 0; at < error.size();) {
          size_t end = std::min(error.find('\n', at), error.size());
          faults.push_back(error.substr(at, end - at));
          at = end + 1;
        }
      continue;
    }
    if (f.extension() == ".scene") {
      scene_files.insert(f.stem().string());
      auto scene = hf::build_scene_file(f, f.stem().string(), errors);
      // A baked mesh that no longer fits its scene: never baked is fine (the game bakes it).
      if (scene && errors.empty() && index.contains(scene->name())) {
        fs::path baked = hf::baked_nav_file(dir, scene->name());
        std::string problem = hf::baked_file_problem(baked, hf::NavBakeInput::of(*scene));
        if (problem == "stale" || problem == "damaged")
          faults.push_back(fmt::format("{}: the navigation mesh is {} (the build bakes it again)",
                                       baked.string(), problem));
      }
    } else {
      hf::SceneBuilder b(f.string());
      b.build_prefab_file(f);
      errors = b.errors();
    }
    for (auto& e : errors) faults.push_back(e.text());
  }

  fs::path index_file = dir / "scenes" / "index.yaml";
  for (auto& name : index.names)
    if (!scene_files.count(name))
      faults.push_back(fmt::format("{}: scene '{}' has no file scenes/{}.scene", index_file.string(),
                                   name, name));
  for (auto& name : hf::declared_scene_names())
    if (!index.contains(name))
      faults.push_back(fmt::format("{}: the game loads scene '{}', which is not in the index",
                                   index_file.string(), name));

  for (auto& fault : game::check_captions(dir)) faults.push_back(fault);
  for (auto& fault : game::check_sound_groups(dir)) faults.push_back(fault);

  // A prefab's fault is met by every scene that places it and by the prefab's own check.
  std::set<std::string> printed;
  std::erase_if(faults, [&](const std::string& f) { return !printed.insert(f).second; });
  for (auto& f : faults) std::printf("%s\n", f.c_str());
  std::printf("scene-check: %zu files, %zu scenes in the index, %zu problems\n", files.size(),
              index.names.size(), faults.size());
  return faults.empty() ? 0 : 1;
}

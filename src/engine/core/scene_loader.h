#pragma once
// One scene read in the background. A worker thread reads and parses the scene file and
// decodes every asset it names, and those its prefabs name, into the asset cache; the objects
// are then built on the main thread from what was parsed, finding their assets decoded.
#include <atomic>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <typeindex>
#include <utility>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "engine/core/assets.h"
#include "engine/core/scene.h"
#include "engine/core/scene_builder.h"

namespace hf {

class SceneLoader {
 public:
  // Starts the worker.
  SceneLoader(std::filesystem::path file, std::string name);
  ~SceneLoader();  // waits for the worker
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  const std::string& name() const { return name_; }
  // The worker has finished: build() will not wait.
  bool ready() const { return ready_.load(std::memory_order_acquire); }
  // The worker skips what it has not decoded yet; the load is not built.
  void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
  // On the main thread: waits for the worker, then builds the objects. The scene comes back
  // even with errors, as from build_scene_file, and must not be started then.
  std::unique_ptr<Scene> build(std::vector<SceneError>& errors);

 private:
  void read();  // the worker
  void decode(const std::vector<AssetName>& names);

  std::filesystem::path file_;
  std::string name_;
  // The worker's alone until it is ready, then the main thread's.
  YAML::Node doc_;
  bool parsed_ = false;
  std::vector<SceneError> errors_;
  std::set<std::pair<std::type_index, std::string>> seen_;
  std::vector<std::shared_ptr<void>> decoded_;  // held so nothing drops them before the build
  std::atomic<bool> ready_{false};
  std::atomic<bool> cancelled_{false};
  std::thread worker_;
};

}  // namespace hf

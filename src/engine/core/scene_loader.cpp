#include "engine/core/scene_loader.h"

namespace hf {

SceneLoader::SceneLoader(std::filesystem::path file, std::string name)
    : file_(std::move(file)), name_(std::move(name)), worker_([this] { read(); }) {}

SceneLoader::~SceneLoader() {
  cancel();
  if (worker_.joinable()) worker_.join();
}

void SceneLoader::read() {
  try {
    parsed_ = read_scene_file(file_, doc_, errors_);
    if (parsed_) decode(Assets::instance().named_in(doc_));
  } catch (const std::exception& e) {
    parsed_ = false;
    errors_.push_back({file_.string(), 0, e.what()});
  }
  ready_.store(true, std::memory_order_release);
}

void SceneLoader::decode(const std::vector<AssetName>& names) {
  for (const AssetName& n : names) {
    if (cancelled_.load(std::memory_order_relaxed)) return;
    if (!seen_.emplace(n.type, n.path).second) continue;  // a prefab that contains itself too
    // What fails here is left for the build, which reports it at its line.
    std::string ignored;
    std::shared_ptr<void> asset;
    try {
      asset = Assets::instance().load(n.type, n.path, ignored);
    } catch (const std::exception&) {
      continue;
    }
    if (!asset) continue;
    decoded_.push_back(asset);
    if (n.type == typeid(Prefab)) decode(std::static_pointer_cast<Prefab>(asset)->names);
  }
}

std::unique_ptr<Scene> SceneLoader::build(std::vector<SceneError>& errors) {
  if (worker_.joinable()) worker_.join();
  errors.insert(errors.end(), errors_.begin(), errors_.end());
  if (!parsed_) return std::make_unique<Scene>(name_);
  return build_scene_doc(doc_, file_.string(), name_, errors);
}

}  // namespace hf

#include "engine/core/assets.h"

#include <fmt/format.h>

namespace hf {

Assets& Assets::instance() {
  static Assets a;
  return a;
}

void Assets::set_root(std::filesystem::path content_dir) {
  root_ = std::move(content_dir);
  cache_.clear();
}

std::optional<std::filesystem::path> Assets::resolve(const std::string& path,
                                                     std::string& error) const {
  std::filesystem::path p(path);
  if (p.is_absolute() || path.empty()) {
    error = fmt::format("asset path '{}' must be relative to content/", path);
    return std::nullopt;
  }
  for (auto& part : p)
    if (part == "..") {
      error = fmt::format("asset path '{}' leaves content/", path);
      return std::nullopt;
    }
  return root_ / p;
}

std::shared_ptr<void> Assets::load(std::type_index type, const std::string& path,
                                   std::string& error) {
  auto key = std::make_pair(type, path);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto loader = loaders_.find(type);
  if (loader == loaders_.end()) {
    error = fmt::format("no loader for assets like '{}'", path);
    return nullptr;
  }
  auto file = resolve(path, error);
  if (!file) return nullptr;
  if (!std::filesystem::exists(*file)) {
    error = fmt::format("missing asset '{}'", path);
    return nullptr;
  }
  std::shared_ptr<void> asset = loader->second(*file, error);
  if (asset) cache_[key] = asset;
  else if (error.empty()) error = fmt::format("could not load asset '{}'", path);
  return asset;
}

// Prefabs are YAML object trees, read here and built by the scene builder.
static const bool prefab_loader = Assets::register_loader<Prefab>(
    [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<Prefab> {
      try {
        auto p = std::make_shared<Prefab>();
        p->path = file.string();
        p->root = YAML::LoadFile(file.string());
        if (!p->root.IsMap()) {
          error = fmt::format("{}: a prefab is one object (a map)", file.string());
          return nullptr;
        }
        return p;
      } catch (const YAML::Exception& e) {
        error = fmt::format("{}:{}: {}", file.string(), e.mark.line + 1, e.msg);
        return nullptr;
      }
    });

}  // namespace hf

#include "engine/core/assets.h"

#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/yaml_file.h"

namespace hf {

Assets& Assets::instance() {
  static Assets a;
  return a;
}

void Assets::set_root(std::filesystem::path content_dir) {
  std::lock_guard lock(mutex_);
  root_ = std::move(content_dir);
  cache_.clear();
}

std::filesystem::path Assets::root() const {
  std::lock_guard lock(mutex_);
  return root_;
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
  return root() / p;
}

std::shared_ptr<void> Assets::load(std::type_index type, const std::string& path,
                                   std::string& error) {
  auto key = std::make_pair(type, path);
  Loader loader;
  {
    std::lock_guard lock(mutex_);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto found = loaders_.find(type);
    if (found == loaders_.end()) {
      error = fmt::format("no loader for assets like '{}'", path);
      return nullptr;
    }
    loader = found->second;
  }
  auto file = resolve(path, error);
  if (!file) return nullptr;
  // Without an error code, a path too long for the system would throw.
  std::error_code ec;
  if (!std::filesystem::exists(*file, ec)) {
    error = ec ? fmt::format("cannot read asset '{}': {}", path, ec.message())
               : fmt::format("missing asset '{}'", path);
    return nullptr;
  }
  // Decoded outside the lock: it takes time, and a loader may load the assets its file names.
  std::shared_ptr<void> asset = loader(*file, error);
  if (!asset) {
    if (error.empty()) error = fmt::format("could not load asset '{}'", path);
    return nullptr;
  }
  std::lock_guard lock(mutex_);
  // Two threads may have decoded the same file: everyone shares the first one cached.
  return cache_.try_emplace(key, std::move(asset)).first->second;
}

std::optional<std::type_index> Assets::kind_of(const std::string& path) const {
  auto dot = path.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  std::lock_guard lock(mutex_);
  auto it = kinds_.find(std::string_view(path).substr(dot));
  if (it == kinds_.end()) return std::nullopt;
  return it->second;
}

void Assets::add_names(const YAML::Node& n, std::vector<AssetName>& names) const {
  if (n.IsScalar()) {
    if (auto kind = kind_of(n.Scalar())) names.push_back({*kind, n.Scalar()});
  } else if (n.IsSequence()) {
    for (const auto& item : n) add_names(item, names);
  } else if (n.IsMap()) {
    for (const auto& entry : n) add_names(entry.second, names);
  }
}

std::vector<AssetName> Assets::named_in(const YAML::Node& tree) const {
  std::vector<AssetName> names;
  add_names(tree, names);
  return names;
}

std::vector<AssetName> Assets::named_in_kept(const std::string& file, const YAML::Node& tree) {
  {
    std::lock_guard lock(kept_names_mutex_);
    if (auto it = kept_names_.find(file); it != kept_names_.end() && it->second.tree.is(tree))
      return it->second.names;
  }
  std::vector<AssetName> names = named_in(tree);
  std::lock_guard lock(kept_names_mutex_);
  kept_names_.erase(file);  // never assigned over: a yaml-cpp node assigned writes into its tree
  kept_names_.emplace(file, KeptNames{tree, names});
  return names;
}

void Assets::release_unused() {
  // Released outside the lock, a batch at a time: an asset may hold others (a material its
  // textures), which are only the cache's once it is gone.
  for (;;) {
    std::vector<std::shared_ptr<void>> unused;
    {
      std::lock_guard lock(mutex_);
      for (auto it = cache_.begin(); it != cache_.end();)
        if (it->second.use_count() == 1) {
          unused.push_back(std::move(it->second));
          it = cache_.erase(it);
        } else {
          ++it;
        }
    }
    if (unused.empty()) break;
  }
#ifdef __GLIBC__
  // A level's assets were decoded on the loading thread, in that thread's own arena, and glibc
  // keeps freed arena pages resident until asked: without this each load would leave the last
  // scene's pages in the process.
  malloc_trim(0);
#endif
}

void Assets::clear_cache() {
  std::lock_guard lock(mutex_);
  cache_.clear();
}

// Prefabs are YAML object trees, read here and built by the scene builder.
static const bool prefab_loader = Assets::register_loader<Prefab>(
    [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<Prefab> {
      auto p = std::make_shared<Prefab>();
      p->path = file.string();
      if (!parse_kept_yaml_file(file, p->root, error)) return nullptr;
      if (!p->root.IsMap()) {
        error = fmt::format("{}: a prefab is one object (a map)", file.string());
        return nullptr;
      }
      p->names = Assets::instance().named_in_kept(p->path, p->root);
      return p;
    },
    {".prefab"});

}  // namespace hf

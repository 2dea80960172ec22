#pragma once
// Assets by path under content/ ("sounds/click.wav", "prefabs/player.prefab"), loaded once
// and shared. Each module registers a loader for the asset types it owns, and the file
// extensions that name them. Loading may run on any thread: the cache is guarded, and loaders
// only decode (GL and sound-device copies are made on the main thread when first used).
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/registry.h"

namespace hf {

struct AssetName {
  std::type_index type;
  std::string path;
};

class Assets {
 public:
  using Loader = std::function<std::shared_ptr<void>(const std::filesystem::path& file,
                                                     std::string& error)>;
  static Assets& instance();

  void set_root(std::filesystem::path content_dir);
  std::filesystem::path root() const;

  // `extensions` (".png") are the file names that are assets of this type wherever a file
  // names them, so a scene's assets can be found and decoded before its objects are built.
  template <class T>
  static bool register_loader(
      std::function<std::shared_ptr<T>(const std::filesystem::path&, std::string&)> loader,
      std::initializer_list<const char*> extensions = {}) {
    Assets& a = instance();
    std::lock_guard lock(a.mutex_);
    a.loaders_[typeid(T)] = [loader](const std::filesystem::path& f, std::string& e) {
      return std::static_pointer_cast<void>(loader(f, e));
    };
    for (const char* x : extensions) a.kinds_.insert_or_assign(x, std::type_index(typeid(T)));
    return true;
  }

  // The file for a content path. Absolute paths and ".." never leave content/.
  std::optional<std::filesystem::path> resolve(const std::string& path, std::string& error) const;
  std::shared_ptr<void> load(std::type_index type, const std::string& path, std::string& error);
  template <class T>
  std::shared_ptr<T> load(const std::string& path, std::string* error = nullptr) {
    std::string e;
    auto p = std::static_pointer_cast<T>(load(typeid(T), path, e));
    if (error) *error = e;
    return p;
  }
  // Every scalar of a YAML tree whose extension a registered type claims, in file order.
  std::vector<AssetName> named_in(const YAML::Node& tree) const;
  // The same for a tree kept parsed for `file` (parse_kept_yaml_file): walked once for as long
  // as the file keeps that tree, since every load of a level asks again.
  std::vector<AssetName> named_in_kept(const std::string& file, const YAML::Node& tree);
  // Drops the cached assets nobody else holds (and then those only they held).
  void release_unused();
  void clear_cache();

 private:
  std::optional<std::type_index> kind_of(const std::string& path) const;
  void add_names(const YAML::Node& n, std::vector<AssetName>& names) const;

  mutable std::mutex mutex_;
  std::filesystem::path root_ = HUSHFALL_CONTENT_DIR;
  std::map<std::type_index, Loader> loaders_;
  std::map<std::string, std::type_index, std::less<>> kinds_;  // by extension
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
  struct KeptNames {
    YAML::Node tree;  // which tree they were found in
    std::vector<AssetName> names;
  };
  std::mutex kept_names_mutex_;
  std::map<std::string, KeptNames, std::less<>> kept_names_;
};

template <class T>
struct AssetRef {
  std::string path;
  std::shared_ptr<T> asset;
  T* get() const { return asset.get(); }
  T* operator->() const { return asset.get(); }
  explicit operator bool() const { return static_cast<bool>(asset); }
};

template <class T>
struct FieldCodec<AssetRef<T>> {
  static void read(const YAML::Node& n, AssetRef<T>& v, LoadContext& ctx) {
    v = {};
    if (n.IsNull()) return;
    if (!n.IsScalar()) {
      ctx.error(n, "expected an asset path");
      return;
    }
    v.path = n.Scalar();
    if (v.path.empty()) return;
    v.asset = std::static_pointer_cast<T>(ctx.load_asset(typeid(T), v.path, n));
  }
  static void copy(const AssetRef<T>& s, AssetRef<T>& d, const CloneMap&) { d = s; }
  static std::string show(const AssetRef<T>& v) { return v.path.empty() ? "none" : v.path; }
};

// A stored object tree, placed into scenes by copying (content/prefabs/*.prefab).
struct Prefab {
  std::string path;
  YAML::Node root;  // the root object's description
  // The assets and prefabs its tree names, found once as it is read: a worker thread that
  // decodes them ahead of a build reads this, never `root`, which the main thread may be reading.
  std::vector<AssetName> names;
};

}  // namespace hf

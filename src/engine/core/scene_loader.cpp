#include "engine/core/scene_loader.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <typeindex>
#include <utility>

#include <yaml-cpp/yaml.h>

#include "engine/core/assets.h"

namespace hf {

namespace {

// One thread reads every background load in turn: loads never compete with each other, and
// the memory they allocate comes from one pool however many loads a session makes.
class LoadingThread {
 public:
  static LoadingThread& instance() {
    static LoadingThread t;
    return t;
  }
  void post(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }
  ~LoadingThread() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

 private:
  LoadingThread() : thread_([this] { run(); }) {}
  void run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stop_ = false;
  std::thread thread_;  // last: starts once the rest exists
};

}  // namespace

struct SceneLoader::Read {
  std::filesystem::path file;
  std::string name;
  // The loading thread's alone until `done`, then the main thread's.
  YAML::Node doc;
  bool parsed = false;
  std::vector<SceneError> errors;
  std::set<std::pair<std::type_index, std::string>> seen;
  std::vector<std::shared_ptr<void>> decoded;  // held so nothing drops them before the build
  std::atomic<bool> cancelled{false};
  mutable std::mutex mutex;
  mutable std::condition_variable finished;
  bool done = false;

  void run() {
    try {
      parsed = read_scene_file(file, doc, errors);
      if (parsed) decode(Assets::instance().named_in_kept(file.string(), doc));
    } catch (const std::exception& e) {
      parsed = false;
      errors.push_back({file.string(), 0, e.what()});
    }
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    finished.notify_all();
  }

  void decode(const std::vector<AssetName>& names) {
    for (const AssetName& n : names) {
      if (cancelled.load(std::memory_order_relaxed)) return;
      if (!seen.emplace(n.type, n.path).second) continue;  // a prefab that contains itself too
      // What fails here is left for the build, which reports it at its line.
      std::string ignored;
      std::shared_ptr<void> asset;
      try {
        asset = Assets::instance().load(n.type, n.path, ignored);
      } catch (const std::exception&) {
        continue;
      }
      if (!asset) continue;
      decoded.push_back(asset);
      if (n.type == typeid(Prefab)) decode(std::static_pointer_cast<Prefab>(asset)->names);
    }
  }
};

SceneLoader::SceneLoader(std::filesystem::path file, std::string name)
    : read_(std::make_shared<Read>()) {
  read_->file = std::move(file);
  read_->name = std::move(name);
  LoadingThread::instance().post([read = read_] { read->run(); });
}

SceneLoader::~SceneLoader() {
  cancel();
  wait();
  // Let go here, not on the loading thread: an asset's last holder may need this thread (a
  // texture drawn once has a GL copy).
  read_->decoded.clear();
  read_->doc.reset();  // the file's kept tree: let go, never assigned into
}

bool SceneLoader::ready() const {
  std::lock_guard lock(read_->mutex);
  return read_->done;
}

void SceneLoader::cancel() { read_->cancelled.store(true, std::memory_order_relaxed); }

void SceneLoader::wait() const {
  std::unique_lock lock(read_->mutex);
  read_->finished.wait(lock, [&] { return read_->done; });
}

std::unique_ptr<Scene> SceneLoader::build(std::vector<SceneError>& errors) {
  wait();
  errors.insert(errors.end(), read_->errors.begin(), read_->errors.end());
  if (!read_->parsed) return std::make_unique<Scene>(read_->name);
  return build_scene_doc(read_->doc, read_->file.string(), read_->name, errors);
}

}  // namespace hf

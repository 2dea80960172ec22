#pragma once
// One scene read in the background. The loading thread reads and parses the scene file and
// decodes every asset it names, and those its prefabs name, into the asset cache; the objects
// are then built on the main thread from what was parsed, finding their assets decoded.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_builder.h"

namespace hf {

class SceneLoader {
 public:
  // Queues the read on the loading thread, which reads one load at a time.
  SceneLoader(std::filesystem::path file, std::string name);
  ~SceneLoader();  // waits for the read, so what it decoded is let go on this thread
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  // The read has finished: build() will not wait.
  bool ready() const;
  // The read skips what it has not decoded yet; the load is not built.
  void cancel();
  // On the main thread: waits for the read, then builds the objects. The scene comes back
  // even with errors, as from build_scene_file, and must not be started then.
  std::unique_ptr<Scene> build(std::vector<SceneError>& errors);

 private:
  struct Read;
  void wait() const;
  std::shared_ptr<Read> read_;  // shared with the loading thread until it has finished
};

}  // namespace hf

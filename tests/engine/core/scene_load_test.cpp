// Asynchronous scene loads read on a worker thread, and the asset cache after a load.
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "core_fixture.h"
#include "engine/core/assets.h"

namespace {

// Probe assets ("things/a.probe") note where and how often they were decoded; a closed gate
// holds their decoding up, as a big texture would.
struct ProbeAsset {
  std::string file;
};
struct ProbePair {  // holds the probe its file names, as a material holds its textures
  std::shared_ptr<ProbeAsset> inner;
};

struct Decoding {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = true;
  std::chrono::milliseconds delay{0};
  std::map<std::string, int> count;
  std::map<std::string, std::thread::id> thread;

  void reset() {
    std::lock_guard lock(mutex);
    open = true;
    delay = {};
    count.clear();
    thread.clear();
  }
  void set_open(bool o) {
    {
      std::lock_guard lock(mutex);
      open = o;
    }
    changed.notify_all();
  }
  void decoded(const std::string& name) {
    std::unique_lock lock(mutex);
    // A load that wrongly waits for its worker on the main thread fails instead of hanging.
    changed.wait_for(lock, std::chrono::seconds(3), [&] { return open; });
    ++count[name];
    thread[name] = std::this_thread::get_id();
    auto pause = delay;
    lock.unlock();
    std::this_thread::sleep_for(pause);
  }
  int times(const std::string& name) {
    std::lock_guard lock(mutex);
    return count[name];
  }
  std::thread::id thread_of(const std::string& name) {
    std::lock_guard lock(mutex);
    return thread[name];
  }
};

Decoding& decoding() {
  static Decoding d;
  return d;
}

// Opens the gate however the test ends, so the engine's worker can finish.
struct GateClosed {
  GateClosed() { decoding().set_open(false); }
  ~GateClosed() { decoding().set_open(true); }
};

const bool probe_loader = hf::Assets::register_loader<ProbeAsset>(
    [](const std::filesystem::path& file, std::string&) {
      decoding().decoded(file.filename().string());
      return std::make_shared<ProbeAsset>(ProbeAsset{file.filename().string()});
    },
    {".probe"});

const bool pair_loader = hf::Assets::register_loader<ProbePair>(
    [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<ProbePair> {
      std::ifstream in(file);
      std::string inner;
      in >> inner;
      auto p = std::make_shared<ProbePair>();
      p->inner = hf::Assets::instance().load<ProbeAsset>(inner, &error);
      return p->inner ? p : nullptr;
    },
    {".pair"});

struct AssetUser : hf::Component {
  hf::AssetRef<ProbeAsset> asset;
  hf::AssetRef<ProbePair> pair;
  std::string note;
  static void describe(hf::Describe<AssetUser>& d) {
    d.field("asset", &AssetUser::asset);
    d.field("pair", &AssetUser::pair);
    d.field("note", &AssetUser::note);
  }
};
HF_COMPONENT(AssetUser, "AssetUser")

struct FrameCounter : hf::Component {
  int frames = 0;
  void on_frame() override { ++frames; }
};
HF_COMPONENT(FrameCounter, "FrameCounter")

struct RenderCounter : hf::EngineSystem {
  int renders = 0;
  void render() override { ++renders; }
};

template <class T>
std::weak_ptr<T> cached(const std::string& path) {
  return hf::Assets::instance().load<T>(path);
}

class SceneLoadTest : public CoreTest {
 protected:
  SceneLoadTest() { decoding().reset(); }
  // The scene change's frame, as the engine reports it.
  std::vector<long> change_frames;
  void watch_changes() {
    engine.scene_changed.push_back([this](const std::string&) {
      change_frames.push_back(hf::frame_count());
    });
  }
};

}  // namespace

TEST_F(SceneLoadTest, AtAFixedFrameTimeTheLoadCompletesTheFrameAfterTheRequestHoweverSlowTheWorker) {
  start("objects: [{name: Old, components: [{type: FrameCounter}]}]");
  frames(2);
  watch_changes();
  decoding().delay = std::chrono::milliseconds(30);
  hf::AsyncLoad load = engine.load_scene_async("assets_a");
  long requested = hf::frame_count();
  frames(1);
  EXPECT_TRUE(load.done());
  EXPECT_EQ(change_frames, std::vector<long>{requested + 1});
  EXPECT_EQ(engine.scene().name(), "assets_a");
  // Every asset the file names, through its prefab and inside other assets too, was decoded
  // once, off the main thread; the build found them decoded.
  for (const char* name : {"a.probe", "b.probe", "shared.probe", "inner.probe"}) {
    EXPECT_EQ(decoding().times(name), 1) << name;
    EXPECT_NE(decoding().thread_of(name), std::this_thread::get_id()) << name;
  }
}

TEST(SceneLoadRealTime, TheOldSceneRunsAndDrawsUntilTheWorkerIsDoneThenTheNewOneReplacesIt) {
  decoding().reset();
  hf::Engine::Options o;
  o.content_dir = std::string(HF_TEST_FIXTURES) + "/core";
  o.frame_time = 0;  // real time, as in the window
  hf::Engine engine(o);
  auto& renders = static_cast<RenderCounter&>(engine.add_system(std::make_unique<RenderCounter>()));
  std::vector<hf::SceneError> errors;
  engine.start_scene(hf::build_scene_text("objects: [{name: Old, components: [{type: FrameCounter}]}]",
                                          "old", errors));
  auto& old = *engine.scene().find_path("Old")->get_component<FrameCounter>();
  const double dt = 1.0 / 60;
  engine.step_frame(dt);

  hf::AsyncLoad load;
  {
    GateClosed gate;
    load = engine.load_scene_async("assets_a");
    for (int i = 0; i < 5; ++i) engine.step_frame(dt);
    EXPECT_FALSE(load.done());
    EXPECT_EQ(engine.scene().name(), "old");
    EXPECT_EQ(old.frames, 6);
    EXPECT_EQ(renders.renders, 6);
  }
  for (int i = 0; i < 2000 && !load.done(); ++i) {
    engine.step_frame(dt);
    if (!load.done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(load.done());
  EXPECT_FALSE(load.failed());
  EXPECT_EQ(engine.scene().name(), "assets_a");
  EXPECT_NE(engine.scene().find_path("Holder"), nullptr);
}

TEST_F(SceneLoadTest, AfterALoadTheAssetsOnlyTheCacheHoldsAreReleased) {
  auto kept = hf::Assets::instance().load<ProbeAsset>("things/kept.probe");
  ASSERT_TRUE(engine.start_scene("assets_a"));
  auto a = cached<ProbeAsset>("things/a.probe");
  auto pair = cached<ProbePair>("things/pair.pair");
  auto inner = cached<ProbeAsset>("things/inner.probe");
  auto from_prefab = cached<ProbeAsset>("things/b.probe");
  auto prefab = cached<hf::Prefab>("prefabs/holder.prefab");
  auto shared = cached<ProbeAsset>("things/shared.probe");
  frames(1);

  hf::AsyncLoad load = engine.load_scene_async("assets_b");
  frames(1);
  ASSERT_TRUE(load.done());
  // What only the old scene used is gone, and with it what only that held.
  EXPECT_TRUE(a.expired());
  EXPECT_TRUE(pair.expired());
  EXPECT_TRUE(inner.expired());
  EXPECT_TRUE(from_prefab.expired());
  EXPECT_TRUE(prefab.expired());
  // Named by the new scene's file and decoded ahead, but used by no object.
  EXPECT_EQ(decoding().times("unused.probe"), 1);
  hf::Assets::instance().load<ProbeAsset>("things/unused.probe");
  EXPECT_EQ(decoding().times("unused.probe"), 2);
  // Still used, or held outside the cache: kept, not decoded again.
  EXPECT_FALSE(shared.expired());
  EXPECT_EQ(hf::Assets::instance().load<ProbeAsset>("things/kept.probe"), kept);
  EXPECT_EQ(decoding().times("shared.probe"), 1);
  EXPECT_EQ(decoding().times("kept.probe"), 1);
}

// A scene file stays parsed between loads; each load, synchronous or on the worker, builds it
// as the first did, and what one load lets go of leaves the kept file alone.
TEST_F(SceneLoadTest, ASceneVisitedAgainIsBuiltAsTheFirstTime) {
  start("objects: [{name: Old}]");
  for (int visit = 0; visit < 3; ++visit) {
    for (const char* scene : {"second", "assets_a"}) {
      hf::AsyncLoad load = engine.load_scene_async(scene);
      frames(2);
      ASSERT_TRUE(load.done()) << scene << ", visit " << visit;
      ASSERT_EQ(engine.scene().name(), scene) << "visit " << visit;
    }
    ASSERT_TRUE(engine.start_scene("second")) << "visit " << visit;
    EXPECT_NE(engine.scene().find_path("Arrived"), nullptr) << "visit " << visit;
    ASSERT_TRUE(engine.start_scene("assets_a")) << "visit " << visit;
    EXPECT_EQ(engine.scene().roots().size(), 3u) << "visit " << visit;
  }
}

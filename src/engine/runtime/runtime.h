#pragma once
// Puts the engine together for a run: the preference store, input (window, script or
// recording), the engine modules' systems, the first scene, and the frame loop.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_recorder.h"
#include "engine/input/script_host.h"
#include "engine/input/script_player.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/random_input.h"
#include "engine/runtime/run_options.h"
#include "engine/runtime/run_outputs.h"
#include "engine/runtime/watchdog.h"

namespace hf {

class RenderSystem;

class Runtime final : public ScriptHost {
 public:
  explicit Runtime(RunOptions options);
  ~Runtime() override;

  // Builds everything and starts the first scene. Empty on success, else the one-line reason
  // the run cannot start (an unknown scene, a broken scene file, a bad input script).
  std::string prepare();
  // The two halves of prepare(): everything but the first scene, and starting a scene.
  std::string setup();
  std::string start(const std::string& scene);
  // Runs frames until quit, the end of --seconds, or the window closing; the exit code: 1, with
  // a line each, when an output asked for was not written, a script's click missed, or (in a
  // headless run) a scene asked for could not be loaded.
  int run();
  // One frame (tests drive the runtime frame by frame).
  void step();
  // Writes what must persist (also done on destruction).
  void finish();

  Engine& engine() { return *engine_; }
  Input& input() { return input_; }
  PrefStore& prefs() { return *prefs_; }
  const RunOptions& options() const { return options_; }
  // Every scene change: game time and scene name, the first scene included (the last
  // scene_log_capacity of them, so a long run does not grow it without end).
  static constexpr size_t scene_log_capacity = 1000;
  const std::vector<std::pair<double, std::string>>& scene_log() const { return scene_log_; }
  // Plays this script from now on (tests hand scripts over as text).
  void play_script(InputScript script);

  // ScriptHost
  std::optional<Vec2> screen_point_of(const ClickTarget& target) override;
  ClickDelivery click_delivery(const ClickTarget& target) const override;
  void deliver_click(const ClickTarget& target, bool pressed) override;
  void request_quit() override;

 private:
  class InputPhase;
  class RecordPhase;
  class PrefsPhase;
  class MemoryPhase;
  GameObject* find_target(const ClickTarget& target) const;
  // --profile and --profile-json, and --usage, at exit.
  void report_profile();
  void report_usage();
  // The frame's length: empty for the fixed frame time, else the real time since the last.
  std::optional<double> frame_length();
  // "hash FRAME TIME HEX" of the world as it stands, then `suffix`.
  void print_hash(const char* suffix) const;
  // --log-memory: "memory TIME SCENE start|end KB".
  void print_memory(const std::string& scene, const char* when) const;
  struct PendingShot {
    Screenshot shot;
    RunOutputs::Id output;
  };

  RunOptions options_;
  std::unique_ptr<PrefStore> prefs_;
  Input input_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<InputScriptPlayer> script_;
  std::unique_ptr<InputRecorder> recorder_;
  std::unique_ptr<RandomInput> random_input_;
  std::unique_ptr<Watchdog> watchdog_;
  std::vector<std::pair<double, std::string>> scene_log_;
  RenderSystem* render_ = nullptr;
  RunOutputs outputs_;
  std::optional<RunOutputs::Id> record_output_, profile_output_, usage_output_;
  std::vector<PendingShot> pending_shots_;
  std::vector<std::pair<double, std::string>> failed_loads_;  // game time and scene name
  std::optional<std::chrono::steady_clock::time_point> last_frame_;
  bool finished_ = false;
};

}  // namespace hf

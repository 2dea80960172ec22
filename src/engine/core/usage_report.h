#pragma once
// Which components of the scenes that ran were used, one line per component instance:
//
//   scene <TAB> object path <TAB> type <TAB> used | read | unused
//
// A component is used when a hook its class overrides ran (hook_usage.h: enable, start, the
// frame hooks, trigger, collision and pointer events), an operation of it was called by name
// (messages, event lists, clip events, delayed calls), one of its sequences resumed, or it
// called mark_used() itself. A class with nothing of its own to run (no counted hook, no
// operation: a light, a mesh renderer) is used once it is switched on. A passive record (`d.passive_record()` in its describe) counts
// only once another component read it and called its mark_read(). Transforms are left out.
//
// While recording, the engine writes down every component as it is torn down (a destroyed
// object, a replaced scene); lines() adds those of the scene still running.
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace hf {

class Component;
class Scene;

struct UsageLine {
  enum class Use { used, read, unused };
  std::string scene;
  std::string path;
  std::string type;
  Use use = Use::unused;
  int line = 0;  // its line in the file it was read from
};

class UsageReport {
 public:
  void set_recording(bool on) { recording_ = on; }
  bool recording() const { return recording_; }
  // Writes down `c` as it is now (the engine calls it when `c` is torn down).
  void record(const Component& c);
  // Everything written down, then the components of `live` in scene order.
  std::vector<UsageLine> lines(const Scene* live) const;

  static std::string format(const std::vector<UsageLine>& lines);
  // The lines of a report file, or "file:line: what is wrong".
  static std::variant<std::vector<UsageLine>, std::string> read(const std::filesystem::path& file);

 private:
  bool recording_ = false;
  std::vector<UsageLine> gone_;
};

}  // namespace hf

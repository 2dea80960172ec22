#pragma once
// The preference store: everything the game remembers between runs, as ints and floats under
// case-sensitive keys, kept in one JSON file under the user's config folder:
//   {"int": {"Level": 3}, "float": {"Time": 12.5}}
// Reading an absent key, or a key that holds the other type, gives 0. Changes reach the disk
// at the end of the frame in which they were made and on flush(); every write replaces the
// file atomically, so a crash or a kill never leaves a torn file. A damaged file is moved
// aside to "prefs.json.damaged" (never overwritten), reported once, and the store starts
// empty, so the game runs from its defaults. A float too large to hold (1e39) is no damage:
// that key alone is dropped with a warning naming it. Nothing the store writes is unreadable.
// A path that is not a regular file (a folder, a FIFO, a device) is left as it is: the store
// says so and keeps its values in memory only. A symlinked file is read and replaced where
// it lives, and a replaced file keeps its mode. Only one store at a time writes a file: a
// second one on the same file (another running game) reads it, says so, and saves nothing.
//
// Added to the engine as a system, it writes at the end of every frame with changes (through
// its writer thread, so the frame never waits for the disk) and when the run ends.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/engine.h"
#include "engine/prefs/background_writer.h"
#include "engine/prefs/store_lock.h"

namespace hf {

class PrefStore : public EngineSystem {
 public:
  // A store that lives in memory only (tests, tools).
  PrefStore();
  // A store kept in `file`, read now when it exists.
  explicit PrefStore(std::filesystem::path file);
  // Pending changes are written on the way out.
  ~PrefStore() override;
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // $XDG_CONFIG_HOME/hushfall/prefs.json, or ~/.config/hushfall/prefs.json.
  static std::filesystem::path default_path();

  int get_int(std::string_view key) const;
  float get_float(std::string_view key) const;
  // Creates or overwrites the key, whatever type it held before. A float that is not finite,
  // or a key that is not UTF-8, cannot be stored in the file and is refused with an error
  // naming the key.
  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);
  bool has_key(std::string_view key) const;
  void delete_key(std::string_view key);

  // Writes the file now if anything changed since the last write. Returns true when the file
  // holds what the store holds (always true for a store in memory).
  bool flush();
  // Once per frame: writes if anything changed during the frame.
  void end_of_frame() { flush(); }
  // As a system of the engine the frame's write is handed to a writer thread, which keeps the
  // order of the writes; a failed one is reported and tried again at the next frame's end.
  // flush() and the end of the run wait for it.
  void end_frame() override;
  void shutdown() override { flush(); }

  // The file's content for the current values.
  std::string to_json() const;

  // Empty for a store in memory.
  const std::optional<std::filesystem::path>& file() const { return file_; }
  bool has_unsaved_changes() const { return dirty_; }
  // False when this run's changes will not reach the file (see above).
  bool saves() const { return file_ && writable_; }

 private:
  using Value = std::variant<int, float>;
  void load();
  void set(std::string_view key, Value value);
  void keep_damaged_file_aside(const std::string& what_was_wrong);
  // Notes how a write ended ("" when it worked), reporting the first of a run of failures.
  void wrote(const std::string& error);

  std::map<std::string, Value, std::less<>> values_;
  std::optional<std::filesystem::path> file_;
  std::optional<StoreLock> lock_;  // held while this store is the file's one writer
  bool dirty_ = false;
  // False when the file on disk must not be replaced (it could not be read or moved aside).
  bool writable_ = true;
  bool last_write_failed_ = false;
  std::unique_ptr<BackgroundWriter> writer_;  // made at the first frame's write
};

// The running game's store, as components reach it. With none set this is a process-wide
// store in memory, so a component never finds the store missing.
PrefStore& prefs();
// Set by the runtime; nullptr goes back to the in-memory store, as does destroying the
// current store.
void set_current_prefs(PrefStore* store);

}  // namespace hf

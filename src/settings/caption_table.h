#pragma once
// The captions of sounds, from content/captions.yaml: by a sound's name (its file name under
// sounds/ without ".wav"), its text in Russian and in English.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace game {

struct Caption {
  std::string russian;
  std::string english;
};

class CaptionTable {
 public:
  // The table of `content_dir`; its faults, as "file:line: message", go to `errors`. A
  // missing file is an empty table and no fault.
  static CaptionTable load(const std::filesystem::path& content_dir, std::vector<std::string>& errors);
  // The game's table, read once.
  static const CaptionTable& game();

  const Caption* find(const std::string& sound) const;
  bool empty() const { return captions_.empty(); }

 private:
  std::map<std::string, Caption> captions_;
};

// What scene-check reports of the captions: the table's faults, and every sound of a monster,
// a scare, a door or the story under sounds/ that has no caption.
std::vector<std::string> check_captions(const std::filesystem::path& content_dir);

}  // namespace game

/*
 * Loads a YAML map of sound names to Russian and English texts, and checks that certain kinds of
 * sound have one. load goes on past a bad entry, so one pass reports the faults of all entries,
 * but a syntax error ends it with an empty table. Lookups during play go through game, which drops
 * the faults; check_captions loads a fresh table and returns them.
 */
#include "settings/caption_table.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/assets.h"

namespace game {

namespace {

namespace fs = std::filesystem;

constexpr const char* table_name = "captions.yaml";

// The sounds that must be captioned, by how their names begin.
constexpr std::array<std::string_view, 12> captioned_kinds = {
    "door_", "knock", "lock_open", "coffin_", "monster_", "scream", "heartbeat", "raven_", "wing_",
    "siren", "explosion", "bomb_"};

bool must_be_captioned(const std::string& sound) {
  // rfind from position 0 can match only at the start: "door_open" counts, "car_door_open" does
  // not.
  return std::any_of(captioned_kinds.begin(), captioned_kinds.end(),
                     [&](std::string_view kind) { return sound.rfind(kind, 0) == 0; });
}

}  // namespace

CaptionTable CaptionTable::load(const fs::path& content_dir, std::vector<std::string>& errors) {
  CaptionTable table;
  fs::path file = content_dir / table_name;
  if (!fs::exists(file)) return table;
  auto fault = [&](const YAML::Node& at, const std::string& message) {
    // yaml-cpp counts lines from 0, hence the + 1.
    errors.push_back(fmt::format("{}:{}: {}", file.string(), at.Mark().line + 1, message));
  };
  YAML::Node root;
  try {
    root = YAML::LoadFile(file.string());
  } catch (const YAML::Exception& e) {
    errors.push_back(fmt::format("{}:{}: {}", file.string(), e.mark.line + 1, e.msg));
    return table;
  }
  // An empty file parses as null and, like a missing one, is no fault.
  if (root.IsNull()) return table;
  if (!root.IsMap()) {
    fault(root, "the captions are a map of sound names to {ru: ..., en: ...}");
    return table;
  }
  for (const auto& entry : root) {
    if (!entry.first.IsScalar()) {
      fault(entry.first, "a caption's key is a sound's name");
      continue;
    }
    const YAML::Node& text = entry.second;
    auto language = [&](const char* key) -> std::string {
      if (!text.IsMap() || !text[key] || !text[key].IsScalar() || text[key].Scalar().empty()) {
        fault(entry.first, fmt::format("the caption of '{}' needs a text under '{}'", entry.first.Scalar(), key));
        return "";
      }
      return text[key].Scalar();
    };
    // Both languages are read before either is tested, so an entry lacking both yields two faults.
    // An entry with just one text is left out, so find never returns a half-filled caption.
    Caption c{language("ru"), language("en")};
    if (!c.russian.empty() && !c.english.empty()) table.captions_[entry.first.Scalar()] = std::move(c);
  }
  return table;
}

const CaptionTable& CaptionTable::game() {
  // Initialised on the first call; later edits to the file are not seen until the game restarts.
  static const CaptionTable table = [] {
    std::vector<std::string> ignored;  // scene-check names them
    return load(hf::Assets::instance().root(), ignored);
  }();
  return table;
}

// Null for an unknown sound; otherwise the pointer is into the table and must not outlive it.
const Caption* CaptionTable::find(const std::string& sound) const {
  auto it = captions_.find(sound);
  return it == captions_.end() ? nullptr : &it->second;
}

std::vector<std::string> check_captions(const fs::path& content_dir) {
  std::vector<std::string> errors;
  CaptionTable table = CaptionTable::load(content_dir, errors);
  fs::path sounds = content_dir / "sounds";
  // Without a sounds folder the table's own faults are still returned.
  if (!fs::is_directory(sounds)) return errors;
  std::vector<std::string> missing;
  for (const auto& e : fs::directory_iterator(sounds)) {
    std::string name = e.path().stem().string();
    if (e.path().extension() == ".wav" && must_be_captioned(name) && !table.find(name)) missing.push_back(name);
  }
  // Directory order is unspecified, so sorting keeps the report the same between runs.
  std::sort(missing.begin(), missing.end());
  for (const std::string& name : missing)
    errors.push_back(fmt::format("{}: the sound '{}' has no caption", (content_dir / table_name).string(), name));
  return errors;
}

}  // namespace game

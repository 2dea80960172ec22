#pragma once
// What scene-check reports of the sound sources' volume groups: a source that plays a bed of
// sound (it loops, or an ambient cycle plays on it) must say which slider it answers to,
// `group: ambience`, `music` or `effects`, since the default (effects) is right only for the
// one-off sounds of the world.
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Faults as "file:line: message", for the scene files and prefabs under `content_dir`.
std::vector<std::string> check_sound_groups(const std::filesystem::path& content_dir);

}  // namespace game

#pragma once
// What a scene has played, in order: every voice the mixer starts (a restart of the same clip
// is a new voice), by its clip's name, looked at once a frame.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "support/harness.h"

namespace scares_test {

class VoiceLog {
 public:
  explicit VoiceLog(hf::testing::Harness& h) : h_(h) {}

  void look() {
    hf::AudioSystem* audio = hf::AudioSystem::find();
    if (!audio) return;
    for (const auto& [id, voice] : audio->mixer().voices())
      if (seen_.insert(id).second) played_.push_back(voice.clip->name());
  }
  void run(double seconds) {
    int n = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < n; ++i) {
      h_.frames(1);
      look();
    }
  }
  const std::vector<std::string>& played() const { return played_; }
  // The same with each run of one clip played again and again counted once.
  std::vector<std::string> runs() const {
    std::vector<std::string> out;
    for (const std::string& p : played_)
      if (out.empty() || out.back() != p) out.push_back(p);
    return out;
  }
  long count(const std::string& clip) const { return std::count(played_.begin(), played_.end(), clip); }
  void clear() { played_.clear(); }

 private:
  hf::testing::Harness& h_;
  std::set<std::uint64_t> seen_;
  std::vector<std::string> played_;
};

}  // namespace scares_test

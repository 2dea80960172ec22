#pragma once
// The frame profile as `hushfall --profile` prints it, and as `--profile-json` writes it.
#include <string>

#include "engine/core/frame_profile.h"

namespace hf {

// A table: each phase's mean, median, 99th percentile and maximum in milliseconds, then each
// per-frame counter's.
std::string profile_text(const ProfileSummary& summary);
// {"frames": N, "phases_ms": {"input": {"mean", "median", "p99", "max"}, ...}, "counters": {...}},
// phases in frame order, counters by name.
std::string profile_json(const ProfileSummary& summary);

}  // namespace hf

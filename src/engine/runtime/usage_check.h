#pragma once
// `hushfall --usage-check FILE`: names every component a usage report (usage_report.h) says
// was never used, so a level's playthrough proves that everything placed in it is used.
#include <cstdio>
#include <filesystem>

namespace hf {

// Prints "FILE:LINE: scene path (type) is never used" for each, then a count, to `out`.
// Returns 0 when every component was used, 1 when some were not, 2 when the report cannot
// be read (the reason goes to `err`).
int check_usage(const std::filesystem::path& report, std::FILE* out, std::FILE* err);

}  // namespace hf

/*
 * Turns a usage report into one line per unused component and a closing count, with the verdict in
 * the return value.
 */
#include "engine/runtime/usage_check.h"

#include <fmt/format.h>

#include "engine/core/usage_report.h"

namespace hf {

int check_usage(const std::filesystem::path& report, std::FILE* out, std::FILE* err) {
  auto read = UsageReport::read(report);
  if (auto* problem = std::get_if<std::string>(&read)) {
    fmt::print(err, "hushfall: {}\n", *problem);
    return 2;
  }
  const auto& lines = std::get<std::vector<UsageLine>>(read);
  size_t unused = 0;
  for (const UsageLine& l : lines)
    if (l.use == UsageLine::Use::unused) {
      ++unused;
      fmt::print(out, "{}:{}: {} {} ({}) is never used\n", report.string(), l.line, l.scene, l.path, l.type);
    }
  // A report with no lines has nothing unused, so it prints "all 0 components used" and returns 0.
  if (unused)
    fmt::print(out, "{} of {} components never used\n", unused, lines.size());
  else
    fmt::print(out, "all {} components used\n", lines.size());
  return unused ? 1 : 0;
}

}  // namespace hf

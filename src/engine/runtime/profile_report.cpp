/*
 * Formats a finished ProfileSummary either as an aligned text table or as indented JSON. Both walk
 * the same phase indices and the same counters, so whatever shows in one shows in the other.
 */
#include "engine/runtime/profile_report.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace hf {

namespace {

std::string row(std::string_view name, const SampleSummary& s, int decimals) {
  // A name is padded to 28 columns and each figure to 10, the widths the headings use. A longer
  // name is not cut, so it pushes its own row out of line.
  return fmt::format("{:<28} {:>10.{}f} {:>10.{}f} {:>10.{}f} {:>10.{}f}\n", name, s.mean, decimals, s.median,
                     decimals, s.p99, decimals, s.max, decimals);
}

// ordered_json keeps keys in the order of insertion, which holds the figures to the table's column
// order.
nlohmann::ordered_json figures(const SampleSummary& s) {
  return {{"mean", s.mean}, {"median", s.median}, {"p99", s.p99}, {"max", s.max}};
}

}  // namespace

std::string profile_text(const ProfileSummary& summary) {
  std::string out = fmt::format("frame profile of {} frames\n", summary.frames);
  out += fmt::format("{:<28} {:>10} {:>10} {:>10} {:>10}\n", "phase (ms)", "mean", "median", "p99", "max");
  for (std::size_t p = 0; p < kReportedPhases; ++p)
    out += row(phase_name(static_cast<FramePhase>(p)), summary.phases[p], 3);
  out += fmt::format("{:<28} {:>10} {:>10} {:>10} {:>10}\n", "per frame", "mean", "median", "p99", "max");
  // Counters get one decimal where phases get three.
  for (auto& [name, s] : summary.counters) out += row(name, s, 1);
  return out;
}

std::string profile_json(const ProfileSummary& summary) {
  nlohmann::ordered_json doc;
  doc["frames"] = summary.frames;
  nlohmann::ordered_json phases = nlohmann::ordered_json::object();
  for (std::size_t p = 0; p < kReportedPhases; ++p)
    phases[std::string(phase_name(static_cast<FramePhase>(p)))] = figures(summary.phases[p]);
  doc["phases_ms"] = std::move(phases);
  nlohmann::ordered_json counters = nlohmann::ordered_json::object();
  for (auto& [name, s] : summary.counters) counters[name] = figures(s);
  doc["counters"] = std::move(counters);
  return doc.dump(2) + "\n";
}

}  // namespace hf

/*
 * Gathers one line per component from two sources, those written down at teardown and those of a
 * live scene, and turns such lines into tab-separated text and back. Both sources go through
 * line_of(), so they leave out the same components and judge use alike.
 */
#include "engine/core/usage_report.h"

#include <fmt/format.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace hf {

namespace {
// Indexed by UsageLine::Use when writing and searched to get the value back when reading, so the
// order must match the enum.
constexpr const char* kUseNames[] = {"used", "read", "unused"};

std::optional<UsageLine> line_of(const Component& c) {
  if (&c == &c.object().transform()) return std::nullopt;
  UsageLine l;
  l.scene = c.object().scene() ? c.object().scene()->name() : "";
  l.path = c.object().path();
  l.type = c.type_name();
  // Use outranks reading: a component that was both used and read is listed as used.
  l.use = c.used() ? UsageLine::Use::used : c.was_read() ? UsageLine::Use::read : UsageLine::Use::unused;
  return l;
}
}  // namespace

void UsageReport::record(const Component& c) {
  if (auto l = line_of(c)) gone_.push_back(std::move(*l));
}

std::vector<UsageLine> UsageReport::lines(const Scene* live) const {
  // Works on a copy, so asking for the lines never adds live components to the record.
  std::vector<UsageLine> out = gone_;
  if (live)
    live->for_each_object([&](GameObject& o) {
      for (auto& c : o.components())
        if (auto l = line_of(*c)) out.push_back(std::move(*l));
    });
  return out;
}

std::string UsageReport::format(const std::vector<UsageLine>& lines) {
  // The leading '#' makes read() skip this heading.
  std::string out = "# scene\tobject\ttype\tuse\n";
  for (auto& l : lines)
    out += fmt::format("{}\t{}\t{}\t{}\n", l.scene, l.path, l.type, kUseNames[static_cast<int>(l.use)]);
  return out;
}

std::variant<std::vector<UsageLine>, std::string> UsageReport::read(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return fmt::format("{}: cannot read the file", file.string());
  std::vector<UsageLine> out;
  std::string text;
  // Skipped lines are counted too, so the number matches the file.
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.empty() || text[0] == '#') continue;
    std::vector<std::string> cells;
    std::istringstream row(text);
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    // An empty first cell still counts, so a component without a scene reads back.
    if (cells.size() != 4)
      return fmt::format("{}:{}: expected scene, object, type and use separated by tabs", file.string(), number);
    UsageLine l{cells[0], cells[1], cells[2], UsageLine::Use::unused, number};
    int use = 0;
    while (use < 3 && cells[3] != kUseNames[use]) ++use;
    if (use == 3)
      return fmt::format("{}:{}: use '{}' is none of used, read, unused", file.string(), number, cells[3]);
    l.use = static_cast<UsageLine::Use>(use);
    out.push_back(std::move(l));
  }
  return out;
}

}  // namespace hf

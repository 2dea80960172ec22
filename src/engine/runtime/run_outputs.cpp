/*
 * Keeps the expected files in the order they were asked for, each with a written mark and a
 * reason. expect() hands out the index that written() and not_written() take; nothing is ever
 * removed, so an index stays good.
 */
#include "engine/runtime/run_outputs.h"

#include <fmt/format.h>

namespace hf {

RunOutputs::Id RunOutputs::expect(std::string asked, std::filesystem::path file) {
  outputs_.push_back({std::move(asked), std::move(file)});
  return outputs_.size() - 1;
}

std::string RunOutputs::check_places() const {
  for (const Output& o : outputs_) {
    std::error_code ec;
    if (std::filesystem::is_directory(o.file, ec)) return fmt::format("{}: {} is a folder", o.asked, o.file.string());
    std::filesystem::path folder = o.file.parent_path();
    // A bare name such as out.json has an empty parent and means the current directory, so there
    // is no folder to look for.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
      return fmt::format("{}: there is no folder {}", o.asked, folder.string());
  }
  return "";
}

// at() throws for an id that expect() did not give.
void RunOutputs::written(Id id) { outputs_.at(id).written = true; }

void RunOutputs::not_written(Id id, std::string why) {
  Output& o = outputs_.at(id);
  if (o.why.empty()) o.why = std::move(why);
}

std::vector<std::string> RunOutputs::missing() const {
  std::vector<std::string> lines;
  // The mark outweighs the reason: a file reported written is left out even if a failure was noted
  // too.
  for (const Output& o : outputs_)
    if (!o.written) lines.push_back(fmt::format("{} was not written: {}", o.asked, o.why.empty() ? "the run ended first" : o.why));
  return lines;
}

}  // namespace hf

#pragma once
// The files a run was asked to write (--screenshot, --record, --profile-json, ...). Each is
// checked when the run starts (its folder is there and it is not a folder itself) and
// accounted for when the run ends: an output asked for and not written makes the run fail,
// with one line saying which and why. A new output joins by being expected when the run is
// set up and reported written or not when it is done.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace hf {

class RunOutputs {
 public:
  using Id = std::size_t;
  // `asked` is how the command line asked for it ("--record out.input"), for the messages.
  Id expect(std::string asked, std::filesystem::path file);
  // Why the first output could never be written, or "".
  std::string check_places() const;
  void written(Id id);
  // The first reason given is kept: it is the one nearest the cause.
  void not_written(Id id, std::string why);
  // One line for every output not reported written, in the order they were asked for.
  std::vector<std::string> missing() const;

 private:
  struct Output {
    std::string asked;
    std::filesystem::path file;
    bool written = false;
    std::string why;
  };
  std::vector<Output> outputs_;
};

}  // namespace hf

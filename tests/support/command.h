#pragma once
// Runs a shell command and collects what it prints and its exit code.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace hf::test {

struct CommandResult {
  int code = -1;  // the exit code; -1 when killed by a signal
  std::string out;
};

// Put before a command that opens the game's window. In the sanitizer build the GL driver is
// unloaded before the leak check runs, so what it keeps cannot be named: such runs are checked
// for memory errors but not for leaks, as the window tests are.
inline constexpr const char* kWindowedRun = "ASAN_OPTIONS=detect_leaks=0 ";

inline CommandResult run_command(const std::string& command) {
  CommandResult r;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace hf::test

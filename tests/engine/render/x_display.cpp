/*
 * Settles once per process whether windows can be opened, starting a private Xvfb when DISPLAY is
 * unset or empty. The server runs as a child process that reports its display number through a
 * pipe; the number becomes DISPLAY, and an exit handler stops the child.
 */
#include "x_display.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace hf::test {

namespace {

pid_t g_server = 0;

// Resetting the pid makes a second call harmless: after a failed start this runs at once and again
// at exit.
void stop_server() {
  if (g_server > 0) {
    kill(g_server, SIGTERM);
    waitpid(g_server, nullptr, 0);
    g_server = 0;
  }
}

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // With "/usr/bin:/bin" the first pass tests bytes 0 to 7, the second starts at 9 and finds no
  // further colon, which ends the search.
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

// Starts Xvfb on the first free display (it writes the number it took to a pipe).
bool start_server(std::string& why_not) {
  if (!on_path("Xvfb")) {
    why_not = "no DISPLAY and no Xvfb (install xvfb, see scripts/install-deps)";
    return false;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    why_not = "cannot make a pipe for Xvfb";
    return false;
  }
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    // Reached only if exec fails; _exit skips the exit handlers copied from the parent.
    _exit(127);
  }
  // With the parent's write end closed, a server that dies early gives end of file instead of a
  // full wait.
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    why_not = "cannot start Xvfb";
    return false;
  }
  g_server = pid;
  std::atexit(stop_server);
  std::string number;
  // The 15 second limit applies to each byte, not to the whole number.
  pollfd p{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&p, 1, 15000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    why_not = "Xvfb did not start";
    stop_server();
    return false;
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
  return true;
}

}  // namespace

bool ensure_x_display(std::string& why_not) {
  static bool ready = false;
  static std::string reason;
  static bool tried = false;
  if (!tried) {
    tried = true;
    // The software renderer draws the same picture on every machine.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const char* display = std::getenv("DISPLAY");
    // A given display leaves the reason empty.
    ready = (display && *display) || start_server(reason);
  }
  why_not = reason;
  return ready;
}

}  // namespace hf::test

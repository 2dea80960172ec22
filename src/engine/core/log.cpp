/*
 * Sends each log line to one process-wide sink, which callers can replace or reset. LogCapture
 * swaps in a sink that stores lines and puts the old one back when it dies, so nested captures
 * must end in reverse order. The verbose flag affects only the default sink, so a capture also
 * sees infos that would not be printed.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace hf {
namespace {

bool verbose = false;

void print_line(const LogLine& line) {
  if (line.level == LogLevel::info && !verbose) return;
  const char* prefix = line.level == LogLevel::error     ? "error: "
                       : line.level == LogLevel::warning ? "warning: "
                                                         : "";
  std::fprintf(stderr, "%s%s\n", prefix, line.text.c_str());
}

// Built on first use, so code that logs from a static initialiser already finds a working sink.
LogSink& current_sink() {
  static LogSink sink = print_line;
  return sink;
}

}  // namespace

void set_log_sink(LogSink sink) { current_sink() = std::move(sink); }
void reset_log_sink() { current_sink() = print_line; }
void set_log_verbose(bool v) { verbose = v; }
bool log_verbose() { return verbose; }

void log_line(LogLevel level, std::string text) {
  current_sink()(LogLine{level, std::move(text)});
}

LogCapture::LogCapture() : previous_(current_sink()) {
  current_sink() = [this](const LogLine& line) { lines_.push_back(line); };
}

LogCapture::~LogCapture() { current_sink() = std::move(previous_); }

bool LogCapture::contains(LogLevel level, std::string_view text) const {
  for (const auto& l : lines_)
    if (l.level == level && l.text.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::count(LogLevel level) const {
  int n = 0;
  for (const auto& l : lines_) n += l.level == level;
  return n;
}

}  // namespace hf

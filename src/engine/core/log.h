#pragma once
// A log of infos, warnings and errors, and notices: a line meant for the player, printed
// always and without a prefix. Components log the texts their designers expect; tests capture
// the lines.
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

enum class LogLevel { info, warning, error, notice };

struct LogLine {
  LogLevel level;
  std::string text;
};

// Where log lines go. The default sink prints warnings and errors on stderr and infos on
// stderr too when verbose; tests install a capturing sink.
using LogSink = std::function<void(const LogLine&)>;
void set_log_sink(LogSink sink);
void reset_log_sink();
void set_log_verbose(bool verbose);
bool log_verbose();

void log_line(LogLevel level, std::string text);

template <class... A>
void log_info(fmt::format_string<A...> f, A&&... a) {
  log_line(LogLevel::info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void log_warning(fmt::format_string<A...> f, A&&... a) {
  log_line(LogLevel::warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void log_notice(fmt::format_string<A...> f, A&&... a) {
  log_line(LogLevel::notice, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void log_error(fmt::format_string<A...> f, A&&... a) {
  log_line(LogLevel::error, fmt::format(f, std::forward<A>(a)...));
}

// Collects log lines while alive; restores the previous sink on destruction.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(LogLevel level, std::string_view text) const;
  int count(LogLevel level) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  LogSink previous_;
};

}  // namespace hf

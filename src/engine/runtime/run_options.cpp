/*
 * Turns the argument list into a RunOptions, or stops at the first wrong argument and returns the
 * reason for it. One loop goes through the flags in order; a flag with a value moves the index
 * past that value through value(), and need() looks at whether the index moved to word its
 * complaint. A number counts only when its whole text was used. When a flag is repeated the later
 * value replaces the earlier, except for --screenshot, which adds to a list.
 */
#include "engine/runtime/run_options.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "engine/core/time.h"

namespace hf {

namespace {

// A fixed frame is at least a millisecond: shorter frames make --seconds take more frames than
// a run can get through (a second at 1e-9 s a frame is a billion frames).
constexpr double kShortestFrame = 0.001;
// The largest window side asked for: beyond what GL drivers give a drawable.
constexpr int kLargestSide = 16384;

// A number as a player types it: decimal, finite, and nothing after it. (std::stod takes
// "nan", "inf", "0x1p4" and "2s" as numbers.)
bool parse_number(const std::string& s, double& out) {
  // from_chars ignores the locale and takes no leading space or plus sign. It may write `out`
  // before the later tests fail, as with "2s", so callers must not use the number after a false.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// The range is that of N: a number too large for it fails, and so does "-1" for an unsigned N.
// "2.5" fails because parsing stops at the point.
template <class N>
bool parse_whole(std::string_view s, N& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

// The ranges and defaults here are typed by hand, so a change to the limits above, to the checks
// below or to the defaults in RunOptions has to be repeated in this text.
std::string usage_text() {
  return R"(usage: hushfall [options]
  --headless             run without a window (fixed frame time, silent audio)
  --scene NAME           start at this scene instead of the boot scene
  --seconds N            stop after N seconds of game time
  --prefs FILE           keep settings and progress in FILE
  --input FILE           play a script of timed input
  --record FILE          write what the player does as an input script
  --seed N               seed of the random generator (default 1)
  --quality N            the renderer's quality level, 0 (Fastest) to 5 (Fantastic); the
                         presets: Low 0, Medium 2, High 3, Ultra 4, UltraPC 5
  --frame-time S         fixed frame time in seconds, from 0.001 to 1/3
                         (headless default 1/60)
  --log-scenes           print "scene <time> <name>" at every scene change
  --dump-prefs           print the preference store as JSON at exit
  --fullscreen           open the window full screen
  --size WxH             window size, each side 64 to 16384 (default 1280x720)
  --screenshot FILE@S    write a PNG of the window at game time S (repeatable)
  --content DIR          the content folder (default: the game's own)
  --verbose              print info lines of the log
  --profile              print what each phase of a frame cost, and per-frame counts, at exit
  --profile-json FILE    write the same as JSON at exit
  --hash-every N         print a hash of the world state every N frames and at exit
  --random-input SEED    play random keys, mouse and clicks, generated from SEED
  --watchdog S           end the run as hung (exit 3) when a frame takes over S real seconds
  --log-memory           print resident memory at the start and end of every scene
  --usage FILE           write at exit which component of every scene that ran was used
  --usage-check FILE     list the components such a report says were never used, and
                         exit 1 if there are any (runs nothing)
  --help                 this text
)";
}

std::variant<RunOptions, std::string> parse_run_options(const std::vector<std::string>& args) {
  RunOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const size_t flag_at = i;
    // This reference stays on the flag after value() moves i, so the messages can still name it.
    const std::string& a = args[i];
    auto value = [&](const char* what) -> std::optional<std::string> {
      // The next argument is taken whatever it looks like, which lets "--seconds -1" reach its own
      // range check. When the flag is last, i stays where it is.
      if (i + 1 >= args.size()) return std::nullopt;
      (void)what;
      return args[++i];
    };
    // Names what was given, when something was: "--seconds needs a number of seconds, not 'nan'".
    auto need = [&](const char* what) {
      // i differs from flag_at only once value() has taken something, so args[i] is then the
      // rejected text.
      return i != flag_at ? fmt::format("{} needs {}, not '{}'", a, what, args[i]) : fmt::format("{} needs {}", a, what);
    };
    auto not_a_folder = [&](const std::string& file, const std::string& instead) -> std::optional<std::string> {
      std::error_code ec;
      // The error_code form does not throw, and a path that does not exist is no folder, so a file
      // yet to be created passes.
      if (!std::filesystem::is_directory(file, ec)) return std::nullopt;
      return fmt::format("{} {} is a folder; it needs {}", a, file, instead);
    };
    if (a == "--headless") o.headless = true;
    else if (a == "--log-scenes") o.log_scenes = true;
    else if (a == "--dump-prefs") o.dump_prefs = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--verbose") o.verbose = true;
    else if (a == "--profile") o.profile = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--log-memory") o.log_memory = true;
    else if (a == "--quality") {
      auto v = value("N");
      int level = -1;
      if (!v || !parse_whole(*v, level) || level < 0 || level > 5) return need("a level from 0 to 5");
      o.quality = level;
    } else if (a == "--hash-every") {
      auto v = value("N");
      // Parsed straight into the options: a failure returns the message instead of `o`, so a
      // half-checked value never gets out.
      if (!v || !parse_whole(*v, o.hash_every) || o.hash_every < 1) return need("a number of frames above 0");
    } else if (a == "--random-input") {
      auto v = value("SEED");
      std::uint64_t seed = 0;
      if (!v || !parse_whole(*v, seed)) return need("a whole number");
      // The field is optional, so a seed of 0 still counts as asked for.
      o.random_input = seed;
    } else if (a == "--watchdog") {
      auto v = value("S");
      if (!v || !parse_number(*v, o.watchdog) || !(o.watchdog > 0) || !std::isfinite(o.watchdog))
        return need("a number of seconds above 0");
    }
    else if (a == "--scene") {
      auto v = value("NAME");
      // An empty name could not be told from no --scene at all.
      if (!v || v->empty()) return need("a scene name");
      o.scene = *v;
    } else if (a == "--seconds") {
      auto v = value("N");
      double d;
      // Zero is accepted; only negative times are refused.
      if (!v || !parse_number(*v, d) || d < 0) return need("a number of seconds");
      o.seconds = d;
    } else if (a == "--frame-time") {
      auto v = value("S");
      double d;
      if (!v || !parse_number(*v, d)) return need("a frame time in seconds");
      // This also catches zero and negative frame times.
      if (d < kShortestFrame)
        return fmt::format("--frame-time {} is too short: a fixed frame is at least {} s", *v, kShortestFrame);
      // The clock counts no frame as longer than its longest delta, so a longer fixed frame
      // would leave game time and the frames' deltas disagreeing.
      const double longest = Time{}.max_delta;
      // The limit is read from a default Time, so it follows the clock. Four digits print a third
      // as 0.3333.
      if (d > longest)
        return fmt::format("--frame-time {} is too long: the clock counts a frame as at most {:.4g} s", *v, longest);
      o.frame_time = d;
    } else if (a == "--seed") {
      auto v = value("N");
      if (!v) return need("a number");
      auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), o.seed);
      if (ec != std::errc() || p != v->data() + v->size()) return need("a whole number");
    } else if (a == "--prefs") {
      auto v = value("FILE");
      if (!v || v->empty()) return need("a file");
      // For a folder `saves` the message suggests saves/prefs.json.
      if (auto folder = not_a_folder(*v, "a file in it, such as " + (std::filesystem::path(*v) / "prefs.json").string()))
        return *folder;
      o.prefs = std::filesystem::path(*v);
    } else if (a == "--input") {
      auto v = value("FILE");
      if (!v || v->empty()) return need("a file");
      if (auto folder = not_a_folder(*v, "an input script")) return *folder;
      o.input = std::filesystem::path(*v);
    } else if (a == "--record") {
      auto v = value("FILE");
      // No folder check here: RunOutputs::check_places() makes it for the files a run writes.
      if (!v || v->empty()) return need("a file");
      o.record = std::filesystem::path(*v);
    } else if (a == "--profile-json") {
      auto v = value("FILE");
      if (!v || v->empty()) return need("a file");
      o.profile_json = std::filesystem::path(*v);
    } else if (a == "--usage" || a == "--usage-check") {
      auto v = value("FILE");
      // Both flags share the check, and the flag's own text then picks the field.
      if (!v || v->empty()) return need("a file");
      (a == "--usage" ? o.usage : o.usage_check) = std::filesystem::path(*v);
    } else if (a == "--content") {
      auto v = value("DIR");
      if (!v || v->empty()) return need("a folder");
      o.content_dir = *v;
    } else if (a == "--size") {
      auto v = value("WxH");
      int w = 0, h = 0;
      auto x = v ? v->find('x') : std::string::npos;
      // The npos test comes first because it also covers a missing value, which the later tests
      // would dereference. "1280x720" splits into 1280 and 720; "1280x720x2" fails, since the
      // split is at the first x and "720x2" is no whole number.
      if (x == std::string::npos || !parse_whole(std::string_view(*v).substr(0, x), w) ||
          !parse_whole(std::string_view(*v).substr(x + 1), h) || w < 64 || h < 64 || w > kLargestSide ||
          h > kLargestSide)
        return need("a size like 1280x720, each side 64 to 16384");
      o.width = w;
      o.height = h;
    } else if (a == "--screenshot") {
      auto v = value("FILE@SECONDS");
      if (!v) return need("FILE@SECONDS");
      auto at = v->rfind('@');
      double d;
      if (at == std::string::npos || at == 0 || !parse_number(v->substr(at + 1), d) || d < 0)
        return need("FILE@SECONDS, for example shot.png@2.5");
      o.screenshots.push_back({v->substr(0, at), d});
    } else {
      return fmt::format("unknown option '{}' (see --help)", a);
    }
  }
  return o;
}

}  // namespace hf

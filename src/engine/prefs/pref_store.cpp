#include "engine/prefs/pref_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"

namespace hf {
namespace {

std::filesystem::path home_folder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

// Whether a number read from the file is a float the store can keep: finite and not so
// large that it rounds to infinity (halfway past the largest float rounds up).
bool fits_a_float(double v) { return std::isfinite(v) && std::abs(v) < 0x1.ffffffp127; }

// The JSON reader refuses a number beyond even a double's range (1e400) as a fault of the
// whole file. Such a number is put back as one merely too large for a float, so that it is
// dropped like any other, and the rest of the file is kept.
std::string with_overflowing_numbers_tamed(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  bool in_string = false;
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (in_string || c == '"') {
      out += text[i++];
      if (in_string && c == '\\' && i < text.size()) out += text[i++];
      else if (c == '"') in_string = !in_string;
      continue;
    }
    if (c != '-' && !std::isdigit(static_cast<unsigned char>(c))) {
      out += text[i++];
      continue;
    }
    size_t end = std::min(text.find_first_not_of("+-.0123456789eE", i), text.size());
    std::string number = text.substr(i, end - i);
    out += std::isinf(std::strtod(number.c_str(), nullptr)) ? "1e300" : number;
    i = end;
  }
  return out;
}

// Fills `out` from the parsed file; returns what is wrong with its shape, or "" when it is
// sound. Nothing is taken from a file with any fault, so nothing in it is half-read. A float
// too large to keep is a number all the same: its key goes to `dropped` and the rest stays.
std::string read_document(const nlohmann::json& doc, std::map<std::string, std::variant<int, float>, std::less<>>& out,
                          std::set<std::string, std::less<>>& dropped) {
  if (!doc.is_object()) return "the top level is not an object";
  for (auto& [section, entries] : doc.items()) {
    if (section != "int" && section != "float") return fmt::format("unknown section \"{}\"", section);
    if (!entries.is_object()) return fmt::format("section \"{}\" is not an object", section);
    for (auto& [key, value] : entries.items()) {
      if (out.contains(key) || dropped.contains(key)) return fmt::format("key \"{}\" is both an int and a float", key);
      if (section == "int") {
        bool whole = value.is_number_integer();
        auto n = whole ? value.get<std::int64_t>() : 0;
        if (!whole || (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<int>::max()) ||
            n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
          return fmt::format("\"int\" key \"{}\" does not hold a whole number in the int range", key);
        out.emplace(key, static_cast<int>(n));
      } else {
        if (!value.is_number()) return fmt::format("\"float\" key \"{}\" does not hold a number", key);
        if (!fits_a_float(value.get<double>())) {
          dropped.insert(key);
          continue;
        }
        out.emplace(key, static_cast<float>(value.get<double>()));
      }
    }
  }
  return {};
}

std::string json_string(std::string_view s) { return nlohmann::json(s).dump(); }

bool is_utf8(std::string_view s) {
  try {
    json_string(s);
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

// A damaged file can hold anything, a 10 MB line included: messages quote a short excerpt.
std::string excerpt(std::string_view text) {
  constexpr size_t kLongest = 160;
  if (text.size() <= kLongest) return std::string(text);
  size_t cut = kLongest;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a UTF-8 letter
  return fmt::format("{}... ({} bytes more)", text.substr(0, cut), text.size() - cut);
}

const char* kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Reads the file at `path` into `text` (left empty when nothing is there); else says why it
// cannot. Opened without blocking and checked once open, so a FIFO put there never stalls the
// start and nothing but a regular file is read.
std::string read_whole_file(const std::filesystem::path& path, std::optional<std::string>& text) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno == ENOENT ? "" : fmt::format("cannot be read ({})", std::strerror(errno));
  struct stat st {};
  std::string problem;
  if (::fstat(fd, &st) != 0)
    problem = fmt::format("cannot be read ({})", std::strerror(errno));
  else if (!S_ISREG(st.st_mode))
    problem = fmt::format("is {}, not a file, and is left as it is", kind_of(st.st_mode));
  char buffer[1 << 16];
  if (problem.empty()) text.emplace();
  while (problem.empty()) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) problem = fmt::format("cannot be read ({})", std::strerror(errno));
    if (n <= 0) break;
    text->append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return problem;
}

PrefStore* current_store = nullptr;

}  // namespace

PrefStore::PrefStore() = default;

PrefStore::PrefStore(std::filesystem::path file) : file_(std::move(file)) { load(); }

PrefStore::~PrefStore() {
  flush();
  writer_.reset();  // before the lock on the file goes
  if (current_store == this) current_store = nullptr;
}

std::filesystem::path PrefStore::default_path() {
  // The XDG rules ignore a config home that is empty or relative.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path config = xdg && *xdg && std::filesystem::path(xdg).is_absolute()
                                     ? std::filesystem::path(xdg)
                                     : home_folder() / ".config";
  return config / "hushfall" / "prefs.json";
}

void PrefStore::load() {
  const std::filesystem::path& path = *file_;
  std::optional<std::string> text;
  std::string unreadable = read_whole_file(path, text);
  if (!unreadable.empty()) {
    // Unreadable is not damaged: leave whatever is there alone and keep changes in memory only.
    writable_ = false;
    log_error("preferences {}: {}; settings and progress will not be saved this run", path.string(), unreadable);
    return;
  }
  auto lock = StoreLock::take(path);
  if (auto* why = std::get_if<std::string>(&lock)) {
    writable_ = false;
    log_warning("preferences {}: {}; this run reads them and saves nothing", path.string(), *why);
  } else {
    lock_.emplace(std::move(std::get<StoreLock>(lock)));
    // Ours alone to clear now: every writer holds the lock while it writes.
    remove_interrupted_writes(path);
  }
  if (!text) return;
  std::string problem;
  std::set<std::string, std::less<>> dropped;
  try {
    problem = read_document(nlohmann::json::parse(with_overflowing_numbers_tamed(*text)), values_, dropped);
  } catch (const nlohmann::json::exception& e) {
    problem = e.what();
  }
  if (problem.empty()) {
    for (auto& key : dropped)
      log_warning("preferences {}: \"float\" key \"{}\" holds a number too large for a float; the key is dropped",
                  path.string(), excerpt(key));
    return;
  }
  values_.clear();
  keep_damaged_file_aside(excerpt(problem));
}

void PrefStore::keep_damaged_file_aside(const std::string& what_was_wrong) {
  // A linked file is moved aside where it lives, so the link leads to the fresh file.
  const std::filesystem::path path = write_target(*file_);
  if (!lock_) {
    log_error("preferences {} are damaged ({}); starting from defaults, nothing will be saved this run",
              file_->string(), what_was_wrong);
    return;
  }
  // An earlier damaged file is kept too: the first free name of prefs.json.damaged,
  // prefs.json.damaged.2, ...
  std::filesystem::path aside = path.string() + ".damaged";
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n)
    aside = fmt::format("{}.damaged.{}", path.string(), n);
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    writable_ = false;
    log_error("preferences {} are damaged ({}) and cannot be moved aside ({}); starting from defaults, "
              "nothing will be saved this run",
              file_->string(), what_was_wrong, ec.message());
    return;
  }
  log_error("preferences {} are damaged ({}); kept as {} and starting from defaults", file_->string(),
            what_was_wrong, aside.string());
}

int PrefStore::get_int(std::string_view key) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : 0;
}

float PrefStore::get_float(std::string_view key) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : 0.0f;
}

void PrefStore::set_int(std::string_view key, int value) { set(key, value); }

void PrefStore::set_float(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    log_error("preference \"{}\": {} cannot be stored; the key keeps its value", key, value);
    return;
  }
  set(key, value);
}

void PrefStore::set(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    // The file is UTF-8 JSON; a key that is not UTF-8 could not be written.
    if (!is_utf8(key)) {
      log_error("preference key {:?} is not UTF-8 text and cannot be stored", key);
      return;
    }
    values_.emplace(std::string(key), value);
  } else if (it->second != value) {
    it->second = value;
  } else {
    return;
  }
  dirty_ = true;
}

bool PrefStore::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::delete_key(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void PrefStore::wrote(const std::string& error) {
  if (error.empty()) {
    last_write_failed_ = false;
    return;
  }
  // Reported once per run of failures; the next frame tries again.
  if (!last_write_failed_) log_error("preferences {}: {}", file_->string(), error);
  last_write_failed_ = true;
  dirty_ = true;
}

void PrefStore::end_frame() {
  if (writer_)
    if (std::optional<std::string> result = writer_->take_result()) wrote(*result);
  if (!dirty_ || !file_ || !writable_) return;
  if (!writer_) writer_ = std::make_unique<BackgroundWriter>(*file_);
  writer_->write(to_json() + "\n");
  dirty_ = false;
}

bool PrefStore::flush() {
  if (writer_)
    if (std::optional<std::string> result = writer_->finish()) wrote(*result);
  if (!dirty_ || !file_) return true;
  if (!writable_) return false;
  std::string error = write_file_atomically(*file_, to_json() + "\n");
  wrote(error);
  if (!error.empty()) return false;
  dirty_ = false;
  return true;
}

std::string PrefStore::to_json() const {
  // Written by hand for the one-line layout; the shortest text that reads back as the same
  // float keeps 0.1 as "0.1".
  std::string ints, floats;
  for (auto& [key, value] : values_) {
    std::string& section = std::holds_alternative<int>(value) ? ints : floats;
    if (!section.empty()) section += ", ";
    section += json_string(key) + ": ";
    std::visit([&](auto v) {
      // "-0" would read back as the whole number 0, losing the sign.
      if constexpr (std::is_same_v<decltype(v), float>)
        if (v == 0 && std::signbit(v)) return void(section += "-0.0");
      section += fmt::format("{}", v);
    }, value);
  }
  return fmt::format("{{\"int\": {{{}}}, \"float\": {{{}}}}}", ints, floats);
}

PrefStore& prefs() {
  static PrefStore in_memory;
  return current_store ? *current_store : in_memory;
}

void set_current_prefs(PrefStore* store) { current_store = store; }

}  // namespace hf

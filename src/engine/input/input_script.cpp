/*
 * Converts between input script text and ScriptAction values, with one table, `actions`,
 * describing the grammar for both directions. parse_input_script() cuts the text into lines and
 * words, finds the row by action name and reads the arguments by the row's Args shape;
 * format_script_action() finds the row by kind and writes the same shape back. Parsing carries two
 * things from line to line: the previous time and the set of touches that are down. The first
 * fault throws, so no partial script is returned.
 */
#include "engine/input/input_script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/input/input.h"

namespace hf {
namespace {

// What follows the action name on a line.
enum class Args { key, xy, xy_button, name_value, id_xy, id, rest, word, pad_button, pad_axis, none };

// `usage` completes the message "NAME takes USAGE", so a quit line with an argument reports "quit
// takes nothing".
struct Syntax {
  std::string_view name;
  ScriptActionKind kind;
  Args args;
  std::string_view usage;
};

// A new ScriptActionKind needs a row here; a new Args shape also needs a case in both the parser's
// and the formatter's switch.
constexpr Syntax actions[] = {
    {"key_down", ScriptActionKind::key_down, Args::key, "KEY"},
    {"key_up", ScriptActionKind::key_up, Args::key, "KEY"},
    {"key_tap", ScriptActionKind::key_tap, Args::key, "KEY"},
    {"pointer_move", ScriptActionKind::pointer_move, Args::xy, "X Y"},
    {"pointer_down", ScriptActionKind::pointer_down, Args::xy_button, "X Y [BUTTON]"},
    {"pointer_up", ScriptActionKind::pointer_up, Args::xy_button, "X Y [BUTTON]"},
    {"axis", ScriptActionKind::axis, Args::name_value, "NAME VALUE"},
    {"touch_down", ScriptActionKind::touch_down, Args::id_xy, "ID X Y"},
    {"touch_move", ScriptActionKind::touch_move, Args::id_xy, "ID X Y"},
    {"touch_up", ScriptActionKind::touch_up, Args::id, "ID"},
    {"pad_button", ScriptActionKind::pad_button, Args::pad_button, "NAME down|up"},
    {"pad_axis", ScriptActionKind::pad_axis, Args::pad_axis, "NAME VALUE"},
    {"click", ScriptActionKind::click, Args::rest, "PATH"},
    {"click_type", ScriptActionKind::click_type, Args::word, "TYPE"},
    {"quit", ScriptActionKind::quit, Args::none, "nothing"},
};

// Throws std::logic_error, not InputScriptError: a kind without a row is a mistake in the table,
// not in a script.
const Syntax& syntax_of(ScriptActionKind kind) {
  for (auto& s : actions)
    if (s.kind == kind) return s;
  throw std::logic_error("an input script action without syntax");
}

// The words are views into `line`, so the text behind it must outlive them. Counting \r as a blank
// lets files with CRLF line ends parse the same as those with LF.
std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  constexpr std::string_view blanks = " \t\r";
  for (size_t at = line.find_first_not_of(blanks); at != std::string_view::npos;
       at = line.find_first_not_of(blanks, at)) {
    // Without a further blank the search gives npos, which min() turns into the end of the line.
    size_t end = std::min(line.find_first_of(blanks, at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// Joins the words in [from, to) with single spaces, so a run of blanks or a tab inside a name
// comes out as one space.
std::string join(const std::vector<std::string_view>& words, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) {
    if (i > from) out += ' ';
    out += words[i];
  }
  return out;
}

// Holds the file name by reference, so the string must outlive the parser; each line gets a parser
// of its own, which puts the right number in its messages.
class LineParser {
 public:
  LineParser(const std::string& file, int line) : file_(file), line_(line) {}

  [[noreturn]] void fail(std::string_view message) const {
    throw InputScriptError(fmt::format("{}:{}: {}", file_, line_, message));
  }

  // The word must be a number to its last character: "12px" fails because parsing stops at the p,
  // and an out-of-range value fails through `error`. from_chars accepts "inf" and "nan", hence the
  // separate finite test.
  template <class T>
  T number(std::string_view word) const {
    T value{};
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    bool finite = true;
    if constexpr (std::is_floating_point_v<T>) finite = std::isfinite(value);
    if (error != std::errc() || end != word.data() + word.size() || !finite)
      fail(fmt::format("bad number \"{}\"", word));
    return value;
  }

  Vec2 point(std::string_view x, std::string_view y) const { return {number<float>(x), number<float>(y)}; }

 private:
  const std::string& file_;
  int line_;
};

}  // namespace

InputScript parse_input_script(std::string_view text, std::string file_name) {
  InputScript script{std::move(file_name), {}};
  std::set<std::int64_t> touches_down;
  double previous_time = 0;
  int line_number = 0;
  // `start` steps past each line break, so the last line needs none: at the end of the text `end`
  // is text.size() and `start` becomes one more, ending the loop. The increment sits in the loop
  // header so that blank and comment lines, which `continue`, are still counted.
  for (size_t start = 0; start <= text.size(); ++line_number) {
    size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // The comment is cut before the words are split, so a # ends the line even inside a name or
    // path.
    line = line.substr(0, line.find('#'));
    auto words = split_words(line);
    if (words.empty()) continue;

    LineParser p(script.file, line_number + 1);
    ScriptAction a;
    a.line = line_number + 1;
    a.time = p.number<double>(words[0]);
    if (a.time < 0) p.fail(fmt::format("time {} is negative", words[0]));
    // Equal times pass, which lets several actions share a frame; they keep their order in the
    // file.
    if (a.time < previous_time) p.fail(fmt::format("time {} is before the previous line's {}", words[0], previous_time));
    previous_time = a.time;
    if (words.size() < 2) p.fail("missing action after the time");

    const Syntax* syntax = nullptr;
    for (auto& s : actions)
      if (s.name == words[1]) syntax = &s;
    if (!syntax) p.fail(fmt::format("unknown action \"{}\"", words[1]));
    a.kind = syntax->kind;

    size_t n = words.size() - 2;
    // Does not check the index, so each case calls expect() on the word count before reading an
    // argument.
    auto arg = [&](size_t i) { return words[2 + i]; };
    auto expect = [&](bool ok) {
      if (!ok) p.fail(fmt::format("{} takes {}", syntax->name, syntax->usage));
    };
    // Reads the id and checks it against the touches still down: touch_down needs a free id,
    // touch_move and touch_up one in use. It depends on a.kind being set already.
    auto touch_id = [&]() {
      a.touch_id = p.number<std::int64_t>(arg(0));
      bool down = touches_down.contains(a.touch_id);
      if (a.kind == ScriptActionKind::touch_down && down) p.fail(fmt::format("touch {} is already down", a.touch_id));
      if (a.kind != ScriptActionKind::touch_down && !down) p.fail(fmt::format("touch {} is not down", a.touch_id));
    };
    switch (syntax->args) {
      case Args::key: {
        expect(n >= 1);
        std::string name = join(words, 2, words.size());
        auto key = key_from_name(name);
        if (!key) p.fail(fmt::format("unknown key \"{}\"", name));
        a.key = *key;
        break;
      }
      case Args::xy:
        expect(n == 2);
        a.point = p.point(arg(0), arg(1));
        break;
      case Args::xy_button:
        expect(n == 2 || n == 3);
        a.point = p.point(arg(0), arg(1));
        if (n == 3) a.button = p.number<int>(arg(2));
        // arg(2) is read only on failure, and a button can be out of range only if a third
        // argument gave it; with two arguments it stays 0.
        if (a.button < 0 || a.button > 2) p.fail(fmt::format("bad button \"{}\": 0, 1 or 2", arg(2)));
        break;
      case Args::name_value:
        expect(n >= 2);
        // The last word is the value and all before it the name: "axis Mouse X 0.5" gives "Mouse
        // X" and 0.5.
        a.name = join(words, 2, words.size() - 1);
        a.value = p.number<float>(words.back());
        break;
      case Args::id_xy:
        expect(n == 3);
        touch_id();
        a.point = p.point(arg(1), arg(2));
        break;
      case Args::id:
        expect(n == 1);
        touch_id();
        break;
      case Args::rest:
        expect(n >= 1);
        a.name = join(words, 2, words.size());
        break;
      case Args::word:
        expect(n == 1);
        a.name = std::string(arg(0));
        break;
      case Args::pad_button:
        expect(n == 2 && (arg(1) == "down" || arg(1) == "up"));
        a.name = std::string(arg(0));
        if (!Input::is_pad_button(a.name)) p.fail(fmt::format("unknown gamepad button \"{}\"", a.name));
        a.value = arg(1) == "down" ? 1.f : 0.f;
        break;
      case Args::pad_axis:
        expect(n == 2);
        a.name = std::string(arg(0));
        if (!Input::is_pad_axis(a.name)) p.fail(fmt::format("unknown gamepad axis \"{}\"", a.name));
        a.value = p.number<float>(arg(1));
        break;
      case Args::none:
        expect(n == 0);
        break;
    }
    // Updated only after the id check above, which has to see the state left by earlier lines.
    // Once released, an id may go down again.
    if (a.kind == ScriptActionKind::touch_down) touches_down.insert(a.touch_id);
    if (a.kind == ScriptActionKind::touch_up) touches_down.erase(a.touch_id);
    script.actions.push_back(std::move(a));
  }
  return script;
}

// An empty file gives a script without actions; only a file that cannot be opened throws here. The
// path becomes the script's name in later messages.
InputScript load_input_script(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw InputScriptError(fmt::format("{}: cannot be read", file.string()));
  std::stringstream text;
  text << in.rdbuf();
  return parse_input_script(text.str(), file.string());
}

// Numbers go through fmt's default format, the shortest text that reads back as the same value, so
// times and positions survive the round trip.
std::string format_script_action(const ScriptAction& a) {
  const Syntax& syntax = syntax_of(a.kind);
  std::string line = fmt::format("{} {}", a.time, syntax.name);
  switch (syntax.args) {
    case Args::key:
      return line + " " + key_name(a.key);
    case Args::xy:
      return fmt::format("{} {} {}", line, a.point.x, a.point.y);
    case Args::xy_button:
      // Button 0 is left out because the parser assumes it when the third argument is absent.
      return a.button == 0 ? fmt::format("{} {} {}", line, a.point.x, a.point.y)
                           : fmt::format("{} {} {} {}", line, a.point.x, a.point.y, a.button);
    case Args::name_value:
      return fmt::format("{} {} {}", line, a.name, a.value);
    case Args::id_xy:
      return fmt::format("{} {} {} {}", line, a.touch_id, a.point.x, a.point.y);
    case Args::id:
      return fmt::format("{} {}", line, a.touch_id);
    case Args::rest:
    case Args::word:
      return line + " " + a.name;
    case Args::pad_button:
      return fmt::format("{} {} {}", line, a.name, a.value > 0 ? "down" : "up");
    case Args::pad_axis:
      return fmt::format("{} {} {}", line, a.name, a.value);
    case Args::none:
      return line;
  }
  return line;
}

}  // namespace hf

// layering-check GRAPH SOURCE_FOLDER
//
// Reads the module graph CMake wrote (see hf_write_module_graph) and every `#include "..."`
// of every file under SOURCE_FOLDER/src, and names, as `file:line: message`, each include of a
// file in a module the including module does not depend on, directly or through its
// dependencies. Engine modules (under src/engine/) never depend on the game's. A file in no
// module's folder is named too. Exits 1 when anything was named.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A module, or a folder of programs, with what it may include.
struct Unit {
  std::string name;
  std::string dir;  // relative to the source folder, e.g. "src/engine/core"
  std::vector<std::string> deps;
  std::set<std::string> reachable;  // itself and everything it depends on
  bool is_module = true;
};

bool is_engine(const Unit& u) { return u.dir.starts_with("src/engine/"); }

struct Graph {
  std::map<std::string, Unit> units;  // by name; programs are named by their folder
  int problems = 0;

  void report(const std::string& where, const std::string& what) {
    std::printf("%s: %s\n", where.c_str(), what.c_str());
    ++problems;
  }

  // The unit whose folder holds `file` (deepest folder first), if any.
  const Unit* owner(const std::string& file) const {
    const Unit* best = nullptr;
    for (auto& [name, u] : units)
      if (file.starts_with(u.dir + "/") && (!best || u.dir.size() > best->dir.size())) best = &u;
    return best;
  }
};

std::optional<Graph> read_graph(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  Graph g;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string kind;
    if (!(words >> kind) || kind.starts_with("#")) continue;
    Unit u;
    u.is_module = kind == "module";
    if (u.is_module) words >> u.name >> u.dir;
    else words >> u.dir;
    if (!u.is_module) u.name = u.dir;
    for (std::string d; words >> d;) u.deps.push_back(d);
    if ((kind != "module" && kind != "program") || u.dir.empty()) {
      g.report(file.string() + ":" + std::to_string(number), "not a module or program line");
      continue;
    }
    g.units[u.name] = u;
  }
  for (auto& [name, u] : g.units) {
    std::vector<std::string> todo{name};
    while (!todo.empty()) {
      std::string m = todo.back();
      todo.pop_back();
      if (!u.reachable.insert(m).second) continue;
      auto it = g.units.find(m);
      if (it == g.units.end()) {
        g.report(file.string(), u.name + " depends on \"" + m + "\", which is no module");
        continue;
      }
      todo.insert(todo.end(), it->second.deps.begin(), it->second.deps.end());
    }
  }
  for (auto& [name, u] : g.units) {
    if (!u.is_module || !is_engine(u)) continue;
    for (auto& m : u.reachable) {
      auto it = g.units.find(m);
      if (it != g.units.end() && !is_engine(it->second))
        g.report(file.string(), "engine module " + name + " depends on the game's module " + m);
    }
  }
  return g;
}

bool is_source(const fs::path& p) {
  static const std::set<std::string> kinds{".h", ".hpp", ".cpp", ".cc", ".inl"};
  return kinds.contains(p.extension().string());
}

// The include as the compiler finds it: next to the including file, then under src/.
std::optional<fs::path> resolve(const fs::path& root, const fs::path& includer, const std::string& name) {
  for (const fs::path& base : {includer.parent_path(), root / "src"}) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(base / name, ec);
    if (!ec && fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;  // a library's own header
}

// The name in `#include "name"`, if the line is one.
std::optional<std::string> quoted_include(const std::string& line) {
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return std::nullopt;
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
  at = line.find_first_not_of(" \t", at + 7);
  if (at == std::string::npos || line[at] != '"') return std::nullopt;
  size_t end = line.find('"', at + 1);
  if (end == std::string::npos || end == at + 1) return std::nullopt;
  return line.substr(at + 1, end - at - 1);
}

std::string joined(const std::vector<std::string>& words) {
  std::string s;
  for (auto& w : words) s += (s.empty() ? "" : " ") + w;
  return s.empty() ? "nothing" : s;
}

void check_file(Graph& g, const fs::path& root, const fs::path& file) {
  std::string rel = fs::relative(file, root).generic_string();
  const Unit* from = g.owner(rel);
  if (!from) {
    g.report(rel + ":1", "is in no module's folder (add it to one, or declare one with hf_module)");
    return;
  }
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::optional<std::string> name = quoted_include(line);
    if (!name) continue;
    auto target = resolve(root, file, *name);
    if (!target) continue;
    std::string target_rel = fs::relative(*target, root).generic_string();
    const Unit* to = g.owner(target_rel);
    if (to == from || (to && from->reachable.contains(to->name))) continue;
    std::string where = rel + ":" + std::to_string(number);
    std::string whose = to ? (to->is_module ? "module " : "programs' folder ") + to->name : "no module";
    std::string why = is_engine(*from) && (!to || !is_engine(*to)) ? " (the engine never includes the game)" : "";
    g.report(where, "includes \"" + *name + "\" of " + whose + ", which " + from->name +
                        " does not depend on" + why + "; " + from->name + " depends on " + joined(from->deps));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: layering-check GRAPH SOURCE_FOLDER\n");
    return 2;
  }
  auto graph = read_graph(argv[1]);
  if (!graph) {
    std::fprintf(stderr, "layering-check: cannot read the module graph %s\n", argv[1]);
    return 2;
  }
  fs::path root = fs::weakly_canonical(argv[2]);
  std::vector<fs::path> files;
  for (auto& e : fs::recursive_directory_iterator(root / "src"))
    if (e.is_regular_file() && is_source(e.path())) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (auto& f : files) check_file(*graph, root, f);
  if (graph->problems == 0) std::printf("layering: %zu files follow the module graph\n", files.size());
  return graph->problems == 0 ? 0 : 1;
}

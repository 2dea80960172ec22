#include "engine/core/yaml_file.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace hf {

namespace {
// The number of nodes a walk of `doc` meets, each alias counted as a full copy of what it
// names, up to `limit` + 1. Iterative: the walk stops as soon as the limit is passed, so an
// alias bomb costs no more than a file of that size. Everything waiting will be counted too, so
// the waiting list stops at the limit as well: an alias inside the list it names (a loop) once
// grew it by gigabytes before the count ran out.
size_t expanded_nodes(const YAML::Node& doc, size_t limit) {
  std::vector<YAML::Node> todo{doc};
  size_t count = 0;
  while (!todo.empty() && count + todo.size() <= limit) {
    YAML::Node n = todo.back();
    todo.pop_back();
    ++count;
    if (n.IsSequence()) {
      for (auto item : n) todo.push_back(item);
    } else if (n.IsMap()) {
      for (auto it = n.begin(); it != n.end(); ++it) {
        todo.push_back(it->first);
        todo.push_back(it->second);
      }
    }
  }
  return count + todo.size();
}
}  // namespace

int yaml_line(const YAML::Node& n) { return n.Mark().line >= 0 ? n.Mark().line + 1 : 0; }

bool parse_yaml(const std::string& text, YAML::Node& doc, YamlFault& fault) {
  // Handles are rebound with reset(), never assigned: assigning a yaml-cpp node writes the new
  // value into the tree the old one belongs to, which may be a kept tree others read.
  try {
    doc.reset(YAML::Load(text));
  } catch (const YAML::Exception& e) {
    fault = {e.mark.line >= 0 ? e.mark.line + 1 : 0, e.msg};
    return false;
  }
  // Only an alias repeats what the text holds, and every alias is written with a '*'.
  if (text.find('*') != std::string::npos && expanded_nodes(doc, max_yaml_nodes) > max_yaml_nodes) {
    fault = {0, fmt::format("its aliases repeat it past {} values", max_yaml_nodes)};
    doc.reset();
    return false;
  }
  return true;
}

bool parse_yaml_file(const std::filesystem::path& file, YAML::Node& doc, YamlFault& fault) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    fault = {0, std::filesystem::exists(file, ec) ? "is not a file" : "cannot read the file"};
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text;
  if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    fault = {0, "cannot read the file"};
    return false;
  }
  return parse_yaml(text, doc, fault);
}

namespace {
std::string fault_text(const std::filesystem::path& file, const YamlFault& fault) {
  return fault.line > 0 ? fmt::format("{}:{}: {}", file.string(), fault.line, fault.message)
                        : fmt::format("{}: {}", file.string(), fault.message);
}
}  // namespace

bool parse_yaml_file(const std::filesystem::path& file, YAML::Node& doc, std::string& error) {
  YamlFault fault;
  if (!parse_yaml_file(file, doc, fault)) {
    error = fault_text(file, fault);
    return false;
  }
  error.clear();
  return true;
}

bool parse_kept_yaml_file(const std::filesystem::path& file, YAML::Node& doc, YamlFault& fault) {
  struct Kept {
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    YAML::Node doc;
  };
  static std::mutex mutex;
  static std::unordered_map<std::string, Kept> kept;
  std::error_code time_ec, size_ec;
  auto time = std::filesystem::last_write_time(file, time_ec);
  auto size = std::filesystem::file_size(file, size_ec);
  bool stamped = !time_ec && !size_ec;
  std::string key = file.lexically_normal().string();
  if (stamped) {
    std::lock_guard lock(mutex);
    if (auto it = kept.find(key); it != kept.end() && it->second.time == time && it->second.size == size) {
      doc.reset(it->second.doc);
      return true;
    }
  }
  if (!parse_yaml_file(file, doc, fault)) return false;
  if (stamped) {
    std::lock_guard lock(mutex);
    kept.erase(key);
    kept.emplace(key, Kept{time, size, doc});
  }
  return true;
}

bool parse_kept_yaml_file(const std::filesystem::path& file, YAML::Node& doc, std::string& error) {
  YamlFault fault;
  if (!parse_kept_yaml_file(file, doc, fault)) {
    error = fault_text(file, fault);
    return false;
  }
  error.clear();
  return true;
}

}  // namespace hf

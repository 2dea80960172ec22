/*
 * Translates between layer numbers and names through one process-wide table of 32 strings, where
 * an empty string marks an unnamed layer. Loading checks a YAML file entry by entry while filling
 * a separate table that starts from the engine's names. The live table is replaced only after the
 * last entry passes, so lookups see either the old names or the complete new set.
 */
#include "engine/core/layers.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <map>

namespace hf {

namespace {

using Table = std::array<std::string, 32>;

Table engine_layers() {
  Table t;
  t[0] = "Default";
  t[1] = "TransparentFX";
  t[2] = "Ignore Raycast";
  t[4] = "Water";
  t[5] = "UI";
  return t;
}

// Filled on first use, so lookups know the engine's names even before a project file is loaded.
Table& table() {
  static Table t = engine_layers();
  return t;
}

bool is_number(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// What is wrong with one `number: name` entry, or "".
std::string entry_fault(const YAML::Node& key, const YAML::Node& value, const Table& built, int& layer) {
  const std::string& k = key.IsScalar() ? key.Scalar() : std::string();
  // The length test runs before stoi, so a long run of digits cannot overflow it. "07" is accepted
  // as 7, while "32" and "010" are refused.
  if (!is_number(k) || k.size() > 2 || std::stoi(k) > 31)
    return fmt::format("'{}' is not a layer number (0 to 31)", key.IsScalar() ? k : "(not a number)");
  layer = std::stoi(k);
  if (!value.IsScalar() || value.Scalar().empty()) return fmt::format("layer {} needs a name", layer);
  const std::string& name = value.Scalar();
  // Scene files accept a name or a number, so a name made of digits would be ambiguous.
  if (is_number(name)) return fmt::format("layer {}: a name cannot be a number ('{}')", layer, name);
  if (name == "Everything" || name == "Nothing")
    return fmt::format("layer {}: '{}' stands for a whole mask and cannot name a layer", layer, name);
  // Compared with a fresh engine table, since built also holds names from the file. "4: Water"
  // passes, "4: Lava" does not.
  const Table engine = engine_layers();
  if (!engine[layer].empty() && engine[layer] != name)
    return fmt::format("layer {} is the engine's '{}' and cannot be renamed '{}'", layer, engine[layer], name);
  // Since built starts with the engine's names, "10: Water" is caught as naming both layer 4 and
  // layer 10.
  for (int other = 0; other < 32; ++other)
    if (other != layer && built[other] == name)
      return fmt::format("'{}' names both layer {} and layer {}", name, other, layer);
  return {};
}

}  // namespace

int layer_from_name(std::string_view name) {
  auto& t = table();
  // Unnamed slots are skipped, so an empty name gives -1 instead of the first unnamed layer.
  for (int i = 0; i < 32; ++i)
    if (!t[i].empty() && t[i] == name) return i;
  return -1;
}

const std::string& layer_name(int layer) {
  // Static so that the reference returned for an out-of-range number stays valid.
  static const std::string none;
  return layer >= 0 && layer < 32 ? table()[layer] : none;
}

void reset_layer_table() { table() = engine_layers(); }

std::string load_layer_table(const std::filesystem::path& file) {
  auto at = [&](const YAML::Mark& mark, const std::string& what) {
    return fmt::format("{}:{}: {}", file.string(), std::max(mark.line, 0) + 1, what);
  };
  YAML::Node doc;
  try {
    doc = YAML::LoadFile(file.string());
  } catch (const YAML::BadFile&) {
    return fmt::format("{}: cannot be read", file.string());
  } catch (const YAML::Exception& e) {
    return at(e.mark, e.msg);
  }
  if (doc.IsNull()) doc = YAML::Node(YAML::NodeType::Map);  // an empty file names nothing of its own
  if (!doc.IsMap()) return at(doc.Mark(), "expected a map of layer numbers to names (10: PlayerBody)");
  Table built = engine_layers();
  std::map<int, int> named_at;  // layer -> line, to catch a number given twice
  for (auto entry : doc) {
    int layer = -1;
    std::string fault = entry_fault(entry.first, entry.second, built, layer);
    // Compares parsed numbers, not text, so "7" and "07" count as the same layer.
    if (fault.empty() && named_at.contains(layer))
      fault = fmt::format("layer {} is named twice (first at line {})", layer, named_at[layer]);
    if (!fault.empty()) return at(entry.first.Mark(), fault);
    named_at[layer] = entry.first.Mark().line + 1;
    built[layer] = entry.second.Scalar();
  }
  table() = built;
  return {};
}

std::string load_project_layers(const std::filesystem::path& content_dir) {
  std::filesystem::path file = content_dir / "layers.yaml";
  // With the error code, a failed existence check does not throw and counts as no file. The reset
  // then clears names left by an earlier load.
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) return load_layer_table(file);
  reset_layer_table();
  return {};
}

}  // namespace hf

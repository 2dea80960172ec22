#pragma once
// The project's layer table: 32 numbered layers, some of them named. The engine names its own
// (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"); a project adds its
// names in a table file read at start (content/layers.yaml):
//   10: PlayerBody
//   11: Hands
// one line per layer, number to name. Scene files give a layer, and each entry of a mask, by
// name or by number.
#include <filesystem>
#include <string>
#include <string_view>

namespace hf {

int layer_from_name(std::string_view name);  // -1 when unknown
const std::string& layer_name(int layer);    // "" for an unnamed layer

// Makes the engine's names and the file's the table. Empty on success, else
// "file:line: what is wrong", and the table is left as it was. A table file may repeat the
// engine's own layers, under their own names only; names are unique and are not numbers.
std::string load_layer_table(const std::filesystem::path& file);
// The engine's names only (a project without a table file).
void reset_layer_table();
// The project's table: content_dir/layers.yaml when there is one, else the engine's names.
std::string load_project_layers(const std::filesystem::path& content_dir);

}  // namespace hf

#pragma once
// A GUI skin: the styles of labels, boxes and buttons plus named styles of its own, loaded
// from a YAML file under content/ ("skins/puzzle.guiskin"). Styles not in the file, and keys
// a style leaves out, keep the default skin's values:
//
//   label:  {fontSize: 18, textColor: [1, 1, 1]}
//   button: {fontSize: 20}
//   styles:
//     Caption: {fontSize: 28, alignment: MiddleCenter, bold: true}
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/gui/gui_style.h"

namespace hf {

struct GuiSkin {
  GuiStyle label;
  GuiStyle box;
  GuiStyle button;
  std::map<std::string, GuiStyle, std::less<>> styles;

  // The named style, or nullptr.
  const GuiStyle* find(std::string_view name) const;

  // The look used when a component sets no skin.
  static const GuiSkin& default_skin();
  // Reads a skin file; nullptr, with `error` naming the file, line and key at fault.
  static std::shared_ptr<GuiSkin> load(const std::filesystem::path& file, std::string& error);
  static std::shared_ptr<GuiSkin> parse(const std::string& yaml, const std::string& file_name,
                                        std::string& error);
};

}  // namespace hf

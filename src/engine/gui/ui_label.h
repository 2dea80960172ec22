#pragma once
// A text widget; its text is usually set by game code at run time ("00:03:20").
#include <string>

#include "engine/gui/gui_style.h"
#include "engine/gui/ui_widget.h"

namespace hf {

class UILabel : public UIWidget {
 public:
  UILabel() { raycast_target = false; }

  std::string text;
  int font_size = GuiStyle::kDefaultFontSize;
  Alignment alignment = Alignment::upper_left;
  bool bold = false;
  bool word_wrap = true;
  bool rich_text = true;

  void draw(DrawList2D& list, const Rect& rect) override;

  static void describe(Describe<UILabel>& d);
};

}  // namespace hf

/*
 * Binds the camel-case keys used in files to the style's fields; the skin reader fills a style
 * through this table.
 */
#include "engine/gui/gui_style.h"

namespace hf {

void GuiStyle::describe(Describe<GuiStyle>& d) {
  // The lower bound lets zero through, since zero selects the default size.
  d.field("fontSize", &GuiStyle::font_size).min(0);
  d.field("alignment", &GuiStyle::alignment);
  d.field("textColor", &GuiStyle::text_color);
  d.field("wordWrap", &GuiStyle::word_wrap);
  d.field("richText", &GuiStyle::rich_text);
  d.field("bold", &GuiStyle::bold);
  d.field("clip", &GuiStyle::clip);
  d.field("padding", &GuiStyle::padding);
  d.field("background", &GuiStyle::background);
  d.field("hoverBackground", &GuiStyle::hover_background);
  d.field("activeBackground", &GuiStyle::active_background);
}

}  // namespace hf

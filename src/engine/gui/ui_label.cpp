/*
 * Draws a label by filling a new GuiStyle from its fields and passing it to draw_text, so a
 * changed field shows at the next draw.
 */
#include "engine/gui/ui_label.h"

#include "engine/gui/text_painter.h"

namespace hf {

HF_COMPONENT(UILabel, "UILabel")

void UILabel::draw(DrawList2D& list, const Rect& rect) {
  GuiStyle style;
  style.font_size = font_size;
  style.alignment = alignment;
  style.text_color = color;
  style.bold = bold;
  style.word_wrap = word_wrap;
  style.rich_text = rich_text;
  // The widget's rectangle is already placed, so the text uses all of it.
  style.padding = 0;
  draw_text(list, rect, text, style);
}

void UILabel::describe(Describe<UILabel>& d) {
  describe_widget(d);
  d.field("text", &UILabel::text);
  d.field("fontSize", &UILabel::font_size).min(0);
  d.field("alignment", &UILabel::alignment);
  d.field("bold", &UILabel::bold);
  d.field("wordWrap", &UILabel::word_wrap);
  d.field("richText", &UILabel::rich_text);
}

}  // namespace hf

#pragma once
// How the immediate-mode GUI draws a label, box or button: font size, where the text sits
// in its rectangle, its colour (clamped to 0..1 when drawn, so designers may write values
// above 1), wrapping, weight and the background behind it.
//
// As a record in files (every key optional; the rest keep the style's defaults):
//   {fontSize: 18, alignment: MiddleCenter, textColor: [1, 1, 1], wordWrap: true,
//    richText: true, bold: false, clip: false, padding: 4, background: [0, 0, 0, 0.6]}
#include "engine/core/maths.h"
#include "engine/core/registry.h"

namespace hf {

enum class Alignment {
  upper_left, upper_center, upper_right,
  middle_left, middle_center, middle_right,
  lower_left, lower_center, lower_right,
};

template <>
struct EnumNames<Alignment> {
  static constexpr std::pair<Alignment, const char*> table[] = {
      {Alignment::upper_left, "UpperLeft"},     {Alignment::upper_center, "UpperCenter"},
      {Alignment::upper_right, "UpperRight"},   {Alignment::middle_left, "MiddleLeft"},
      {Alignment::middle_center, "MiddleCenter"}, {Alignment::middle_right, "MiddleRight"},
      {Alignment::lower_left, "LowerLeft"},     {Alignment::lower_center, "LowerCenter"},
      {Alignment::lower_right, "LowerRight"},
  };
};

// 0 top or left, 1 middle or centre, 2 bottom or right.
inline int vertical_part(Alignment a) { return static_cast<int>(a) / 3; }
inline int horizontal_part(Alignment a) { return static_cast<int>(a) % 3; }

struct GuiStyle {
  static constexpr int kDefaultFontSize = 14;

  int font_size = kDefaultFontSize;  // pixels; 0 or less takes the default
  Alignment alignment = Alignment::upper_left;
  Color text_color{0.9f, 0.9f, 0.9f, 1};
  bool word_wrap = true;
  bool rich_text = true;  // <b> tags
  bool bold = false;
  bool clip = false;  // text reaching out of the rectangle is cut off
  float padding = 2;  // pixels between the rectangle's edges and the text
  Color background = Color::clear();  // behind the text; clear draws none
  // Buttons: the background while the pointer is over the button, and while it holds it.
  Color hover_background = Color::clear();
  Color active_background = Color::clear();

  static void describe(Describe<GuiStyle>& d);
};

}  // namespace hf

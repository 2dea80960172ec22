// Where label texts land in their rectangles.
#include <gtest/gtest.h>

#include "engine/gui/gui.h"
#include "engine/render/font.h"

namespace hf {
namespace {

// The bounds start inside out, so the first quad sets all four sides. When nothing is drawn they
// stay that way, and quads tells that case apart.
struct Box {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  int quads = 0;
};

// The glyphs a label draws, outside any engine.
Box draw_label(const Rect& rect, std::string_view text, const GuiStyle& style,
               DrawList2D* keep = nullptr) {
  // Without keep the quads go into a list that dies on return. Tests that look at batches, clips
  // or colours afterwards pass their own list, and the box then covers whatever that list holds.
  DrawList2D local;
  DrawList2D& list = keep ? *keep : local;
  gui::begin_pass(list, {});
  gui::label(rect, text, style);
  gui::end_pass();
  Box b;
  for (auto& batch : list.batches())
    for (auto& q : batch.quads) {
      b.left = std::min(b.left, q.rect.x);
      b.top = std::min(b.top, q.rect.y);
      b.right = std::max(b.right, q.rect.x + q.rect.width);
      b.bottom = std::max(b.bottom, q.rect.y + q.rect.height);
      ++b.quads;
    }
  return b;
}

TEST(GuiLayout, AlignmentPlacesTheTextInItsRectangle) {
  const Rect rect{100, 100, 300, 120};
  GuiStyle style;
  style.padding = 0;
  style.font_size = 20;
  // Measured at the same size 20 that the style uses, because the expected shifts below are
  // computed from the free space around this one line.
  const float text_width = measure_line(*default_typeface().regular, "Hi there", 20);
  const float line_height = default_typeface().regular->metrics(20).line_height;

  style.alignment = Alignment::upper_left;
  // Glyphs need not touch the corner exactly, so this box serves as the origin. Comparing the
  // other alignments with it cancels that small offset.
  const Box origin = draw_label(rect, "Hi there", style);
  EXPECT_NEAR(origin.left, rect.x, 3);
  EXPECT_GE(origin.top, rect.y);
  EXPECT_LT(origin.top, rect.y + line_height);

  for (int v = 0; v < 3; ++v)
    for (int h = 0; h < 3; ++h) {
      // The cast relies on the enumerators running row by row, left to right: v = 1, h = 2 gives
      // 5, the middle row at the right.
      style.alignment = static_cast<Alignment>(v * 3 + h);
      SCOPED_TRACE(testing::Message() << "alignment " << v << "," << h);
      Box b = draw_label(rect, "Hi there", style);
      // The text moves by half the free width per column: none for left, half for centre, all of
      // it for right. Rows do the same with the free height.
      EXPECT_NEAR(b.left - origin.left, h * (rect.width - text_width) / 2, 1.0);
      EXPECT_NEAR(b.top - origin.top, v * (rect.height - line_height) / 2, 1.0);
    }
}

TEST(GuiLayout, PaddingMovesTheTextIn) {
  GuiStyle style;
  style.padding = 0;
  Box flush = draw_label({0, 0, 200, 50}, "x", style);
  style.padding = 6;
  Box padded = draw_label({0, 0, 200, 50}, "x", style);
  // Both boxes hold the same glyph, so its own offset drops out of the difference and the padding
  // alone remains.
  EXPECT_FLOAT_EQ(padded.left - flush.left, 6);
  EXPECT_FLOAT_EQ(padded.top - flush.top, 6);
}

TEST(GuiLayout, WordWrapKeepsLongTextsInsideTheirWidth) {
  const std::string text =
      "Click on a wire to cut it. Choose the correct color to disarm the bomb and be careful "
      "not to cut \nthe wrong wire.";
  const Rect rect{0, 540, 300, 60};
  GuiStyle style;
  style.word_wrap = true;
  Box wrapped = draw_label(rect, text, style);
  EXPECT_LE(wrapped.right, rect.x + rect.width);
  // The text has one written line break, which makes two lines at most without wrapping. A height
  // above three line heights therefore needs breaks put in by the wrap.
  EXPECT_GT(wrapped.bottom - wrapped.top, 3 * default_typeface().regular->metrics(14).line_height);

  style.word_wrap = false;
  Box one_line = draw_label(rect, text, style);
  EXPECT_GT(one_line.right, rect.x + rect.width);  // text runs past a label that does not wrap
  // Wrapping moves glyphs but neither drops nor adds one.
  EXPECT_EQ(one_line.quads, wrapped.quads);
}

TEST(GuiLayout, ClippingCutsTextAtTheRectangle) {
  GuiStyle style;
  style.word_wrap = false;
  style.clip = true;
  DrawList2D list;
  draw_label({0, 0, 30, 20}, "a long line of text", style, &list);
  auto batches = list.batches();
  ASSERT_FALSE(batches.empty());
  // The clip travels with the batch as a rectangle.
  EXPECT_EQ(batches.front().clip, (Rect{0, 0, 30, 20}));
}

// The frame-time counter: a top-left label whose colour is written far above 1.
TEST(GuiLayout, FrameCounterTextIsDrawnOpaqueWhiteFromTheTopLeft) {
  const int w = 1280, h = 720;
  GuiStyle style;
  style.alignment = Alignment::upper_left;
  // Integer arithmetic gives 5 * 720 / 100 = 36 for the font, while the rectangle is only 1440 /
  // 100 = 14 high, so the text is taller than its label.
  style.font_size = 5 * h / 100;
  style.text_color = {10, 10, 10.5f, 10};
  DrawList2D list;
  Box b = draw_label({0, 0, float(w), float(2 * h / 100)}, "20.0 ms (50 fps)", style, &list);
  EXPECT_EQ(b.quads, 13);  // every character but the three spaces
  EXPECT_NEAR(b.left, 0, 5);
  EXPECT_LT(b.top, 2 * h / 100);
  // Each channel of 10 or 10.5 must reach the quad as 1.
  for (auto& batch : list.batches())
    for (auto& q : batch.quads) EXPECT_EQ(q.color, Color::white());
}

TEST(GuiLayout, RussianBoldHintMeasuresAndDraws) {
  GuiStyle style;
  DrawList2D list;
  Box b = draw_label({100, 100, 500, 100}, "<b>Е - ДЕЙСТВИЕ</b>\n", style, &list);
  // One letter, the dash and eight more letters make 10; spaces and the line break give no quad.
  EXPECT_EQ(b.quads, 10);  // the tags are not drawn
  auto batches = list.batches();
  ASSERT_EQ(batches.size(), 1u);
  // A single batch from the bold atlas means that no glyph came from the regular font.
  EXPECT_EQ(batches[0].source.atlas, &default_typeface().bold->atlas());
}

}  // namespace
}  // namespace hf

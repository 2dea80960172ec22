/*
 * Checks text from decoding to cached layout, against the real default typeface. UTF-8 becomes
 * characters, characters become glyphs drawn into an atlas, and layout places those on lines that
 * break at newlines or at a wrap width. Expected widths are measured from the font itself, so the
 * wrapping cases don't depend on fixed pixel sizes. The typeface and its atlas are shared between
 * tests, which matters where a glyph has to be new.
 */
#include <gtest/gtest.h>

#include "engine/render/font.h"
#include "engine/render/text_layout_cache.h"

namespace hf {
namespace {

std::vector<TextRun> plain(std::string text) { return {TextRun{std::move(text), false}}; }

TEST(Font, TheGameFacesAreFoundAndCoverRussianAndEnglish) {
  const Typeface& tf = default_typeface();
  for (bool bold : {false, true}) {
    SCOPED_TRACE(bold ? "bold" : "regular");
    EXPECT_NE(tf.face(bold).file().string().find("DejaVuSans"), std::string::npos);
    TextLayout l = layout_text(tf, std::vector<TextRun>{{"Е - ДЕЙСТВИЕ Инвентарь Hello", bold}}, 20);
    EXPECT_EQ(l.missing_glyphs, 0);
    // An empty layout would have no missing glyphs either, so the width shows that something was
    // laid out.
    EXPECT_GT(l.width, 100);
  }
}

TEST(Font, BoldIsWiderAndGlyphsLandInTheAtlas) {
  const Typeface& tf = default_typeface();
  float regular = measure_line(*tf.regular, "Е - ДЕЙСТВИЕ", 18);
  float bold = measure_line(*tf.bold, "Е - ДЕЙСТВИЕ", 18);
  EXPECT_GT(regular, 0);
  EXPECT_GT(bold, regular);

  auto before = tf.regular->atlas().version();
  // The version rises only if this glyph is not in the atlas yet, so no earlier test in the
  // process may ask for the same character at size 33.
  const Glyph& g = tf.regular->glyph(U'Ж', 33);
  EXPECT_TRUE(g.found);
  EXPECT_GT(tf.regular->atlas().version(), before);
  EXPECT_EQ(g.texel_max - g.texel_min, g.size);
  // Asking again reuses the rasterised glyph.
  before = tf.regular->atlas().version();
  EXPECT_EQ(&tf.regular->glyph(U'Ж', 33), &g);
  EXPECT_EQ(tf.regular->atlas().version(), before);
}

TEST(Font, MissingCharactersAreCounted) {
  TextLayout l = layout_text(default_typeface(), plain("a\u4E2Db"), 16);  // no Chinese in DejaVu
  EXPECT_EQ(l.missing_glyphs, 1);
}

TEST(Font, LinesBreakAtNewlinesAndWrapAtWords) {
  const Typeface& tf = default_typeface();
  const int px = 16;
  float line_height = tf.regular->metrics(px).line_height;
  float word = measure_line(*tf.regular, "word", px);
  float space = measure_line(*tf.regular, " ", px);

  struct Case {
    const char* text;
    float wrap;
    std::vector<std::u32string> lines;
  };
  // A wrap of 0 means no limit. In the fourth case two words and one space fit, with half a space
  // to spare, so the third word moves down. In the last, the 0.2 of a word left over is too narrow
  // for another "w".
  const std::vector<Case> cases = {
      {"word word", 0, {U"word word"}},
      {"word\nword", 0, {U"word", U"word"}},
      {"word\n\nword", 0, {U"word", U"", U"word"}},
      {"word word word", word * 2 + space * 1.5f, {U"word word", U"word"}},
      {"word  word", word * 1.5f, {U"word", U"word"}},  // the break eats the spaces
      {"  word", 0, {U"  word"}},                        // leading blanks are kept
      {"wordword", word * 1.2f, {U"word", U"word"}},     // too long: broken by characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextLayout l = layout_text(tf, plain(c.text), px, c.wrap);
    ASSERT_EQ(l.lines.size(), c.lines.size());
    for (size_t i = 0; i < l.lines.size(); ++i) {
      std::u32string got;
      for (auto& g : l.lines[i].glyphs) got += g.character;
      EXPECT_TRUE(got == c.lines[i]) << "line " << i;
      EXPECT_FLOAT_EQ(l.lines[i].baseline - l.lines[0].baseline, float(i) * line_height);
      if (c.wrap > 0) {
        EXPECT_LE(l.lines[i].width, c.wrap);
      }
    }
    EXPECT_FLOAT_EQ(l.height, float(c.lines.size()) * line_height);
  }
}

TEST(Font, TrailingBlanksDoNotWidenALine) {
  const Typeface& tf = default_typeface();
  TextLayout a = layout_text(tf, plain("word"), 16);
  TextLayout b = layout_text(tf, plain("word   "), 16);
  EXPECT_FLOAT_EQ(a.width, b.width);
}

TEST(Font, MalformedUtf8ReadsAsReplacementCharacters) {
  // The literal is split because \x takes every hex digit that follows, and "b" is one.
  EXPECT_EQ(decode_utf8("a\xff" "b"), U"a\uFFFDb");
  EXPECT_EQ(decode_utf8("\xd0"), U"\uFFFD");  // cut off in the middle of a character
  EXPECT_EQ(decode_utf8("Ёж"), U"Ёж");
}

TEST(Font, LayoutsAreKeptByTextRunsSizeAndWidth) {
  const Typeface& tf = default_typeface();
  auto kept = cached_layout(tf, "Open the door", &plain_run, 20);
  EXPECT_EQ(kept, cached_layout(tf, "Open the door", &plain_run, 20));
  TextLayout fresh = layout_text(tf, plain("Open the door"), 20);
  EXPECT_FLOAT_EQ(kept->width, fresh.width);
  EXPECT_EQ(kept->lines.size(), fresh.lines.size());
  // Each variant changes one part of the key: text, weight, size or wrap width.
  for (auto other : {cached_layout(tf, "Open the doors", &plain_run, 20), cached_layout(tf, "Open the door", &bold_run, 20),
                     cached_layout(tf, "Open the door", &plain_run, 21), cached_layout(tf, "Open the door", &plain_run, 20, 60)})
    EXPECT_NE(other, kept);
  EXPECT_GT(cached_layout(tf, "Open the door", &plain_run, 20, 60)->lines.size(), 1u);
}

TEST(Font, AnUnknownFamilyIsAnError) {
  std::string error;
  EXPECT_EQ(Font::find("No Such Family Anywhere", error), nullptr);
  EXPECT_NE(error.find("No Such Family Anywhere"), std::string::npos);
}

}  // namespace
}  // namespace hf

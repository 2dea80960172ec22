/*
 * Feeds a table of texts to parse_rich_text and compares the complete list of runs, each a piece
 * of text with its bold flag.
 */
#include <gtest/gtest.h>

#include "engine/gui/rich_text.h"

namespace hf {
namespace {

TEST(RichText, BoldTagsPairUpAndAnythingElseIsShownAsWritten) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // Neighbouring text of the same weight comes back as one run, which is why the nested pair
  // yields a single "abc". An empty text gives no runs at all, not one empty run.
  const std::vector<Case> cases = {
      {"plain", {{"plain", false}}},
      {"", {}},
      {"<b>bold</b>", {{"bold", true}}},
      {"a<b>b</b>c", {{"a", false}, {"b", true}, {"c", false}}},
      {"<b>a<b>b</b>c</b>", {{"abc", true}}},                      // nested
      {"<b>open", {{"<b>open", false}}},                           // never closed
      {"x</b>y", {{"x</b>y", false}}},                             // never opened
      {"<b><b>a</b>", {{"<b>", false}, {"a", true}}},              // the inner pair wins
      {"<b>a</b></b>", {{"a", true}, {"</b>", false}}},
      {"<i>a</i> <B>b</B>", {{"<i>a</i> <B>b</B>", false}}},       // other tags stay text
      {"<b>Е - ДЕЙСТВИЕ</b>\n", {{"Е - ДЕЙСТВИЕ", true}, {"\n", false}}},
      {"<b>one</b>\n<b>two</b>", {{"one", true}, {"\n", false}, {"two", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_rich_text(c.text), c.runs);
  }
}

}  // namespace
}  // namespace hf

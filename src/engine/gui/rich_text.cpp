/*
 * Splits marked-up text into bold and plain runs in two passes. First paired_tags finds the tags
 * that have a partner, then parse_rich_text cuts the text at those and counts how deep they nest
 * to give each piece its weight. Tags without a partner are never cut out, so they stay in the
 * pieces as ordinary text.
 */
#include "engine/gui/rich_text.h"

#include <string>

namespace hf {

namespace {

constexpr std::string_view kOpen = "<b>";
constexpr std::string_view kClose = "</b>";

struct Tag {
  size_t at;
  bool open;
};

// The tags that pair up, innermost pairs matched first, in text order.
std::vector<Tag> paired_tags(std::string_view text) {
  std::vector<Tag> all;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, kOpen.size()) == kOpen) all.push_back({i, true});
    if (text.substr(i, kClose.size()) == kClose) all.push_back({i, false});
  }
  std::vector<bool> paired(all.size(), false);
  std::vector<size_t> opens;
  // A closing tag takes the latest opening still waiting: with two openings and one closing, the
  // second opening pairs up and the first stays as text.
  for (size_t k = 0; k < all.size(); ++k) {
    if (all[k].open) {
      opens.push_back(k);
    } else if (!opens.empty()) {
      paired[opens.back()] = paired[k] = true;
      opens.pop_back();
    }
  }
  std::vector<Tag> out;
  for (size_t k = 0; k < all.size(); ++k)
    if (paired[k]) out.push_back(all[k]);
  return out;
}

}  // namespace

std::vector<TextRun> parse_rich_text(std::string_view text) {
  std::vector<TextRun> runs;
  auto append = [&](std::string_view piece, bool bold) {
    // Adjacent tags leave empty pieces; dropping them and joining equal weights keeps neighbouring
    // runs different.
    if (piece.empty()) return;
    if (!runs.empty() && runs.back().bold == bold)
      runs.back().text += piece;
    else
      runs.push_back({std::string(piece), bold});
  };
  int depth = 0;
  size_t from = 0;
  for (const Tag& tag : paired_tags(text)) {
    append(text.substr(from, tag.at - from), depth > 0);
    depth += tag.open ? 1 : -1;
    from = tag.at + (tag.open ? kOpen.size() : kClose.size());
  }
  append(text.substr(from), depth > 0);
  return runs;
}

}  // namespace hf

#pragma once
// The rich-text subset of GUI texts: <b>…</b> makes text bold, and may nest. A tag without
// its partner (an opening never closed, a closing never opened) is shown as it is written,
// as is every other tag.
#include <string_view>
#include <vector>

#include "engine/render/font.h"

namespace hf {

// The text split into runs of one weight; neighbouring runs differ in weight.
std::vector<TextRun> parse_rich_text(std::string_view text);

}  // namespace hf

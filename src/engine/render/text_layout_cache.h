#pragma once
// Layouts of the texts drawn frame after frame (labels, buttons, 3D texts), kept by text, how
// it is split into runs, typeface, pixel size and wrap width, so that a text that has not
// changed is laid out once. Glyphs stay valid for their font's life, so a kept layout does too.
// The cache holds a bounded number of layouts and starts afresh when it fills.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/font.h"

namespace hf {

// Splits a text into runs the way its drawer does (plain, bold, rich text): part of the key.
using TextRunMaker = std::vector<TextRun> (*)(std::string_view text);
// The whole text as one run, regular or bold.
std::vector<TextRun> plain_run(std::string_view text);
std::vector<TextRun> bold_run(std::string_view text);

std::shared_ptr<const TextLayout> cached_layout(const Typeface& typeface, std::string_view text,
                                                TextRunMaker make_runs, int pixel_size,
                                                float wrap_width = 0);

// How many layouts are kept now (for tests and the profiler).
std::size_t cached_layout_count();

}  // namespace hf

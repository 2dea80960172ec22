#pragma once
// Fonts for on-screen and 3D text. A `Font` is one face (found through fontconfig, read with
// FreeType); its glyphs are rasterised on demand, at each pixel size asked for, into the
// face's CPU glyph atlas. Nothing here needs a GL context: the renderer uploads the atlas
// when its version changes, and headless runs measure and lay out text all the same.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace hf {

// A one-channel (R8) image of glyph coverage, packed in rows of cells. It grows taller when
// full; `version()` changes whenever its pixels or its size change.
class GlyphAtlas {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kMaxHeight = 8192;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }  // top row first
  std::uint64_t version() const { return version_; }

  // Copies a w×h coverage bitmap into a free cell and returns the cell's top-left texel, or
  // {-1, -1} once the atlas cannot grow any more.
  glm::ivec2 insert(int w, int h, const std::uint8_t* coverage, int pitch);

 private:
  void grow_to(int height);
  int width_ = kWidth;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 0;
  int shelf_x_ = 0, shelf_y_ = 0, shelf_height_ = 0;
};

// One character at one pixel size. Positions are in pixels with y growing downwards.
struct Glyph {
  bool found = false;   // the face has the character (otherwise its "missing" box is drawn)
  float advance = 0;    // from this pen position to the next
  Vec2 bearing{0, 0};   // top-left of the bitmap relative to the pen on the baseline
  Vec2 size{0, 0};      // bitmap size (zero for blanks)
  Vec2 texel_min{0, 0}, texel_max{0, 0};  // where the bitmap sits in the atlas
};

struct FontMetrics {
  float ascent = 0;       // baseline below the top of a line
  float descent = 0;      // below the baseline (positive)
  float line_height = 0;  // from one baseline to the next
};

class Font {
 public:
  // Finds a face through fontconfig by pattern ("DejaVu Sans", "DejaVu Sans:bold"). Fails,
  // with `error` set, when no installed face belongs to the family asked for.
  static std::shared_ptr<Font> find(const std::string& pattern, std::string& error);
  static std::shared_ptr<Font> load(const std::filesystem::path& file, std::string& error);
  // A face with no glyphs at all: text in it measures zero and draws nothing.
  static std::shared_ptr<Font> empty();

  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::filesystem::path& file() const;
  bool has_glyph(char32_t c) const;
  // The glyph of `c` at `pixel_size`, rasterised into the atlas the first time it is asked
  // for. The reference stays valid for the font's life.
  const Glyph& glyph(char32_t c, int pixel_size);
  FontMetrics metrics(int pixel_size);
  float kerning(char32_t left, char32_t right, int pixel_size);
  const GlyphAtlas& atlas() const;

 private:
  struct Face;
  std::unique_ptr<Face> face_;
};

// The regular face of the game's text and its bold, for `<b>`.
struct Typeface {
  std::shared_ptr<Font> regular;
  std::shared_ptr<Font> bold;
  Font& face(bool want_bold) const { return want_bold ? *bold : *regular; }
};

// DejaVu Sans and DejaVu Sans Bold, found once per run. A missing font is logged once as an
// error and then draws nothing.
const Typeface& default_typeface();

// ---- laying out text ----

// A stretch of text in one weight.
struct TextRun {
  std::string text;  // UTF-8; "\n" breaks the line
  bool bold = false;
  bool operator==(const TextRun&) const = default;
};

struct PlacedGlyph {
  char32_t character = 0;
  Font* font = nullptr;
  const Glyph* glyph = nullptr;
  Vec2 pen{0, 0};  // on the baseline, from the layout's top left
};

struct TextLine {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;     // from the line's start to the end of its last visible glyph's advance
  float baseline = 0;  // from the layout's top
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;   // the widest line
  float height = 0;  // lines × line height
  int missing_glyphs = 0;  // characters the faces lack
};

// Lays out `runs` at `pixel_size`, lines starting at x 0. With `wrap_width` > 0 a word that
// would reach past it moves to the next line (the space before it is dropped), and a word
// wider than the whole width is broken between characters.
TextLayout layout_text(const Typeface& typeface, std::span<const TextRun> runs, int pixel_size,
                       float wrap_width = 0);
// Width of `text` on one line (line breaks are ignored).
float measure_line(Font& font, std::string_view text, int pixel_size);

// Decodes UTF-8; malformed bytes read as U+FFFD.
std::u32string decode_utf8(std::string_view text);

}  // namespace hf

/*
 * Turns UTF-8 text into positioned glyphs and their coverage bitmaps. layout_text decodes the
 * runs, gathers characters into words and feeds them to a LineBuilder, which asks each character's
 * Font for advances and kerning. The first request for a glyph rasterises it into that face's
 * atlas and caches it, so merely measuring text also fills the atlas. A Font's caches share one
 * FreeType face, whose current size must be set before any read that depends on it.
 */
#include "engine/render/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/core/log.h"

namespace hf {

// ---- atlas ----

namespace {
constexpr int kGutter = 4;  // blank texels around each cell so that filtering (two mipmap levels) never bleeds
}

// Only the height grows. The width is the row stride, so stored texels keep their offsets and the
// new rows are appended as zeros.
void GlyphAtlas::grow_to(int height) {
  height_ = height;
  pixels_.resize(size_t(width_) * size_t(height_), 0);
  ++version_;
}

glm::ivec2 GlyphAtlas::insert(int w, int h, const std::uint8_t* coverage, int pitch) {
  int cell_w = w + kGutter, cell_h = h + kGutter;
  // The widest bitmap that fits is 1020 texels, which with its gutter fills a shelf of 1024.
  if (cell_w > width_) return {-1, -1};
  // With shelf_x_ at 1000, a cell 30 wide would end at 1030, past 1024, so the next shelf opens
  // below the tallest cell of this one.
  if (shelf_x_ + cell_w > width_) {  // start a new shelf
    shelf_y_ += shelf_height_;
    shelf_x_ = 0;
    shelf_height_ = 0;
  }
  int needed = shelf_y_ + cell_h;
  if (needed > height_) {
    // Heights double from 256, so needing 300 rows gives 512, and the doubling lands exactly on
    // kMaxHeight. A refusal leaves the pixels and the version as they were.
    int grown = std::max(height_, 256);
    while (grown < needed) grown *= 2;
    if (grown > kMaxHeight) return {-1, -1};
    grow_to(grown);
  }
  glm::ivec2 at{shelf_x_, shelf_y_};
  // Rows are copied singly because the source steps by pitch and the atlas by its width. The
  // gutter, right of and below the bitmap, keeps its zeros.
  for (int row = 0; row < h; ++row)
    std::memcpy(&pixels_[size_t(at.y + row) * size_t(width_) + size_t(at.x)],
                coverage + size_t(row) * size_t(pitch), size_t(w));
  shelf_x_ += cell_w;
  shelf_height_ = std::max(shelf_height_, cell_h);
  // An insert that also grew the atlas has moved the version by two, so compare versions for a
  // difference, not for a step of one.
  ++version_;
  return at;
}

// ---- faces ----

namespace {

FT_Library freetype() {
  // Started on first use and kept for the run, so faces held by statics can still be closed at
  // exit. load tests for the null that a failed start leaves.
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) log_error("FreeType could not start; text will not show");
    return l;
  }();
  return lib;
}

std::uint64_t glyph_key(char32_t c, int pixel_size) {
  return (std::uint64_t(pixel_size) << 32) | std::uint64_t(c);
}

// Sizes are clamped before they become cache keys, so 600 and 512 share entries. The upper bound
// also keeps sizes within the bits that the kerning key gives them.
int clamp_size(int pixel_size) { return std::clamp(pixel_size, 1, 512); }

}  // namespace

struct Font::Face {
  std::filesystem::path file;
  FT_Face face = nullptr;
  int current_size = 0;
  GlyphAtlas atlas;
  std::unordered_map<std::uint64_t, Glyph> glyphs;  // node-based: references stay valid
  std::unordered_map<int, FontMetrics> metrics;
  std::unordered_map<std::uint64_t, float> kerning;  // by size and character pair

  ~Face() {
    if (face) FT_Done_Face(face);
  }
  // The size is state of the FreeType face, shared by rasterising, metrics and kerning.
  // current_size starts at 0, which no clamped size equals, so the first call does set it. The
  // face must not be null.
  void use_size(int px) {
    if (px == current_size) return;
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(px));
    current_size = px;
  }
  // Each early return hands back what is known so far. A blank, or a glyph the full atlas refused,
  // keeps its advance but has zero size, so the text around it stays in place.
  Glyph rasterise(char32_t c, int px) {
    Glyph g;
    if (!face) return g;
    use_size(px);
    FT_UInt index = FT_Get_Char_Index(face, FT_ULong(c));
    g.found = index != 0;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    // FreeType gives advances in 64ths of a pixel: 640 is 10 pixels.
    g.advance = float(slot->advance.x) / 64.0f;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.width == 0 || bm.rows == 0) return g;
    glm::ivec2 at = atlas.insert(int(bm.width), int(bm.rows), bm.buffer, bm.pitch);
    if (at.x < 0) {
      log_warning("The glyph atlas of {} is full; some text will not show", file.string());
      return g;
    }
    // FreeType measures bitmap_top upwards from the baseline and y grows downwards here, so a top
    // of 12 becomes -12.
    g.bearing = {float(slot->bitmap_left), -float(slot->bitmap_top)};
    g.size = {float(bm.width), float(bm.rows)};
    g.texel_min = {float(at.x), float(at.y)};
    g.texel_max = g.texel_min + g.size;
    return g;
  }
};

Font::Font() : face_(std::make_unique<Face>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::empty() { return std::make_shared<Font>(); }

std::shared_ptr<Font> Font::load(const std::filesystem::path& file, std::string& error) {
  if (!freetype()) {
    error = "FreeType is not available";
    return nullptr;
  }
  auto font = std::make_shared<Font>();
  font->face_->file = file;
  if (FT_New_Face(freetype(), file.c_str(), 0, &font->face_->face) != 0) {
    // The destructor closes any non-null face, and it runs as font goes out of scope on return.
    font->face_->face = nullptr;
    error = "cannot read font file " + file.string();
    return nullptr;
  }
  return font;
}

std::shared_ptr<Font> Font::find(const std::string& pattern, std::string& error) {
  if (!FcInit()) {
    error = "fontconfig could not start";
    return nullptr;
  }
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (!pat) {
    error = "bad font pattern '" + pattern + "'";
    return nullptr;
  }
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  // fontconfig always offers something; only the family asked for will do.
  std::string wanted_family;
  // The strings belong to their patterns, so they are copied before the patterns are destroyed.
  if (FcChar8* fam = nullptr; FcPatternGetString(pat, FC_FAMILY, 0, &fam) == FcResultMatch)
    wanted_family = reinterpret_cast<const char*>(fam);
  std::string file, family;
  if (match) {
    FcChar8* s = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &s) == FcResultMatch)
      file = reinterpret_cast<const char*>(s);
    if (FcPatternGetString(match, FC_FAMILY, 0, &s) == FcResultMatch)
      family = reinterpret_cast<const char*>(s);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  // The family must match exactly, letter case included.
  if (file.empty() || family != wanted_family) {
    error = "no installed font matches '" + pattern + "'";
    return nullptr;
  }
  return load(file, error);
}

const std::filesystem::path& Font::file() const { return face_->file; }

bool Font::has_glyph(char32_t c) const {
  return face_->face && FT_Get_Char_Index(face_->face, FT_ULong(c)) != 0;
}

const Glyph& Font::glyph(char32_t c, int pixel_size) {
  int px = clamp_size(pixel_size);
  auto key = glyph_key(c, px);
  auto it = face_->glyphs.find(key);
  // Failed glyphs are cached too, so a full atlas is reported once per character and size and the
  // insert is not retried.
  if (it == face_->glyphs.end()) it = face_->glyphs.emplace(key, face_->rasterise(c, px)).first;
  return it->second;
}

FontMetrics Font::metrics(int pixel_size) {
  int px = clamp_size(pixel_size);
  auto it = face_->metrics.find(px);
  if (it != face_->metrics.end()) return it->second;
  FontMetrics m;
  if (face_->face) {
    face_->use_size(px);
    const FT_Size_Metrics& sm = face_->face->size->metrics;
    m.ascent = float(sm.ascender) / 64.0f;
    // FreeType's descender is negative below the baseline; -256 becomes a descent of 4.
    m.descent = -float(sm.descender) / 64.0f;
    m.line_height = float(sm.height) / 64.0f;
  }
  face_->metrics.emplace(px, m);
  return m;
}

float Font::kerning(char32_t left, char32_t right, int pixel_size) {
  FT_Face f = face_->face;
  if (!f || !FT_HAS_KERNING(f)) return 0;
  int px = clamp_size(pixel_size);
  // Characters fit in 21 bits and sizes in 10, so the three make one key.
  std::uint64_t key = (std::uint64_t(px) << 42) | (std::uint64_t(left & 0x1FFFFF) << 21) |
                      std::uint64_t(right & 0x1FFFFF);
  auto it = face_->kerning.find(key);
  if (it != face_->kerning.end()) return it->second;
  // FT_KERNING_DEFAULT scales to the face's current size, so that must be set first.
  face_->use_size(px);
  FT_Vector k{};
  FT_Get_Kerning(f, FT_Get_Char_Index(f, FT_ULong(left)), FT_Get_Char_Index(f, FT_ULong(right)),
                 FT_KERNING_DEFAULT, &k);
  return face_->kerning[key] = float(k.x) / 64.0f;
}

const GlyphAtlas& Font::atlas() const { return face_->atlas; }

const Typeface& default_typeface() {
  static const Typeface typeface = [] {
    // Falling back to an empty font keeps both pointers non-null, which Typeface::face relies on
    // when it dereferences them.
    auto find = [](const std::string& pattern) {
      std::string error;
      auto font = Font::find(pattern, error);
      if (font) return font;
      log_error("{} (install fonts-dejavu-core); text in it will not show", error);
      return Font::empty();
    };
    return Typeface{find("DejaVu Sans"), find("DejaVu Sans:bold")};
  }();
  return typeface;
}

// ---- text ----

std::u32string decode_utf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes follow, or -1 if it cannot start a character. For C3 A9,
    // extra is 1 and c starts as 3; the next byte adds 0x29, giving U+00E9.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? b & 0x1F : extra == 2 ? b & 0x0F : b & 0x07;
    bool ok = extra >= 0 && i + size_t(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      auto cont = static_cast<unsigned char>(text[i + size_t(k)]);
      if ((cont >> 6) != 0x2) ok = false;
      c = (c << 6) | (cont & 0x3F);
    }
    // Only one byte is skipped, so decoding picks up again at the next valid lead byte. A text cut
    // off after E2 82 yields two U+FFFD.
    if (!ok) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(c);
    i += size_t(extra) + 1;
  }
  return out;
}

namespace {

// Other blanks, such as the no-break space, count as part of a word, so lines do not wrap at them.
bool is_space(char32_t c) { return c == U' ' || c == U'\t'; }

struct Char {
  char32_t c;
  Font* font;
};

// Lays characters out line by line, keeping each line's start so that a word can be moved
// down whole when it no longer fits.
class LineBuilder {
 public:
  LineBuilder(int px, float wrap_width, float line_height, float ascent)
      : px_(px), wrap_(wrap_width), line_height_(line_height), ascent_(ascent) {
    start_line();
  }

  // The first test moves a whole word down, the second breaks one that is still too wide. With a
  // wrap width of 50 and characters 20 wide, a three-letter word leaves two on the line and one
  // below. An empty line takes its first character whatever its width, so wrapping cannot go on
  // forever.
  void add_word(std::span<const Char> word) {
    if (word.empty()) return;
    if (wrap_ > 0 && !line().glyphs.empty() && x_after(word) > wrap_) wrap_line();
    for (const Char& ch : word) {
      if (wrap_ > 0 && !line().glyphs.empty() && x_after({&ch, 1}) > wrap_) wrap_line();
      place(ch);
    }
  }
  void add_space(const Char& ch) {
    if (wrap_ > 0 && !line().glyphs.empty() && x_after({&ch, 1}) > wrap_) {
      wrap_line();
      // Set after wrap_line, because start_line clears it. Further blanks are then dropped until a
      // character is placed, while blanks after an explicit line break are kept.
      skip_leading_space_ = true;
      return;
    }
    if (skip_leading_space_) return;
    place(ch);
  }
  void break_line() { start_line(); }
  // Moves the layout out, so the builder is spent afterwards. Empty text still has one line and
  // its height.
  TextLayout finish() {
    for (auto& l : layout_.lines) layout_.width = std::max(layout_.width, l.width);
    layout_.height = float(layout_.lines.size()) * line_height_;
    return std::move(layout_);
  }
  void count_missing() { ++layout_.missing_glyphs; }

 private:
  TextLine& line() { return layout_.lines.back(); }
  // A wrap drops the blanks it falls on.
  void wrap_line() {
    auto& glyphs = line().glyphs;
    while (!glyphs.empty() && is_space(glyphs.back().character)) glyphs.pop_back();
    start_line();
  }
  void start_line() {
    TextLine l;
    // Taken before the push, so the line count is the new line's index: the third line sits two
    // line heights below the first.
    l.baseline = ascent_ + float(layout_.lines.size()) * line_height_;
    layout_.lines.push_back(std::move(l));
    pen_ = 0;
    // The null font stops kerning against the previous line's last character.
    prev_ = {0, nullptr};
    skip_leading_space_ = false;
  }
  float kern(const Char& ch) const {
    return prev_.font == ch.font && prev_.font ? ch.font->kerning(prev_.c, ch.c, px_) : 0;
  }
  // Where the line would end if `chars` were placed now.
  float x_after(std::span<const Char> chars) {
    float x = pen_;
    Char prev = prev_;
    for (const Char& ch : chars) {
      if (prev.font == ch.font && prev.font) x += ch.font->kerning(prev.c, ch.c, px_);
      x += ch.font->glyph(ch.c, px_).advance;
      prev = ch;
    }
    return x;
  }
  void place(const Char& ch) {
    skip_leading_space_ = false;
    pen_ += kern(ch);
    const Glyph& g = ch.font->glyph(ch.c, px_);
    // The layout keeps bare pointers to the font and its cached glyph, so the font must outlive
    // it.
    line().glyphs.push_back({ch.c, ch.font, &g, {pen_, line().baseline}});
    pen_ += g.advance;
    if (!is_space(ch.c)) line().width = pen_;  // trailing blanks do not widen a line
    prev_ = ch;
  }

  int px_;
  float wrap_, line_height_, ascent_;
  TextLayout layout_;
  float pen_ = 0;
  Char prev_{0, nullptr};
  bool skip_leading_space_ = false;
};

}  // namespace

TextLayout layout_text(const Typeface& typeface, std::span<const TextRun> runs, int pixel_size,
                       float wrap_width) {
  int px = clamp_size(pixel_size);
  FontMetrics m = typeface.regular->metrics(px);
  FontMetrics mb = typeface.bold->metrics(px);
  // The larger of the two faces' measures serves every line, so bold text does not change the
  // spacing.
  LineBuilder builder(px, wrap_width, std::max(m.line_height, mb.line_height),
                      std::max(m.ascent, mb.ascent));

  // Lives outside the loop over runs, so a word that turns bold halfway still wraps as one.
  std::vector<Char> word;
  auto flush_word = [&] {
    builder.add_word(word);
    word.clear();
  };
  for (const TextRun& run : runs) {
    Font& font = typeface.face(run.bold);
    for (char32_t c : decode_utf8(run.text)) {
      if (c == U'\r') continue;
      if (c == U'\n') {
        flush_word();
        builder.break_line();
        continue;
      }
      if (!font.has_glyph(c) && !is_space(c)) builder.count_missing();
      if (is_space(c)) {
        flush_word();
        builder.add_space({c, &font});
      } else {
        word.push_back({c, &font});
      }
    }
  }
  // The last word has no blank or line break after it to flush it.
  flush_word();
  return builder.finish();
}

// Trailing blanks count here, unlike in a TextLine's width.
float measure_line(Font& font, std::string_view text, int pixel_size) {
  int px = clamp_size(pixel_size);
  float x = 0;
  char32_t prev = 0;
  for (char32_t c : decode_utf8(text)) {
    if (c == U'\n' || c == U'\r') continue;
    if (prev) x += font.kerning(prev, c, px);
    x += font.glyph(c, px).advance;
    prev = c;
  }
  return x;
}

}  // namespace hf

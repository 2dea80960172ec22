/*
 * Keeps finished text layouts in one process-wide map and hands them out as shared pointers. A
 * lookup first probes with a view of the text; only a miss splits the text into runs, lays it out
 * and stores an owned copy of the key.
 */
#include "engine/render/text_layout_cache.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace hf {

namespace {

// Checked only on a miss: with 4096 layouts kept, the next new text empties the map and is then
// its sole entry.
constexpr std::size_t kMaxLayouts = 4096;

struct Style {
  const Font* regular;
  const Font* bold;
  TextRunMaker make_runs;
  int pixel_size;
  float wrap_width;
  bool operator==(const Style&) const = default;
};

// One template gives the stored key, which owns its text, and the probe, which only views it, so a
// hit copies no string.
template <class Text>
struct KeyOf {
  Text text;
  Style style;
};
using Key = KeyOf<std::string>;
using Probe = KeyOf<std::string_view>;

struct Hash {
  using is_transparent = void;
  template <class Text>
  std::size_t operator()(const KeyOf<Text>& k) const {
    // Both key kinds hash through string_view: equal texts must give equal hashes, or a probe
    // would miss its stored key.
    std::size_t h = std::hash<std::string_view>{}(k.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<const void*>{}(k.style.regular));
    mix(std::hash<const void*>{}(k.style.bold));
    // The function's address stands for the way of splitting, so plain and bold layouts of one
    // text stay apart.
    mix(std::hash<const void*>{}(reinterpret_cast<const void*>(k.style.make_runs)));
    mix(std::hash<int>{}(k.style.pixel_size));
    mix(std::hash<float>{}(k.style.wrap_width));
    return h;
  }
};

struct Equal {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const KeyOf<A>& a, const KeyOf<B>& b) const {
    return std::string_view(a.text) == std::string_view(b.text) && a.style == b.style;
  }
};

// The faces are kept with the layout, so that a font the layout points into never goes while
// it is cached (and no other can take its address).
struct Kept {
  Typeface faces;
  std::shared_ptr<const TextLayout> layout;
};

std::unordered_map<Key, Kept, Hash, Equal>& layouts() {
  static std::unordered_map<Key, Kept, Hash, Equal> kept;
  return kept;
}

}  // namespace

std::shared_ptr<const TextLayout> cached_layout(const Typeface& typeface, std::string_view text,
                                                TextRunMaker make_runs, int pixel_size,
                                                float wrap_width) {
  auto& kept = layouts();
  Style style{typeface.regular.get(), typeface.bold.get(), make_runs, pixel_size, wrap_width};
  // The caller shares ownership, so a layout in use outlives a later clear of the map.
  if (auto it = kept.find(Probe{text, style}); it != kept.end()) return it->second.layout;
  std::vector<TextRun> runs = make_runs(text);
  auto layout = std::make_shared<const TextLayout>(layout_text(typeface, runs, pixel_size, wrap_width));
  // A text that changes every frame (a timer) would otherwise grow the cache for ever.
  if (kept.size() >= kMaxLayouts) kept.clear();
  kept.emplace(Key{std::string(text), style}, Kept{typeface, layout});
  return layout;
}

std::vector<TextRun> plain_run(std::string_view text) { return {{std::string(text), false}}; }
std::vector<TextRun> bold_run(std::string_view text) { return {{std::string(text), true}}; }

std::size_t cached_layout_count() { return layouts().size(); }

}  // namespace hf

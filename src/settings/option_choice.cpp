/*
 * Turns a stored number into an index into the paired Russian and English choices, and steps it
 * round on Next. Without values the index itself is stored; with them the entry at that index is,
 * and value searches the list to get back.
 */
#include "settings/option_choice.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/text_mesh.h"
#include "settings/bilingual_text.h"

namespace game {

namespace {
// The shorter list sets the limit, so an index below it can be read in both languages.
int choice_count(const OptionChoice& c) { return int(std::min(c.russian.size(), c.english.size())); }
}  // namespace

int OptionChoice::value() const {
  int stored = hf::prefs().get_int(key);
  if (values.empty()) return stored >= 0 && stored < choice_count(*this) ? stored : 0;
  // Otherwise a missing key, read as 0, could match a 0 further down values instead of giving the
  // first choice.
  if (!hf::prefs().has_key(key)) return 0;
  auto at = std::find(values.begin(), values.end(), stored);
  int i = int(at - values.begin());
  return at != values.end() && i < choice_count(*this) ? i : 0;
}

void OptionChoice::Next() {
  int count = choice_count(*this);
  if (count == 0) return;
  // Wraps at the end: with three choices, 2 goes to 3 % 3 = 0.
  int next = (value() + 1) % count;
  hf::prefs().set_int(key, values.empty() ? next : values[size_t(std::min(next, int(values.size()) - 1))]);
  show();
}

void OptionChoice::on_enable() {
  if (russian.size() != english.size() || (!values.empty() && values.size() != russian.size()))
    hf::log_warning("{}: OptionChoice '{}' has {} Russian and {} English choices and {} values", object().path(),
                    key, russian.size(), english.size(), values.size());
  show();
}

void OptionChoice::show() {
  auto* text = object().get_component<hf::TextMesh>();
  if (!text || choice_count(*this) == 0) return;
  size_t v = size_t(value());
  text->text = in_language(labelRussian, labelEnglish) + ": " + in_language(russian[v], english[v]);
}

HF_COMPONENT(OptionChoice, "OptionChoice")

}  // namespace game

#include "settings/option_choice.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/text_mesh.h"
#include "settings/bilingual_text.h"

namespace game {

namespace {
int choice_count(const OptionChoice& c) { return int(std::min(c.russian.size(), c.english.size())); }
}  // namespace

int OptionChoice::value() const {
  int v = hf::prefs().get_int(key);
  return v >= 0 && v < choice_count(*this) ? v : 0;
}

void OptionChoice::Next() {
  int count = choice_count(*this);
  if (count == 0) return;
  hf::prefs().set_int(key, (value() + 1) % count);
  show();
}

void OptionChoice::on_enable() {
  if (russian.size() != english.size())
    hf::log_warning("{}: OptionChoice '{}' has {} Russian and {} English choices", object().path(), key,
                    russian.size(), english.size());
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
